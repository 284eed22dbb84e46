// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/expectedoverlays.h"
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
    void initTestCase() { FormFixture::setUpApplication(); }
    void tickingWhileBothWalkersStandAtTheStartDrawsNothing_data();
    void tickingWhileBothWalkersStandAtTheStartDrawsNothing();
    void clearingTheValueBoxesWritesTheirRestTexts();
    void tickingShowsTheOverlayOfTheMomentOnScreen_data();
    void tickingShowsTheOverlayOfTheMomentOnScreen();
    void tickingAfterARunShowsWhatTheRunLeaves_data();
    void tickingAfterARunShowsWhatTheRunLeaves();
    void fortyTypedIntoTheTimeBoxEndsAPausedOneWalkerRun();
    void theDotsBoxChangesNothingOnScreen();
};

namespace
{

// A user's click on the box, which runs its Click handler.
void clickBox(const QtControls &c, int box)
{
    // A real mouse click is sent instead of setting the value, so the box toggles as it does for a
    // user: a second call on the same box clears it again.
    QTest::mouseClick(c.check[std::size_t(box)], Qt::LeftButton);
}

// The window as shown, with the given box painted over so that only the rest is compared.
QImage windowWithout(FormFixture &f, const QWidget *box)
{
    QImage shown = f.grabWindow();
    // The painter is a temporary, so it has let go of the image by the end of this statement and
    // the image can be returned. mapTo gives the box's corner in window coordinates, which are
    // those of the grabbed image.
    QPainter(&shown).fillRect(QRect(box->mapTo(&f.form->window(), QPoint()), box->size()),
                              Qt::magenta);
    return shown;
}

// The moments a box is ticked in: after a run, or inside one while it waits.
enum class Moment {
    AfterAPRun,
    InTheManualPauseAtFiveMinutes,
    InTheManualPauseAtTenMinutesWithFortyTyped,
    WhileQWalksOnAlone,
    AfterAPAndQRun,
};

// How to reach a Moment, and what proves that it was reached. The counter stepY falls by one for
// each tenth of a minute, from 600 at 0.0: " 5.0" goes with 600 - 50 = 550, and " 48.0" with 600 -
// 480 = 120. After a run it stands one below the step of the time shown, so " 40.0" goes with 199
// and not with 200.
struct MomentSetup {
    int command;                               // the run that leads there
    std::function<bool(FormFixture &)> during; // the pump of the moment; none: after the run
    QString text1;                             // what the window shows then
    int stepY;
    QString typed = {}; // what the user types into Text1 just before ticking
};

MomentSetup setupOf(Moment moment)
{
    switch (moment) {
    case Moment::AfterAPRun:
        return {1, {}, " 40.0", 199};
    case Moment::InTheManualPauseAtFiveMinutes:
        return {5,
                [](FormFixture &f) {
                    // The text tells which pause this is; the wait without a deadline tells that
                    // the run is paused and not between two timed steps. The leading space is part
                    // of what the run writes, so the comparison needs it.
                    return f.pump.waitsWithoutDeadline() && textOf(*f.c().text1) == " 5.0";
                },
                " 5.0", 550};
    case Moment::InTheManualPauseAtTenMinutesWithFortyTyped:
        return {5,
                [](FormFixture &f) {
                    return f.pump.waitsWithoutDeadline() && textOf(*f.c().text1) == " 10.0";
                },
                " 10.0", 500, "40"};
    case Moment::WhileQWalksOnAlone:
        return {2, [](FormFixture &f) { return f.state().stepY == 120; }, " 48.0", 120};
    case Moment::AfterAPAndQRun:
        // This moment takes the return below the switch, so every path ends in a return. With no
        // default label, a compiler can warn when a new Moment has no case here.
        break;
    }
    return {2, {}, " 53.3", 66};
}

} // namespace

// The macro specialises a Qt template, so it stands at global scope, after the enum and before the
// first data column or QFETCH of that type.
Q_DECLARE_METATYPE(Moment)

void TestToggles::tickingWhileBothWalkersStandAtTheStartDrawsNothing_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("after a reset") << 3;
    QTest::newRow("at the first step of a P-and-Q run") << 2;
    QTest::newRow("at the first step of a P run") << 1;
}

void TestToggles::tickingWhileBothWalkersStandAtTheStartDrawsNothing()
{
    QFETCH(int, command);
    FormFixture f;
    f.form->window().show();
    const QtControls &c = f.c();
    struct Tick {
        int box, value, stepYBefore, stepYAfter;
        Overlays overlays;
    };
    // The ticks are collected here and compared after the run, because a failing QCOMPARE returns
    // just from the function it stands in: inside the lambda it would let the run and the rest of
    // the test go on.
    QList<Tick> ticks;
    const auto tickEach = [&] {
        // Box 5 is left out: it is the dots box, which has no overlay to show.
        for (int box : {1, 2, 3, 4, 6}) {
            const int before = f.state().stepY;
            clickBox(c, box);
            ticks << Tick{box, c.check[std::size_t(box)]->value(), before, f.state().stepY,
                          Overlays::of(c)};
        }
    };
    QLineF cursorAtSecondStep;
    // In a run the ticks must come from inside the first pump, since click() returns when the run
    // is over. The second pump samples the cursor one step later, when it has moved from x 70 to x
    // 71.
    f.pump.onPump = [&](int pump) {
        if (pump == 1) {
            tickEach();
        } else if (pump == 2) {
            cursorAtSecondStep = Overlays::lineOf(c.line6);
        }
    };
    c.command[std::size_t(command)]->click();
    if (command == 3) {
        tickEach();
    } else {
        // The ticks themselves took: the run's next step draws.
        QCOMPARE(cursorAtSecondStep, QLineF(71, 55, 71, 503));
    }
    // Without this count the loop below would also pass on an empty list, as when no pump came.
    QCOMPARE(ticks.size(), 5);
    for (const Tick &tick : ticks) {
        QCOMPARE(tick.value, 1);
        QCOMPARE(tick.overlays, Overlays::atRest());
        // A run's first step has the counter at 600, a reset leaves it at 5, and ticking must
        // change neither.
        QCOMPARE(tick.stepYBefore, command == 3 ? 5 : 600);
        QCOMPARE(tick.stepYAfter, tick.stepYBefore);
    }
}

void TestToggles::clearingTheValueBoxesWritesTheirRestTexts()
{
    FormFixture f;
    f.form->window().show();
    const QtControls &c = f.c();
    for (int box : {4, 6}) {
        clickBox(c, box);
    }
    // The run is made with both boxes ticked, so that it writes into both value boxes and clearing
    // them has something to replace.
    c.command[2]->click();

    // Clearing a box parks its value box with its initial text, whatever the run wrote in it.
    const Overlays rest = Overlays::atRest();
    clickBox(c, 4);
    QCOMPARE(textOf(*c.text2), rest.text2);
    QCOMPARE(QPointF(c.text2->left(), c.text2->top()), rest.text2At);
    // Clearing Check4 must leave the other value box alone. The gap grows by 20 m a minute until P
    // arrives at 40.0 minutes, which gives 800, and it keeps that value while Q walks on.
    QCOMPARE(textOf(*c.text3), QString(" 800"));
    clickBox(c, 6);
    QCOMPARE(textOf(*c.text3), rest.text3);
    QCOMPARE(QPointF(c.text3->left(), c.text3->top()), rest.text3At);
}

void TestToggles::tickingShowsTheOverlayOfTheMomentOnScreen_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<int>("box");
    QTest::addColumn<Overlays>("expected");
    QTest::addColumn<int>("stepYAfterTicking");

    using expected::onlyBox;
    // P's boxes bring the counter back to P's arrival; Q never left, so its boxes draw nothing.
    const Overlays arrival = expected::atPArrival();
    const Moment afterP = Moment::AfterAPRun;
    QTest::newRow("after a P run, Check1: P's lines only")
        << afterP << 1 << expected::only(arrival, {expected::Piece::PLines}) << 200;
    QTest::newRow("after a P run, Check2: no gap") << afterP << 2 << Overlays::atRest() << 199;
    QTest::newRow("after a P run, Check3: cursor at the arrival")
        << afterP << 3 << onlyBox(arrival, 3) << 200;
    QTest::newRow("after a P run, Check4: 40.0 under the arrival")
        << afterP << 4 << onlyBox(arrival, 4) << 200;
    QTest::newRow("after a P run, Check6: no gap value")
        << afterP << 6 << Overlays::atRest() << 199;

    struct Row {
        Moment moment;
        int stepY;
        Overlays shown;
        const char *name, *lines, *gap, *cursor, *time, *gapValue;
    };
    const Row rows[] = {
        {Moment::InTheManualPauseAtFiveMinutes, 550, expected::atFiveMinutes(),
         "in the manual pause at 5.0", "both walkers' lines", "the gap of 100 m", "the cursor",
         "the time", "the gap value"},
        {Moment::WhileQWalksOnAlone, 120, expected::whileQWalksOnAlone(),
         "while Q walks on alone at 48.0", "P's lines at its marker, Q's at the step",
         "the gap of 40.0 minutes", "the cursor at the step", "the time of the step",
         "the gap value of 40.0 minutes"},
        // The run ended one step past its last, 53.3 minutes at stepY 67; P stands at Top 200.
        {Moment::AfterAPAndQRun, 66, expected::atQLastStep(), "after a P-and-Q run",
         "P's lines at its marker, Q's at the last step", "the gap of 40.0 minutes",
         "the cursor at the last step", "the last time", "the gap value of 40.0 minutes"},
    };
    // 40 typed into Text1: the boxes take the window for P's arrival, while the run goes on
    // from 10.0 minutes.
    const Moment typed = Moment::InTheManualPauseAtTenMinutesWithFortyTyped;
    Overlays typedTime = onlyBox(arrival, 4);
    // The time box repeats the typed text as it is, without the leading space and the decimal of
    // the times a run writes.
    typedTime.text2 = "40";
    QTest::newRow("40 typed in the pause at 10.0, Check1: both walkers' lines at the arrival")
        << typed << 1 << onlyBox(arrival, 1) << 200;
    // The gap boxes also show the arrival here, but unlike Check1, Check3 and Check4 they leave
    // the counter at 500, the step of the pause at 10.0 minutes.
    QTest::newRow("40 typed in the pause at 10.0, Check2: the gap of 40.0 minutes")
        << typed << 2 << onlyBox(arrival, 2) << 500;
    QTest::newRow("40 typed in the pause at 10.0, Check3: the cursor at the arrival")
        << typed << 3 << onlyBox(arrival, 3) << 200;
    QTest::newRow("40 typed in the pause at 10.0, Check4: the typed time at the arrival")
        << typed << 4 << typedTime << 200;
    QTest::newRow("40 typed in the pause at 10.0, Check6: the gap value of 40.0 minutes")
        << typed << 6 << onlyBox(arrival, 6) << 500;

    // Each of the three moments is crossed with the five overlay boxes, giving 15 rows. onlyBox
    // expects the ticked box's own overlay with the others at rest, and the counter is expected to
    // stay where it was.
    for (const Row &row : rows) {
        const std::pair<int, const char *> boxes[] = {
            {1, row.lines}, {2, row.gap}, {3, row.cursor}, {4, row.time}, {6, row.gapValue}};
        for (const auto &[box, what] : boxes) {
            QTest::addRow("%s, Check%d: %s", row.name, box, what)
                << row.moment << box << onlyBox(row.shown, box) << row.stepY;
        }
    }
}

void TestToggles::tickingShowsTheOverlayOfTheMomentOnScreen()
{
    QFETCH(Moment, moment);
    QFETCH(int, box);
    QFETCH(Overlays, expected);
    QFETCH(int, stepYAfterTicking);

    FormFixture f;
    f.form->window().show();
    const QtControls &c = f.c();
    struct Seen {
        QString text1;
        int stepYBefore, stepYAfter;
        float pTop;
        Overlays overlays;
    };
    std::optional<Seen> seen;
    const MomentSetup setup = setupOf(moment);
    const auto tick = [&] {
        // The text and the counter are read before anything is typed or ticked, since both can
        // change them: after typing, Text1 would read "40" and no longer prove the moment.
        const QString text1 = textOf(*c.text1);
        const int stepYBefore = f.state().stepY;
        if (!setup.typed.isEmpty()) {
            c.text1->setText(setup.typed.toStdString());
        }
        clickBox(c, box);
        // Everything is copied at once, because the run goes on after this and redraws the
        // overlays.
        seen = Seen{text1, stepYBefore, f.state().stepY, c.shape1[0]->top(), Overlays::of(c)};
    };
    f.pump.onPump = [&](int) {
        // The tick has to come before pressNextWhenPaused, which would end the pause it is meant
        // for. An empty seen keeps it to a single tick, and during is tested before it is called
        // because calling an empty std::function throws.
        if (!seen && setup.during && setup.during(f)) {
            tick();
        }
        pressNextWhenPaused(f);
    };
    c.command[std::size_t(setup.command)]->click();
    if (!setup.during) {
        tick();
    }

    // Fails when the moment never came, and must stand before the checks below, which read through
    // the optional.
    QVERIFY(seen.has_value());
    QCOMPARE(seen->text1, setup.text1);
    QCOMPARE(seen->stepYBefore, setup.stepY);
    QCOMPARE(seen->overlays, expected);
    QCOMPARE(seen->stepYAfter, stepYAfterTicking);
    if (setup.during) {
        QCOMPARE(f.state().stepY, 66); // the run went on from the moment to its end
    }
    // With 40 typed the lines are those of the arrival and not of the marker's present place, so
    // those rows are left out. For P standing at Top 200 the two lines start at y 201 and y 103.
    if (box == 1 && setup.typed.isEmpty()) {
        // Whatever the counter says, P's lines meet P's marker.
        QCOMPARE(seen->overlays.line30.y1(), seen->pTop + 1);
        QCOMPARE(seen->overlays.line31.y1(), seen->pTop - 97);
    }
}

void TestToggles::tickingAfterARunShowsWhatTheRunLeaves_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("stepYAfterTicking");
    QTest::newRow("P alone") << 1 << 200;
    QTest::newRow("P and Q") << 2 << 66;
    QTest::newRow("P and Q by hand") << 5 << 66;
}

void TestToggles::tickingAfterARunShowsWhatTheRunLeaves()
{
    QFETCH(int, command);
    QFETCH(int, stepYAfterTicking);

    // The same run is made twice, with the boxes ticked before it and after it. The first form
    // supplies the expected overlays, so no coordinates are written down here.
    FormFixture ticked;
    ticked.form->window().show();
    for (int box = 1; box <= 6; ++box) {
        clickBox(ticked.c(), box);
    }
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

void TestToggles::fortyTypedIntoTheTimeBoxEndsAPausedOneWalkerRun()
{
    FormFixture f;
    f.form->window().show();
    const QtControls &c = f.c();
    std::optional<int> stepYAfterTicking;
    QLineF cursor;
    f.pump.onPump = [&](int) {
        // The optional lets this happen once. The typing and the tick come before the pause is
        // released below, so the run resumes with the counter the tick has set.
        if (!stepYAfterTicking && f.pump.waitsWithoutDeadline() && textOf(*c.text1) == " 10.0") {
            c.text1->setText("40");
            clickBox(c, 3);
            stepYAfterTicking = f.state().stepY;
            cursor = Overlays::lineOf(c.line6);
        }
        pressNextWhenPaused(f);
    };
    c.command[4]->click();

    QVERIFY(stepYAfterTicking.has_value());
    QCOMPARE(*stepYAfterTicking, 200);
    // The cursor starts at x 70 and moves one to the right per step, so the arrival after 400
    // steps is at x 470.
    QCOMPARE(cursor, QLineF(470, 55, 470, 503));
    // The run went on from stepY 200: its next step, 199, was past its end, so nothing moved.
    QCOMPARE(f.state().stepY, 199);
    // The marker still stands where the pause at 10.0 minutes had it, and Text1 keeps the typed
    // text, since no further step wrote a time.
    QCOMPARE(c.shape1[0]->top(), 500.0f);
    QCOMPARE(textOf(*c.text1), QString("40"));
    QVERIFY(!c.command[6]->isEnabled());
}

void TestToggles::theDotsBoxChangesNothingOnScreen()
{
    FormFixture f;
    f.form->window().show();
    const QtControls &c = f.c();
    for (int box : {1, 2, 3, 4, 6}) {
        clickBox(c, box);
    }
    c.command[2]->click();
    // The box's own tick mark changes with each click, so it is painted over in both pictures. The
    // run was made with the dots box clear, so a dot showing up later would be seen as a
    // difference.
    const QImage shown = windowWithout(f, c.check[5]);
    const Overlays overlays = Overlays::of(c);
    const QImage retained = c.gamen->image();

    for (int expectedValue : {1, 0}) {
        clickBox(c, 5);
        QCOMPARE(c.check[5]->value(), expectedValue);
        // Pending repaints are handled first, so that a change still waiting to be painted is not
        // missed.
        QCoreApplication::processEvents();
        QCOMPARE(windowWithout(f, c.check[5]), shown);
        QCOMPARE(Overlays::of(c), overlays);
        QCOMPARE(c.gamen->image(), retained);
        QCOMPARE(f.state().stepY, 66);
    }
}

QTEST_MAIN(TestToggles)
#include "tst_toggles.moc"
