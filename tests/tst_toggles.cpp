/*
 * Drives a form through clicks and compares what the overlay check boxes leave on screen with
 * exact expected coordinates and texts. A test builds a FormFixture, starts a run with a command
 * button, ticks boxes and then checks an Overlays snapshot together with the stepY counter. A
 * whole run takes place inside the button's click() call, so a tick that must land mid-run is made
 * from the pump.onPump hook, which has to be set before that click. Expected overlays start from
 * Overlays::atRest() and change just the fields of one box, so a box that disturbs another box's
 * overlay fails as well.
 */
#include "tests/support/formfixture.h"
#include "tests/support/overlaysnapshot.h"

#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/linecontrol.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QPainter>
#include <QtTest>

// The overlay check boxes between steps and between runs: a ticked box shows its overlay for the
// state on screen at once, a cleared one parks it.
class TestToggles : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, after the application object exists and before the first test
    // builds a form.
    void initTestCase() { FormFixture::setUpApplication(); }
    void tickingWhileBothWalkersStandAtTheStartDrawsNothing_data();
    void tickingWhileBothWalkersStandAtTheStartDrawsNothing();
    void clearingTheValueBoxesWritesTheirRestTexts();
    void tickingAfterAOneWalkerRunShowsTheArrival_data();
    void tickingAfterAOneWalkerRunShowsTheArrival();
    void tickingDuringAManualPauseShowsThePausedStep_data();
    void tickingDuringAManualPauseShowsThePausedStep();
    void tickingWhileQWalksOnAloneKeepsPAtItsArrival_data();
    void tickingWhileQWalksOnAloneKeepsPAtItsArrival();
    void tickingAfterAFinishedTwoWalkerRunShowsItsLastStep_data();
    void tickingAfterAFinishedTwoWalkerRunShowsItsLastStep();
    void tickingAfterARunShowsWhatTheRunLeaves_data();
    void tickingAfterARunShowsWhatTheRunLeaves();
    void fortyTypedIntoTheTimeBoxEndsAPausedOneWalkerRun();
    void theDotsBoxChangesNothingOnScreen();
};

namespace
{

// A user's click on the box, which runs its Click handler.
void clickBox(const FormControls &c, int box)
{
    // The box number is used directly as the index into check, so callers pass 1 to 6.
    QTest::mouseClick(c.check[std::size_t(box)], Qt::LeftButton);
}

// The window as shown, with the given box painted over so that only the rest is compared.
QImage windowWithout(FormFixture &f, const QWidget *box)
{
    QImage shown = f.grabWindow();
    // mapTo turns the box's corner into window coordinates, where the grabbed image has its
    // origin. The painter is a temporary, so it has finished with the image before the return.
    // Both images of a comparison get the same magenta patch, which therefore compares equal.
    QPainter(&shown).fillRect(QRect(box->mapTo(&f.form->window(), QPoint()), box->size()),
                              Qt::magenta);
    return shown;
}

} // namespace

// Each row names a command button by its index. Button 3 is the reset, after which no run is under
// way; 1 and 2 start runs whose first pump comes before anyone has moved.
void TestToggles::tickingWhileBothWalkersStandAtTheStartDrawsNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("after a reset") << 3;
    QTest::newRow("at the first step of a P-and-Q run") << 2;
    QTest::newRow("at the first step of a P run") << 1;
}

// Ticks the boxes at a moment when both walkers are at the start and expects every overlay to stay
// at rest and stepY to stay put. For the two runs the ticks happen in the first pump; the second
// pump then records the cursor line, which shows that box 3 really was on.
void TestToggles::tickingWhileBothWalkersStandAtTheStartDrawsNothing()
{
    QFETCH(int, command);
    FormFixture f;
    f.form->window().show();
    const FormControls &c = f.c();
    std::optional<int> stepYBefore;
    // A failing QCOMPARE in a lambda returns from the lambda alone, so the run goes on, but the
    // failure is still recorded for the test. Box 5 is left out because it has a test of its own.
    const auto tickEach = [&] {
        stepYBefore = f.state().stepY;
        for (int box : {1, 2, 3, 4, 6}) {
            clickBox(c, box);
            QCOMPARE(c.check[std::size_t(box)]->value(), 1);
            QCOMPARE(Overlays::of(c), Overlays::atRest());
            QCOMPARE(f.state().stepY, *stepYBefore);
        }
    };
    QLineF cursorAtSecondStep;
    f.pump.onPump = [&](int pump) {
        if (pump == 1) {
            tickEach();
        } else if (pump == 2) {
            cursorAtSecondStep = Overlays::lineOf(c.line6);
        }
    };
    c.command[std::size_t(command)]->click();
    // A reset has no step to hook into, so its ticks are made after click() has returned. It
    // leaves the counter at 5, whereas a run at its first step has 600.
    if (command == 3) {
        tickEach();
        QCOMPARE(*stepYBefore, 5);
    } else {
        QCOMPARE(*stepYBefore, 600);
        // The ticks themselves took: the run's next step draws.
        QCOMPARE(cursorAtSecondStep, QLineF(71, 55, 71, 503));
    }
}

// Box 4 owns text2 and box 6 owns text3. Both are ticked, a run fills them and a reset follows, so
// the second click on each box clears it and must restore that box's rest text without touching
// the other.
void TestToggles::clearingTheValueBoxesWritesTheirRestTexts()
{
    FormFixture f;
    f.form->window().show();
    const FormControls &c = f.c();
    for (int box : {4, 6}) {
        clickBox(c, box);
    }
    c.command[2]->click();
    c.command[3]->click();

    // The reset parks the value boxes but leaves what the run wrote in them.
    Overlays expected = Overlays::atRest();
    expected.text2 = " 53.3";
    expected.text3 = " 800";
    QCOMPARE(Overlays::of(c), expected);

    // After this click text3 must still hold the run's " 800"; expected is changed one field at a
    // time to check exactly that.
    clickBox(c, 4);
    expected.text2 = "0.0";
    QCOMPARE(Overlays::of(c), expected);
    clickBox(c, 6);
    expected.text3 = "000";
    QCOMPARE(Overlays::of(c), expected);
}

// The run stops with stepY at 199, one past P's arrival at 200. Boxes 1, 3 and 4 set the counter
// back to 200, while 2 and 6 leave it at 199. In this table the graph x is 670 - stepY, so the
// arrival lies at 670 - 200 = 470, and the time text starts 30 to the left, at 440.
void TestToggles::tickingAfterAOneWalkerRunShowsTheArrival_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("stepY");
    QTest::addColumn<Overlays>("expected");

    const Overlays rest = Overlays::atRest();
    Overlays lines = rest;
    lines.line30 = {134, 201, 280, 201};
    lines.line31 = {0, 103, 470, 103};
    Overlays cursor = rest;
    cursor.line6 = {470, 55, 470, 503};
    Overlays time = rest;
    time.text2 = " 40.0";
    time.text2At = {440, 510};

    // P's boxes bring the counter back to P's arrival; Q never left, so its boxes draw nothing.
    QTest::newRow("Check1: P's lines only") << 1 << 200 << lines;
    QTest::newRow("Check2: no gap") << 2 << 199 << rest;
    QTest::newRow("Check3: cursor at the arrival") << 3 << 200 << cursor;
    QTest::newRow("Check4: 40.0 under the arrival") << 4 << 200 << time;
    QTest::newRow("Check6: no gap value") << 6 << 199 << rest;
}

void TestToggles::tickingAfterAOneWalkerRunShowsTheArrival()
{
    QFETCH(int, box);
    QFETCH(int, stepY);
    QFETCH(Overlays, expected);

    FormFixture f;
    f.form->window().show();
    f.c().command[1]->click();
    // Pins the state before the tick: the counter has already passed the arrival although the time
    // box still shows it.
    QCOMPARE(f.state().stepY, 199);
    QCOMPARE(f.c().text1->text(), QString(" 40.0"));

    clickBox(f.c(), box);
    QCOMPARE(Overlays::of(f.c()), expected);
    QCOMPARE(f.state().stepY, stepY);
}

// Values for the pause at 5.0 minutes, where stepY is 550 and x is 670 - 550 = 120. P's marker top
// is 550 and Q's is 562.5, so their graph lines lie 97 higher, at 453 and 465.5. The gap line
// joins these two heights, and its text sits 5 to the right and 13 above their middle: 459.25 - 13
// = 446.25.
void TestToggles::tickingDuringAManualPauseShowsThePausedStep_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<Overlays>("expected");

    const Overlays rest = Overlays::atRest();
    Overlays lines = rest;
    lines.line30 = {134, 551, 280, 551};
    lines.line31 = {0, 453, 120, 453};
    lines.line40 = {190, 563.25, 280, 563.25};
    lines.line41 = {0, 465.5, 120, 465.5};
    Overlays gap = rest;
    gap.line5 = {120, 453, 120, 465.5};
    Overlays cursor = rest;
    cursor.line6 = {120, 55, 120, 503};
    Overlays time = rest;
    time.text2 = " 5.0";
    time.text2At = {90, 510};
    Overlays gapValue = rest;
    gapValue.text3 = " 100";
    gapValue.text3At = {125, 446.25};

    QTest::newRow("Check1: both walkers' lines") << 1 << lines;
    QTest::newRow("Check2: the gap of 100 m") << 2 << gap;
    QTest::newRow("Check3: the cursor") << 3 << cursor;
    QTest::newRow("Check4: the time") << 4 << time;
    QTest::newRow("Check6: the gap value") << 6 << gapValue;
}

// Ticks one box while a hand-stepped run waits at 5.0 minutes, then lets the run finish to show
// that the tick did not disturb it.
void TestToggles::tickingDuringAManualPauseShowsThePausedStep()
{
    QFETCH(int, box);
    QFETCH(Overlays, expected);

    FormFixture f;
    f.form->window().show();
    const FormControls &c = f.c();
    std::optional<Overlays> seen;
    int stepYSeen = 0;
    f.pump.onPump = [&](int) {
        // An enabled command[6] marks a pause. The seen check limits the click to one pump, since
        // a second click would clear the box again.
        if (!seen && c.command[6]->isEnabled() && c.text1->text() == " 5.0") {
            clickBox(c, box);
            seen = Overlays::of(c);
            stepYSeen = f.state().stepY;
        }
        // This has to follow the tick: pressing on first would let the run leave the step under
        // test.
        pressNextWhenPaused(f);
    };
    c.command[5]->click();

    QVERIFY(seen.has_value());
    QCOMPARE(*seen, expected);
    QCOMPARE(stepYSeen, 550);
    QCOMPARE(f.state().stepY, 66); // the run went on from the paused step to its end
}

// At stepY 120 the x is 670 - 120 = 550. P's overlays stay at its arrival, x 470, while Q's lines,
// the cursor and the time follow the step. The gap is frozen too: it runs from 103 to 203 at x
// 470, Q's height at 40.0 minutes being 300 - 97 = 203.
void TestToggles::tickingWhileQWalksOnAloneKeepsPAtItsArrival_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<Overlays>("expected");

    // At 48.0 minutes (stepY 120): P stands at Top 200 and Q at Top 240.
    const Overlays rest = Overlays::atRest();
    Overlays lines = rest;
    lines.line30 = {134, 201, 280, 201};
    lines.line31 = {0, 103, 470, 103};
    lines.line40 = {190, 240.75, 280, 240.75};
    lines.line41 = {0, 143, 550, 143};
    Overlays gap = rest;
    gap.line5 = {470, 103, 470, 203};
    Overlays cursor = rest;
    cursor.line6 = {550, 55, 550, 503};
    Overlays time = rest;
    time.text2 = " 48.0";
    time.text2At = {520, 510};
    Overlays gapValue = rest;
    gapValue.text3 = " 800";
    gapValue.text3At = {475, 140};

    QTest::newRow("Check1: P's lines at its marker, Q's at the step") << 1 << lines;
    QTest::newRow("Check2: the gap of 40.0 minutes") << 2 << gap;
    QTest::newRow("Check3: the cursor at the step") << 3 << cursor;
    QTest::newRow("Check4: the time of the step") << 4 << time;
    QTest::newRow("Check6: the gap value of 40.0 minutes") << 6 << gapValue;
}

// No pause is needed here: the hook catches the automatic run at the pump where stepY is 120 and
// ticks the box there.
void TestToggles::tickingWhileQWalksOnAloneKeepsPAtItsArrival()
{
    QFETCH(int, box);
    QFETCH(Overlays, expected);

    FormFixture f;
    f.form->window().show();
    const FormControls &c = f.c();
    std::optional<Overlays> seen;
    int stepYSeen = 0;
    f.pump.onPump = [&](int) {
        if (!seen && f.state().stepY == 120) {
            QCOMPARE(c.text1->text(), QString(" 48.0"));
            clickBox(c, box);
            seen = Overlays::of(c);
            stepYSeen = f.state().stepY;
        }
    };
    c.command[2]->click();

    // Without this check, a run that skipped step 120 would leave nothing to compare.
    QVERIFY(seen.has_value());
    QCOMPARE(*seen, expected);
    QCOMPARE(stepYSeen, 120);
}

// The expected step is 67, not the counter's 66: x is 670 - 67 = 603, and Q's top of 200.25 gives
// a graph height of 200.25 - 97 = 103.25. The gap keeps its values from P's arrival.
void TestToggles::tickingAfterAFinishedTwoWalkerRunShowsItsLastStep_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<Overlays>("expected");

    // The run ended one step past its last, 53.3 minutes at stepY 67; P stands at Top 200.
    const Overlays rest = Overlays::atRest();
    Overlays lines = rest;
    lines.line30 = {134, 201, 280, 201};
    lines.line31 = {0, 103, 470, 103};
    lines.line40 = {190, 201, 280, 201};
    lines.line41 = {0, 103.25, 603, 103.25};
    Overlays gap = rest;
    gap.line5 = {470, 103, 470, 203};
    Overlays cursor = rest;
    cursor.line6 = {603, 55, 603, 503};
    Overlays time = rest;
    time.text2 = " 53.3";
    time.text2At = {573, 510};
    Overlays gapValue = rest;
    gapValue.text3 = " 800";
    gapValue.text3At = {475, 140};

    QTest::newRow("Check1: P's lines at its marker, Q's at the last step") << 1 << lines;
    QTest::newRow("Check2: the gap of 40.0 minutes") << 2 << gap;
    QTest::newRow("Check3: the cursor at the last step") << 3 << cursor;
    QTest::newRow("Check4: the last time") << 4 << time;
    QTest::newRow("Check6: the gap value of 40.0 minutes") << 6 << gapValue;
}

// Ticks a box after the run has ended and expects the last drawn step, with the counter left at
// 66.
void TestToggles::tickingAfterAFinishedTwoWalkerRunShowsItsLastStep()
{
    QFETCH(int, box);
    QFETCH(Overlays, expected);

    FormFixture f;
    f.form->window().show();
    const FormControls &c = f.c();
    c.command[2]->click();
    QCOMPARE(f.state().stepY, 66);

    clickBox(c, box);
    QCOMPARE(Overlays::of(c), expected);
    QCOMPARE(f.state().stepY, 66);
    if (box == 1) {
        // Whatever the counter says, P's lines meet P's marker.
        QCOMPARE(c.line3[0]->y1(), c.shape1[0]->top() + 1);
        // Reading the marker's own top ties the lines to P's position: 200 - 97 = 103.
        QCOMPARE(c.line3[1]->y1(), c.shape1[0]->top() - 97);
    }
}

// The second column is the counter after the late ticks. It goes back to 200 when P walked alone
// and stays at 66 after both kinds of two-walker run.
void TestToggles::tickingAfterARunShowsWhatTheRunLeaves_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("stepYAfterTicking");
    QTest::newRow("P alone") << 1 << 200;
    QTest::newRow("P and Q") << 2 << 66;
    QTest::newRow("P and Q by hand") << 5 << 66;
}

// Compares two forms given the same command: one has its boxes ticked before the run, the other
// after it. Both must end with equal overlays, so ticking late has to reproduce what drawing step
// by step leaves behind.
void TestToggles::tickingAfterARunShowsWhatTheRunLeaves()
{
    QFETCH(int, command);
    QFETCH(int, stepYAfterTicking);

    FormFixture ticked;
    ticked.form->window().show();
    for (int box = 1; box <= 6; ++box) {
        clickBox(ticked.c(), box);
    }
    // The same hook is set on both forms, because the run by hand needs its pauses answered.
    ticked.pump.onPump = [&](int) { pressNextWhenPaused(ticked); };
    ticked.c().command[std::size_t(command)]->click();

    FormFixture later;
    later.form->window().show();
    later.pump.onPump = [&](int) { pressNextWhenPaused(later); };
    later.c().command[std::size_t(command)]->click();
    for (int box = 1; box <= 6; ++box) {
        clickBox(later.c(), box);
    }

    QCOMPARE(Overlays::of(later.c()), Overlays::of(ticked.c()));
    QCOMPARE(later.state().stepY, stepYAfterTicking);
}

// Types a new time during a pause at 10.0 minutes and ticks the cursor box, which moves the
// counter to the typed time: 600 - 10 * 40 = 200. The marker is not moved and keeps its top of 500
// from 10.0 minutes.
void TestToggles::fortyTypedIntoTheTimeBoxEndsAPausedOneWalkerRun()
{
    FormFixture f;
    f.form->window().show();
    const FormControls &c = f.c();
    bool ticked = false;
    f.pump.onPump = [&](int) {
        if (!ticked && c.command[6]->isEnabled() && c.text1->text() == " 10.0") {
            c.text1->setText("40");
            clickBox(c, 3);
            // Set before the comparisons, so that a failure there does not repeat the click at the
            // next pump.
            ticked = true;
            QCOMPARE(f.state().stepY, 200);
            QCOMPARE(Overlays::lineOf(c.line6), QLineF(470, 55, 470, 503));
        }
        pressNextWhenPaused(f);
    };
    c.command[4]->click();

    // The run went on from stepY 200: its next step, 199, was past its end, so nothing moved.
    QVERIFY(ticked);
    QCOMPARE(f.state().stepY, 199);
    QCOMPARE(c.shape1[0]->top(), 500.0f);
    QCOMPARE(c.text1->text(), QString("40"));
    QVERIFY(!c.command[6]->isEnabled());
}

// Puts the other overlays on screen with a finished run, then turns box 5 on and off. Window
// pixels, overlays, the picture box's image and the counter must all stay the same.
void TestToggles::theDotsBoxChangesNothingOnScreen()
{
    FormFixture f;
    f.form->window().show();
    const FormControls &c = f.c();
    for (int box : {1, 2, 3, 4, 6}) {
        clickBox(c, box);
    }
    c.command[2]->click();
    // Box 5 is masked because its own tick mark does change.
    const QImage shown = windowWithout(f, c.check[5]);
    const Overlays overlays = Overlays::of(c);
    const QImage retained = c.gamen->image();

    for (int expectedValue : {1, 0}) {
        clickBox(c, 5);
        QCOMPARE(c.check[5]->value(), expectedValue);
        // Lets pending repaints happen first, so that a late change would show in the grab.
        QCoreApplication::processEvents();
        QCOMPARE(windowWithout(f, c.check[5]), shown);
        QCOMPARE(Overlays::of(c), overlays);
        QCOMPARE(c.gamen->image(), retained);
        QCOMPARE(f.state().stepY, 66);
    }
}

// Creates the application object that the widgets need. The moc include after it supplies the
// meta-object code for a Q_OBJECT class defined in a source file.
QTEST_MAIN(TestToggles)
#include "tst_toggles.moc"
