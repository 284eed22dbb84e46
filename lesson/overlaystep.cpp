// SPDX-License-Identifier: GPL-3.0-or-later
#include "overlaystep.h"

#include <array>
#include <span>

namespace
{

// The blocks of a step, each drawn while its box is ticked.
enum Block { QDot, SolidPDot, PDot, PLines, QLines, GapSegment, TimeCursor, TimeValue, GapValue };

using Box = runtime::CheckBox *FormControls::*;

struct Row {
    Block block;
    Box box;
};

constexpr Box kPosition = &FormControls::positionLines;
constexpr Box kGap = &FormControls::gapSegment;
constexpr Box kCursor = &FormControls::timeCursor;
constexpr Box kTimeValue = &FormControls::timeValue;
constexpr Box kDots = &FormControls::graphDots;
constexpr Box kGapValue = &FormControls::gapValue;

// clang-format off
constexpr std::array<Row, 4> kOneWalker = {{
    {PDot, kDots}, {PLines, kPosition}, {TimeCursor, kCursor}, {TimeValue, kTimeValue}}};
// Q's dot comes first and is drawn with whatever fill the image has; P's dot sets it solid.
constexpr std::array<Row, 8> kTwoWalkerPhase1 = {{
    {QDot, kDots}, {SolidPDot, kDots}, {PLines, kPosition}, {QLines, kPosition},
    {GapSegment, kGap}, {TimeCursor, kCursor}, {TimeValue, kTimeValue}, {GapValue, kGapValue}}};
// P has arrived: its lines, the gap segment and the gap value keep the 40-minute state.
constexpr std::array<Row, 4> kTwoWalkerPhase2 = {{
    {QDot, kDots}, {QLines, kPosition}, {TimeCursor, kCursor}, {TimeValue, kTimeValue}}};
// clang-format on

std::span<const Row> rowsOf(walk::StepForm form)
{
    switch (form) {
    case walk::StepForm::TwoWalkerPhase1:
        return kTwoWalkerPhase1;
    case walk::StepForm::TwoWalkerPhase2:
        return kTwoWalkerPhase2;
    case walk::StepForm::OneWalker:
        break;
    }
    return kOneWalker;
}

} // namespace

void OverlayStep::operator()(walk::StepForm form, const std::string &label) const
{
    const int stepY = state_.stepY;
    for (const Row &row : rowsOf(form)) {
        if ((c_.*row.box)->value() == 1) {
            draw(row.block, stepY, label);
        }
    }
}

void OverlayStep::draw(int block, int stepY, const std::string &label) const
{
    switch (Block(block)) {
    case QDot:
        return place_.qDot(stepY);
    case SolidPDot:
        c_.gamen->setFillStyle(runtime::PictureBox::Solid);
        return place_.pDot(stepY);
    case PDot:
        return place_.pDot(stepY);
    case PLines:
        return place_.pLines(stepY);
    case QLines:
        return place_.qLines(stepY);
    case GapSegment:
        return place_.gapSegment(stepY);
    case TimeCursor:
        return place_.timeCursor(stepY);
    case TimeValue:
        return place_.timeValue(label, stepY);
    case GapValue:
        return place_.gapValue(label, stepY);
    }
}
