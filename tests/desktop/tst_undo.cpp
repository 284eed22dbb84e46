// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/layout.h"
#include "tests/support/formfixture.h"
#include "tests/support/pointer.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/textbox.h"

#include <QScreen>
#include <QtTest>

// Undo and redo of the teacher's strokes, back to the last reset; what the runs drew stays.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void sequenceLeavesThePictureOfWhatRemains_data();
    void sequenceLeavesThePictureOfWhatRemains();
    void undoDuringARunLeavesTheRunsDrawing_data();
    void undoDuringARunLeavesTheRunsDrawing();
    void textFieldKeepsItsOwnUndo();
};

namespace
{

const QColor kRed(255, 0, 0);

// Converts from gamen's coordinates, in which the strokes are written, to the window's, since the
// pointer events are sent to the window and not to gamen.
QPoint inWindow(QPoint atGamen)
{
    const layout::Point origin = layout::gamenClientOrigin();
    return QPoint(int(origin.x), int(origin.y)) + atGamen;
}

QList<QPoint> inWindow(const QList<QPoint> &path)
{
    QList<QPoint> points;
    for (QPoint at : path) {
        points << inWindow(at);
    }
    return points;
}

// The option is the index of the button in option1 that selects the pen or the eraser; the path is
// in gamen's coordinates.
struct Stroke {
    int option;
    QList<QPoint> path;
};

// Three strokes that cross one another, and an eraser stroke across the graph dots of P's run
// (from (70, 504) to (470, 104)) and the red stroke.
const QHash<QString, Stroke> kStrokes = {
    {"red", {0, {{150, 150}, {300, 250}, {420, 200}}}},
    {"blue", {6, {{200, 300}, {260, 120}}}},
    {"green", {8, {{120, 260}, {400, 160}}}},
    {"eraser", {7, {{180, 420}, {300, 280}, {340, 200}}}},
};

// The window must be active, not merely shown, because press() sends its keys to the focus widget
// and there is none without an active window.
bool showAndActivate(FormFixture &f)
{
    f.form->window().show();
    return QTest::qWaitForWindowActive(&f.form->window());
}

// What the screen shows of gamen once the pending repaints are done, and what a fresh paint of it
// shows: undo and redo must not leave the old stroke on the screen.
QImage shownOnScreen(ui::PictureBox &gamen)
{
    QCoreApplication::processEvents();
    QWidget *window = gamen.window();
    const QPoint at = gamen.mapTo(window, QPoint(0, 0));
    // This reads the pixels from the screen, while paintedAfresh makes the widget paint itself
    // again. Both are converted to one format so that the comparison is about the pixels alone.
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), gamen.width(), gamen.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage paintedAfresh(ui::PictureBox &gamen)
{
    return gamen.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The key goes to whichever widget has the focus, so the same step undoes a stroke or an edit in a
// text box depending on where the focus is.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// One step of a user: a stroke by its name, the run of P with its dots, a reset, a right press on
// gamen, a left press and release there without a move, or one of the keys.
void perform(FormFixture &f, const QString &step)
{
    if (kStrokes.contains(step)) {
        const Stroke &stroke = kStrokes[step];
        f.c().option1[std::size_t(stroke.option)]->click();
        Pointer(f.form->window().windowHandle()).drag(inWindow(stroke.path));
    } else if (step == "dots") {
        // click() toggles, so clicking a box that is already ticked would turn the dots off.
        if (!f.c().check[5]->isChecked()) {
            f.c().check[5]->click();
        }
        f.c().command[1]->click();
    } else if (step == "初期画面") {
        f.c().command[3]->click();
    } else if (step == "right press") {
        QTest::mouseClick(f.form->window().windowHandle(), Qt::RightButton, {},
                          inWindow(QPoint(500, 400)));
    } else if (step == "bare click") {
        QTest::mouseClick(f.form->window().windowHandle(), Qt::LeftButton, {},
                          inWindow(QPoint(500, 420)));
    } else if (step == "Ctrl+Z") {
        press(Qt::Key_Z);
    } else if (step == "Ctrl+Y") {
        press(Qt::Key_Y);
    } else if (step == "Ctrl+Shift+Z") {
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        // Aborts on a misspelt step, which would otherwise do nothing and could let a row pass.
        qFatal("unknown step %s", qPrintable(step));
    }
}

} // namespace

void TestUndo::sequenceLeavesThePictureOfWhatRemains_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("remains");
    const auto row = [](const char *name, const QStringList &steps, const QStringList &remains) {
        QTest::newRow(name) << steps << remains;
    };
    row("stroke, stroke, undo", {"red", "blue", "Ctrl+Z"}, {"red"});
    row("undo both, redo one", {"red", "blue", "Ctrl+Z", "Ctrl+Z", "Ctrl+Y"}, {"red"});
    row("undo both, redo both", {"red", "blue", "Ctrl+Z", "Ctrl+Z", "Ctrl+Y", "Ctrl+Y"},
        {"red", "blue"});
    row("redo with Ctrl+Shift+Z", {"red", "blue", "Ctrl+Z", "Ctrl+Shift+Z"}, {"red", "blue"});
    row("more undos than strokes", {"red", "Ctrl+Z", "Ctrl+Z", "Ctrl+Z"}, {});
    row("redo with nothing undone", {"red", "Ctrl+Y"}, {"red"});
    // Undoing blue leaves it to be redone, but drawing green drops it, so the last key finds
    // nothing and red and green remain.
    row("a new stroke clears the redo steps", {"red", "blue", "Ctrl+Z", "green", "Ctrl+Y"},
        {"red", "green"});
    row("eraser stroke over dots, undo", {"dots", "eraser", "Ctrl+Z"}, {"dots"});
    // The eraser's last segment crosses the run's dots near (306, 268) and the red stroke near
    // (319, 242), so the undo has to bring back both and the redo has to remove both again.
    row("eraser over dots and a stroke, undo, redo", {"dots", "red", "eraser", "Ctrl+Z", "Ctrl+Y"},
        {"dots", "red", "eraser"});
    row("the run's dots are never undone", {"dots", "Ctrl+Z"}, {"dots"});
    // The first undo takes blue away; the second finds nothing, because red was drawn before the
    // reset and must not come back.
    row("undo stops at 初期画面", {"red", "初期画面", "blue", "Ctrl+Z", "Ctrl+Z"}, {});
    row("nothing to redo after 初期画面", {"red", "Ctrl+Z", "初期画面", "Ctrl+Y"}, {});
    row("undo stops at a right press", {"red", "right press", "Ctrl+Z"}, {});
    // A press that draws nothing is no step: the undo after it takes the stroke before it.
    row("a bare click is no step", {"red", "blue", "bare click", "Ctrl+Z"}, {"red"});
}

void TestUndo::sequenceLeavesThePictureOfWhatRemains()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, remains);
    FormFixture f;
    QVERIFY(showAndActivate(f));
    for (const QString &step : steps) {
        perform(f, step);
    }
    const QImage result = f.c().gamen->image();
    // Checked while the window is still open, as it needs the pixels on the screen.
    QCOMPARE(shownOnScreen(*f.c().gamen), paintedAfresh(*f.c().gamen));
    f.form->window().close();

    // The expected picture comes from a fresh form on which just the remaining steps are
    // performed, so no pixels are written down here. The first window is closed before it, so that
    // this one can become active.
    FormFixture reference;
    QVERIFY(showAndActivate(reference));
    const QImage initial = reference.c().gamen->image();
    for (const QString &step : remains) {
        perform(reference, step);
    }
    // Guards the reference itself: if its strokes drew nothing, two blank pictures would compare
    // equal below.
    QCOMPARE(reference.c().gamen->image() == initial, remains.isEmpty());
    QCOMPARE(result, reference.c().gamen->image());
}

void TestUndo::undoDuringARunLeavesTheRunsDrawing_data()
{
    QTest::addColumn<int>("run");
    QTest::addColumn<QString>("at");
    QTest::newRow("automatic run, at 12.0 minutes") << 2 << "12.0";
    QTest::newRow("manual run, in the pause at 10.0") << 5 << "10.0";
}

void TestUndo::undoDuringARunLeavesTheRunsDrawing()
{
    QFETCH(int, run);
    QFETCH(QString, at);
    FormFixture f;
    QVERIFY(showAndActivate(f));
    f.c().check[5]->click();
    // The middle corner of the red stroke, (300, 250), is sampled to see the stroke come and go.
    const QPoint onTheStroke = kStrokes["red"].path[1];
    bool drawn = false;
    bool undone = false;
    f.pump.onPump = [&](int) {
        // Several pumps can come while the same time is shown, and drawn keeps the stroke and its
        // undo from being repeated in them. Both steps run inside the pump, while the run is still
        // under way.
        if (textOf(*f.c().text1).trimmed() == at && !drawn) {
            perform(f, "red");
            drawn = f.c().gamen->image().pixelColor(onTheStroke) == kRed;
            perform(f, "Ctrl+Z");
            undone = f.c().gamen->image().pixelColor(onTheStroke) != kRed;
        }
        // Moves a manual run on from its pauses; otherwise it would wait for a user.
        if (f.c().command[6]->isEnabled()) {
            f.c().command[6]->click();
        }
    };
    f.c().command[std::size_t(run)]->click();
    QVERIFY(drawn);
    QVERIFY(undone);
    // The run must have reached its end in spite of the stroke, or the two pictures would show
    // different stretches of it.
    QCOMPARE(textOf(*f.c().text1), QString(" 53.3"));
    const QImage result = f.c().gamen->image();
    f.form->window().close();

    // This form is not shown, since nothing is drawn or typed on it and the retained image is all
    // that is compared.
    FormFixture reference;
    reference.pump.onPump = [&](int) {
        if (reference.c().command[6]->isEnabled()) {
            reference.c().command[6]->click();
        }
    };
    reference.c().check[5]->click();
    reference.c().command[std::size_t(run)]->click();
    QCOMPARE(result, reference.c().gamen->image());
}

void TestUndo::textFieldKeepsItsOwnUndo()
{
    FormFixture f;
    QVERIFY(showAndActivate(f));
    perform(f, "red");
    perform(f, "blue");
    // Leaves red on the graph to undo and blue to redo, so that a key reaching the graph by
    // mistake would change the picture in either direction.
    perform(f, "Ctrl+Z");
    const QImage picture = f.c().gamen->image();

    ui::TextBox *text1 = f.c().text1;
    text1->setFocus();
    QTest::keyClicks(text1, "12");
    // The typed digits go after the initial "0.0", and a single undo then takes both away again.
    QCOMPARE(textOf(*text1), QString("0.012"));
    perform(f, "Ctrl+Z");
    QCOMPARE(textOf(*text1), QString("0.0"));
    perform(f, "Ctrl+Y");
    perform(f, "Ctrl+Shift+Z");
    QCOMPARE(f.c().gamen->image(), picture);

    // Back on the graph the keys are the strokes' again.
    f.c().gamen->setFocus();
    // Takes red away, and the redo after it brings back red alone: blue was undone earlier and is
    // still waiting, so the picture is the first one again.
    perform(f, "Ctrl+Z");
    QVERIFY(f.c().gamen->image() != picture);
    perform(f, "Ctrl+Y");
    QCOMPARE(f.c().gamen->image(), picture);
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
