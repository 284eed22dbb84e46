// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "runtime/colour.h"
#include "runtime/window.h"
#include "sim/walkmodel.h"

#include <array>
#include <string>
#include <utility>

namespace
{

constexpr int kGridGrey = 7;
// A cell is 5 minutes wide and 400 m high; the grid is 13 cells wide and 9 high.
constexpr int kGridCell = 50;
constexpr int kGridColumns = 13;
constexpr int kGridRows = 9;
constexpr float kMetreLabelsInkEnd = 66;

} // namespace

Form1::Form1(runtime::Window &window, runtime::Clock &clock, runtime::EventPump &pump)
    : window_(window), pens_(controls_, state_, [this] { resetAsked(); }),
      runs_(*this, state_, clock, pump)
{
    controls_ = FormControls::in(window_);
    connectHandlers();
    load();
}

void Form1::connectHandlers()
{
    const FormControls &c = controls_;
    c.reset->onClick = [this] { resetAsked(); };
    c.end->onClick = [this] { end(); };
    // clang-format off
    const std::array<std::pair<runtime::CommandButton *, void (RunDriver::*)()>, 5> runButtons = {{
        {c.automaticP, &RunDriver::runAutomaticP}, {c.automaticPQ, &RunDriver::runAutomaticPQ},
        {c.manualP, &RunDriver::runManualP}, {c.manualPQ, &RunDriver::runManualPQ},
        {c.next, &RunDriver::next}}};
    // The dots' box has no handler: it only decides whether later steps draw dots.
    const std::array<std::pair<runtime::CheckBox *, void (Toggles::*)()>, 5> toggleBoxes = {{
        {c.positionLines, &Toggles::positionLines}, {c.gapSegment, &Toggles::gapSegment},
        {c.timeCursor, &Toggles::timeCursor}, {c.timeValue, &Toggles::timeValue},
        {c.gapValue, &Toggles::gapValue}}};
    // clang-format on
    for (const auto &[button, handler] : runButtons) {
        button->onClick = [this, handler = handler] { (runs_.*handler)(); };
    }
    for (const auto &[box, handler] : toggleBoxes) {
        box->onClick = [this, handler = handler] { (toggles_.*handler)(); };
    }
    for (int index = 0; index < int(c.option1.size()); ++index) {
        c.option1[std::size_t(index)]->onClick = [this, index] { pens_.selectPen(index); };
    }
    c.gamen->onMouseDown = [this](int b, int s, float x, float y) { pens_.mouseDown(b, s, x, y); };
    c.gamen->onMouseMove = [this](int b, int s, float x, float y) { pens_.mouseMove(b, s, x, y); };
    c.gamen->onMouseUp = [this](int b, int s, float x, float y) { pens_.mouseUp(b, s, x, y); };
    c.form1->onKey = [this](const runtime::KeyPress &press) { return keys_.press(press); };
    c.form1->setAccessibleDescription(ClassroomKeys::spokenDescription());
}

void Form1::load()
{
    reset();
    controls_.gamen->setFocus();
}

void Form1::reset()
{
    const FormControls &c = controls_;
    // Whether from 初期画面, a right press, a run's start or nested in a run: no run resumes.
    runs_.endRuns();
    drawGraphGrid();
    c.text1->setText("0.0");
    state_.nextFlag = 1;
    // Chosen by the program, the thin red pen raises no Click: it is selected here.
    c.option1[0]->setValue(true);
    pens_.selectPen(0);
    state_.penColor = 12;
    c.next->setEnabled(false);
    c.shape1[0]->setTop(float(walk::kStartStep));
    c.shape1[1]->setTop(float(walk::kStartStep));
    c.shape3->setVisible(false);

    placements_.parkTimeValue();
    placements_.parkGapValue();
    placements_.parkPLines();
    placements_.parkQLines();
    placements_.parkGapSegment();
    placements_.parkTimeCursor();
}

void Form1::resetAsked()
{
    reset();
    announcer_.reset();
}

void Form1::drawGraphGrid()
{
    runtime::PictureBox &g = *controls_.gamen;
    std::int16_t &stepY = state_.stepY;
    const runtime::Colour grey = runtime::qbColor(kGridGrey);
    const auto point = [](int x, int y) { return runtime::PointF{double(x), double(y)}; };
    // The origin (0 minutes, 0 m) where the walk model puts the start. The axes lie one pixel
    // outside the first grid lines; the grid's lines end one pixel short of its top.
    const int x0 = walk::kGraphOriginX;
    const int y0 = int(walk::graphY(walk::kStartStep));
    const int right = x0 + kGridCell * kGridColumns;
    const int top = y0 - kGridCell * kGridRows - 1;
    g.cls();
    g.setDrawWidth(2);
    for (stepY = 0; stepY <= kGridRows; ++stepY) {
        g.line(point(x0 - 1, y0 - kGridCell * stepY), point(right, y0 - kGridCell * stepY), grey);
    }
    g.line(point(x0 - 1, y0 + 1), point(right, y0 + 1), grey);
    for (stepY = 0; stepY <= kGridColumns; ++stepY) {
        g.line(point(x0 + kGridCell * stepY, y0), point(x0 + kGridCell * stepY, top), grey);
    }
    g.line(point(x0 - 1, y0 + 1), point(x0 - 1, top), grey);

    // The substitute face is wider than the blank-spaced single string assumes, so each number
    // is centred under its own grid line.
    g.setFontSize(21);
    for (int minutes = 10; minutes <= 60; minutes += 10) {
        const std::string number = std::to_string(minutes);
        g.setCurrentX(float(walk::graphX(walk::kStartStep - 10 * minutes)) -
                      g.textWidth(number) / 2);
        g.setCurrentY(float(y0 + 6));
        g.print(number);
    }
    g.setFontSize(18);
    g.setCurrentX(687);
    g.setCurrentY(float(y0 + 8));
    g.print("(分)");
    g.setFontSize(21);
    g.setCurrentX(35);
    g.setCurrentY(float(y0 + 6));
    g.print("Ｏ");
    // For the same reason the metre labels' ink ends two pixels clear of the y axis (whose pixels
    // start at x 68), instead of the labels starting at fixed points; the 800 then lines up with
    // the others, and the leading blanks may hang off the left edge. Each stands 13 px above its
    // grid line, two cells (800 m) apart.
    g.setFontSize(20);
    for (stepY = 1; stepY <= 4; ++stepY) {
        const std::string label = walk::NumberToText(800 * stepY);
        g.setCurrentX(kMetreLabelsInkEnd - g.textInkRight(label));
        g.setCurrentY(float(y0 - 13 - 2 * kGridCell * stepY));
        g.print(label);
    }
    g.setFontSize(18);
    g.setCurrentX(30);
    g.setCurrentY(50);
    g.print("(m)");
}

void Form1::end()
{
    window_.form().end();
}

void Form1::showStep(walk::StepForm form, const std::string &label)
{
    const FormControls &c = controls_;
    const int stepY = state_.stepY;
    if (form != walk::StepForm::TwoWalkerPhase2) {
        c.shape1[0]->setTop(float(stepY));
    }
    c.text1->setText(label);
    if (form == walk::StepForm::OneWalker) {
        c.gamen->setFillStyle(runtime::PictureBox::Solid);
    } else {
        c.shape1[1]->setTop(float(walk::qTop(stepY)));
    }
    overlayStep_(form, label);
}

std::string Form1::delayText() const
{
    return controls_.combo1->completedText();
}

void Form1::setNextEnabled(bool enabled)
{
    controls_.next->setEnabled(enabled);
}

void Form1::tell(const RunNews &news)
{
    announcer_.tell(news);
}

bool Form1::isEnded() const
{
    return window_.form().isEnded();
}
