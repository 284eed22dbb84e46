/*
 * Assembles the demonstration's window and brings it to its starting state. The constructor builds
 * the controls from the design table, resolves them once into plain pointers, wires them to the
 * pens, the toggles and the run driver, and ends with a reset. During a run the driver calls back
 * through the RunHost methods, where showStep reads the current step from state_, moves the
 * markers and passes on to the overlays. reset is the shared way back to the start and ends any
 * run before it touches the screen.
 */
#include "form1.h"

#include "design/layout.h"
#include "sim/walkmodel.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/imageitem.h"
#include "ui/linecontrol.h"
#include "ui/optionbutton.h"
#include "ui/palette.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"

namespace
{

constexpr int kGridGrey = 7;
constexpr int kGridCell = 50;
constexpr int kGridRight = 720;
constexpr int kGridTop = 53;
constexpr float kMetreLabelsInkEnd = 66;

} // namespace

Form1::Form1(runtime::Clock &clock, runtime::EventPump &pump)
    : window_(std::make_unique<ui::Form>(QString::fromUtf8(layout::kForm1Caption),
                                         QSize(layout::kForm1Width, layout::kForm1Height),
                                         ui::bgr(layout::kForm1BackColor))),
      pens_(controls_, state_, [this] { reset(); }), runs_(*this, state_, clock, pump)
{
    window_->setObjectName(layout::kForm1Name);
    // The order matters: resolveControls looks up what build has filed, and the handlers, the key
    // filters and load all use the resolved pointers.
    registry_.build(*window_, layout::form1Layout());
    resolveControls();
    connectHandlers();
    presenterKeys_ = std::make_unique<PresenterKeys>(*window_, *controls_.command[6]);
    // Qt asks the filter installed last first, so these shortcuts see a key press before
    // presenterKeys_ does. The two share no keys.
    shortcuts_ = std::make_unique<ClassroomShortcuts>(*window_, *controls_.gamen);
    load();
}

// Defined here, where ui::Form is a complete type, as unique_ptr needs in order to delete it.
// Members go in reverse order of declaration, so both key filters are gone before the window they
// refer to.
Form1::~Form1() = default;

// get stops the program on a miss, so once this returns every pointer set here is valid and the
// other methods use them without a null check.
void Form1::resolveControls()
{
    const ControlRegistry &r = registry_;
    FormControls &c = controls_;
    c.form1 = window_.get();
    c.gamen = r.get<ui::PictureBox>("gamen");
    c.end = r.get<ui::CommandButton>("end");
    // The arrays are indexed by the number in the control's name, so command[3] is Command3 and
    // slot 0 is not set here.
    for (int n = 1; n <= 6; ++n) {
        const QByteArray command = "Command" + QByteArray::number(n);
        const QByteArray check = "Check" + QByteArray::number(n);
        c.command[std::size_t(n)] = r.get<ui::CommandButton>(command.constData());
        c.check[std::size_t(n)] = r.get<ui::CheckBox>(check.constData());
    }
    c.text1 = r.get<ui::TextBox>("Text1");
    c.text2 = r.get<ui::TextBox>("Text2");
    c.text3 = r.get<ui::TextBox>("Text3");
    c.combo1 = r.get<ui::ComboBox>("Combo1");
    for (int i = 0; i < 12; ++i) {
        c.option1[std::size_t(i)] = r.get<ui::OptionButton>("Option1", i);
    }
    for (int i = 0; i < 2; ++i) {
        c.shape1[std::size_t(i)] = r.get<ui::Shape>("Shape1", i);
        c.line3[std::size_t(i)] = r.get<ui::LineControl>("Line3", i);
        c.line4[std::size_t(i)] = r.get<ui::LineControl>("Line4", i);
    }
    c.shape3 = r.get<ui::Shape>("Shape3");
    c.line5 = r.get<ui::LineControl>("Line5");
    c.line6 = r.get<ui::LineControl>("Line6");
    c.image1 = r.get<ui::ImageItem>("Image1");
}

void Form1::connectHandlers()
{
    const FormControls &c = controls_;
    QObject::connect(c.command[3], &QPushButton::clicked, window_.get(), [this] { reset(); });
    QObject::connect(c.end, &QPushButton::clicked, window_.get(), [this] { end(); });
    // clang-format off
    const std::array<std::pair<int, void (RunDriver::*)()>, 5> runButtons = {{
        {1, &RunDriver::runAutomaticP}, {2, &RunDriver::runAutomaticPQ},
        {4, &RunDriver::runManualP}, {5, &RunDriver::runManualPQ}, {6, &RunDriver::next}}};
    // Check5 has no handler: it only decides whether later steps draw dots.
    const std::array<std::pair<int, void (Toggles::*)()>, 5> toggleBoxes = {{
        {1, &Toggles::check1}, {2, &Toggles::check2}, {3, &Toggles::check3},
        {4, &Toggles::check4}, {6, &Toggles::check6}}};
    // clang-format on
    for (const auto &[number, handler] : runButtons) {
        // The lambda copies the member pointer, so it outlives the local table. With the window as
        // context object, the connection ends when the window is destroyed.
        QObject::connect(c.command[std::size_t(number)], &QPushButton::clicked, window_.get(),
                         [this, handler] { (runs_.*handler)(); });
    }
    for (const auto &[number, handler] : toggleBoxes) {
        // clicked comes from a press or a call of click(), not from setChecked, so ticking a box
        // by setChecked alone does not run its toggle.
        QObject::connect(c.check[std::size_t(number)], &QCheckBox::clicked, window_.get(),
                         [this, handler] { (toggles_.*handler)(); });
    }
    for (ui::OptionButton *option : c.option1) {
        option->onClick = [this, index = option->index()] { pens_.selectPen(index); };
    }
    c.gamen->onMouseDown = [this](int b, int s, float x, float y) { pens_.mouseDown(b, s, x, y); };
    c.gamen->onMouseMove = [this](int b, int s, float x, float y) { pens_.mouseMove(b, s, x, y); };
    c.gamen->onMouseUp = [this](int b, int s, float x, float y) { pens_.mouseUp(b, s, x, y); };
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
    // This and the step have to be set after the grid is drawn only where a caller needs stepY,
    // which drawGraphGrid overwrites.
    state_.nextFlag = 1;
    c.option1[0]->setValue(true);
    pens_.selectPen(0);
    // Set after selectPen, so 12 is the colour that stands whatever the selection did.
    state_.penColor = 12;
    // This also silences the presenter keys, which act only while the button is enabled.
    c.command[6]->setEnabled(false);
    // A step number doubles as the marker's top in pixels, so the start step is at once the start
    // position of both markers.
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

void Form1::drawGraphGrid()
{
    ui::PictureBox &g = *controls_.gamen;
    // The loops count in the form-level step itself, and the last one leaves state_.stepY at 5.
    // Code that calls this, or reset, must set the step it needs afterwards.
    std::int16_t &stepY = state_.stepY;
    const QColor grey = ui::qbColor(kGridGrey);
    // The origin (0 minutes, 0 m) where the walk model puts the start; a cell is 5 minutes
    // wide and 400 m high. The axes lie one pixel outside the first grid lines.
    const int x0 = walk::kGraphOriginX;
    const int y0 = int(walk::graphY(walk::kStartStep));
    g.cls();
    g.setDrawWidth(2);
    // Ten lines, the top one 9 * 50 = 450 pixels above y0, which stands for 9 * 400 = 3600 m.
    for (stepY = 0; stepY <= 9; ++stepY) {
        g.line(QPointF(x0 - 1, y0 - kGridCell * stepY), QPointF(kGridRight, y0 - kGridCell * stepY),
               grey);
    }
    g.line(QPointF(x0 - 1, y0 + 1), QPointF(kGridRight, y0 + 1), grey);
    // Fourteen lines, the last one 13 * 50 = 650 pixels right of x0, which stands for 13 * 5 = 65
    // minutes.
    for (stepY = 0; stepY <= 13; ++stepY) {
        g.line(QPointF(x0 + kGridCell * stepY, y0), QPointF(x0 + kGridCell * stepY, kGridTop),
               grey);
    }
    g.line(QPointF(x0 - 1, y0 + 1), QPointF(x0 - 1, kGridTop), grey);

    // The substitute face is wider than the blank-spaced single string assumes, so each number
    // is centred under its own grid line.
    g.setFontSize(21);
    for (int minutes = 10; minutes <= 60; minutes += 10) {
        const std::string number = std::to_string(minutes);
        // Steps count down from kStartStep, ten to the minute, so the label 10 belongs at the x of
        // step kStartStep - 100. Taking off half the text's width centres it there.
        g.setCurrentX(float(walk::graphX(walk::kStartStep - 10 * minutes)) -
                      g.textWidth(number) / 2);
        g.setCurrentY(510);
        g.print(number);
    }
    g.setFontSize(18);
    g.setCurrentX(687);
    g.setCurrentY(512);
    g.print("(分)");
    g.setFontSize(21);
    g.setCurrentX(35);
    g.setCurrentY(510);
    g.print("Ｏ");
    // For the same reason the metre labels' ink ends two pixels clear of the y axis (whose pixels
    // start at x 68), instead of the labels starting at fixed points; the 800 then lines up with
    // the others, and the leading blanks may hang off the left edge.
    g.setFontSize(20);
    for (stepY = 1; stepY <= 4; ++stepY) {
        const std::string label = walk::NumberToText(800 * stepY);
        // Subtracting the ink's right edge aligns the labels on the right: ink ending at 60 starts
        // the text at x 6, ink ending at 70 starts it at -4.
        g.setCurrentX(kMetreLabelsInkEnd - g.textInkRight(label));
        // Labels 800 m apart are two cells, or 100 pixels, apart: 800 is printed at y 391 and 3200
        // at y 91.
        g.setCurrentY(float(491 - 100 * stepY));
        g.print(label);
    }
    g.setFontSize(18);
    g.setCurrentX(30);
    g.setCurrentY(50);
    g.print("(m)");
}

void Form1::end()
{
    window_->end();
}

void Form1::showStep(walk::StepForm form, const std::string &label)
{
    const FormControls &c = controls_;
    const int stepY = state_.stepY;
    // In the second phase of a two-walker run the first marker stays where the earlier steps left
    // it, and only the second one moves.
    if (form != walk::StepForm::TwoWalkerPhase2) {
        c.shape1[0]->setTop(float(stepY));
    }
    c.text1->setText(label);
    // With one walker the second marker is not moved, so it keeps the place reset gave it.
    if (form == walk::StepForm::OneWalker) {
        c.gamen->setFillStyle(ui::PictureBox::Solid);
    } else {
        c.shape1[1]->setTop(float(walk::qTop(stepY)));
    }
    // The overlays come last, when the markers and the time text already show this step.
    overlayStep_(form, label);
}

std::string Form1::delayText() const
{
    return controls_.combo1->completedText();
}

void Form1::setNextEnabled(bool enabled)
{
    controls_.command[6]->setEnabled(enabled);
}

bool Form1::isEnded() const
{
    return window_->isEnded();
}
