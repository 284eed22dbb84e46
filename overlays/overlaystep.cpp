/*
 * Brings the ticked overlays to one step of a run. The call operator reads the step from the
 * shared form state and picks one of three fixed sequences by the run's form. Each sequence tests
 * the boxes in turn and passes the step to the placement object, which moves a control or draws a
 * dot. The state must already hold the new step, and the label must belong to it.
 */
#include "overlays/overlaystep.h"

#include "ui/checkbox.h"
#include "ui/picturebox.h"

namespace
{

// Indices into the check array, so they must follow the order of the boxes there.
constexpr int kPosition = 1;
constexpr int kGap = 2;
constexpr int kCursor = 3;
constexpr int kTimeValue = 4;
constexpr int kDots = 5;
constexpr int kGapValue = 6;

} // namespace

bool OverlayStep::ticked(int check) const
{
    return c_.check[std::size_t(check)]->value() == 1;
}

void OverlayStep::operator()(walk::StepForm form, const std::string &label) const
{
    const int stepY = state_.stepY;
    switch (form) {
    case walk::StepForm::OneWalker:
        oneWalker(stepY, label);
        break;
    case walk::StepForm::TwoWalkerPhase1:
        twoWalkerPhase1(stepY, label);
        break;
    case walk::StepForm::TwoWalkerPhase2:
        twoWalkerPhase2(stepY, label);
        break;
    }
}

void OverlayStep::oneWalker(int stepY, const std::string &label) const
{
    if (ticked(kDots)) {
        place_.pDot(stepY);
    }
    if (ticked(kPosition)) {
        place_.pLines(stepY);
    }
    if (ticked(kCursor)) {
        place_.timeCursor(stepY);
    }
    if (ticked(kTimeValue)) {
        place_.timeValue(label, stepY);
    }
}

void OverlayStep::twoWalkerPhase1(int stepY, const std::string &label) const
{
    // Q's dot comes first and is drawn with whatever fill the image has; P's dot sets it solid.
    if (ticked(kDots)) {
        place_.qDot(stepY);
    }
    if (ticked(kDots)) {
        // Nothing here restores the fill, so later dots, Q's included, stay filled until other
        // code changes it.
        c_.gamen->setFillStyle(ui::PictureBox::Solid);
        place_.pDot(stepY);
    }
    if (ticked(kPosition)) {
        place_.pLines(stepY);
        place_.qLines(stepY);
    }
    if (ticked(kGap)) {
        place_.gapSegment(stepY);
    }
    if (ticked(kCursor)) {
        place_.timeCursor(stepY);
    }
    if (ticked(kTimeValue)) {
        place_.timeValue(label, stepY);
    }
    if (ticked(kGapValue)) {
        // The number shown is computed from the label, not from stepY: 12.5 gives 250.
        place_.gapValue(label, stepY);
    }
}

void OverlayStep::twoWalkerPhase2(int stepY, const std::string &label) const
{
    // P has arrived: its lines, the gap segment and the gap value keep the 40-minute state.
    if (ticked(kDots)) {
        place_.qDot(stepY);
    }
    if (ticked(kPosition)) {
        place_.qLines(stepY);
    }
    if (ticked(kCursor)) {
        place_.timeCursor(stepY);
    }
    if (ticked(kTimeValue)) {
        place_.timeValue(label, stepY);
    }
}
