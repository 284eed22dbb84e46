/*
 * Plays whole runs in the real form: a test clicks a command button, and the click returns only
 * when the run is over. Meanwhile the run's pumps call onPump, where the script reads labels,
 * shapes and counter and may click again, which nests one handler inside another. The handlers
 * share one counter and one flag in the form's state, so a reset or a nested run does not cancel
 * the outer run: that run goes on from whatever counter it finds. Several tests pin down exactly
 * this. Times come from the virtual clock and are exact.
 */
#include "tests/support/formfixture.h"

#include "ui/commandbutton.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QComboBox>
#include <QtTest>

#include <cstdint>
#include <limits>

// The four runs and "次" in the real window, played on a virtual clock by a scripted
// user who acts from inside the run's waits and pauses.
class TestRuns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void everyRunEndsInItsOwnFinalState_data();
    void everyRunEndsInItsOwnFinalState();
    void manualRunsStopEveryFiveMinutesButNotAtTheirEnd_data();
    void manualRunsStopEveryFiveMinutesButNotAtTheirEnd();
    void fortyMinutesShowsTwiceEachTimeForAFullDelay();
    void nextPressedTwiceDuringADelayReleasesOneStopOnly();
    void resetDuringPhaseOneLetsQWalkOnAlone_data();
    void resetDuringPhaseOneLetsQWalkOnAlone();
    void aStepsPauseFollowsTheLabelItHeldThroughANestedReset_data();
    void aStepsPauseFollowsTheLabelItHeldThroughANestedReset();
    void runInsidePhaseTwoLetsTheOuterRunGoOnFromItsCounter();
    void innerManualRunLeavesTheOuterPauseWaitingUntilAReset();
    void speedBoxSetsTheWaitOfEveryStep_data();
    void speedBoxSetsTheWaitOfEveryStep();
    void hugeSpeedIsClampedAndTheWaitStaysLive_data();
    void hugeSpeedIsClampedAndTheWaitStaysLive();
    void speedChangeTakesEffectAtTheNextStep();
};

namespace
{

// Plays a user who watches the window and presses "次" whenever the run stands in a pause, noting
// the label shown at each stop.
class StopPlayer
{
public:
    explicit StopPlayer(FormFixture &f) : f_(f) {}

    bool seesStop() const
    {
        // A pause is a wait without a deadline, but an outer pause can also stand with the button
        // greyed once a nested manual run has ended; that is no stop, since the user cannot
        // release it with "次".
        return f_.pump.waitsWithoutDeadline() && f_.c().command[6]->isEnabled();
    }

    void pressNextAtStops()
    {
        if (seesStop()) {
            stops << f_.c().text1->text();
            f_.c().command[6]->click();
        }
    }

    QStringList stops;

private:
    FormFixture &f_;
};

QStringList labels(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *t : texts) {
        list << QString::fromUtf8(t);
    }
    return list;
}

// What one pump of a run shows: the step it belongs to and when it came.
struct Seen {
    QString label;
    int stepY;
    // Read inside the pump, thus at the start of the wait; the clock moves on after the script
    // returns.
    std::int64_t ns;
};

} // namespace

void TestRuns::everyRunEndsInItsOwnFinalState_data()
{
    // Index into command: 1 and 2 run automatically, 4 and 5 by hand, for P alone and for P and Q;
    // 3 resets and 6 is "次".
    QTest::addColumn<int>("button");
    QTest::addColumn<float>("qTop");
    QTest::addColumn<QString>("text1");
    QTest::addColumn<int>("stepY");
    QTest::addColumn<int>("nextFlag");
    QTest::addColumn<bool>("manual");
    // An automatic run never clears the flag that its reset set.
    QTest::newRow("automatic P") << 1 << 600.0f << " 40.0" << 199 << 1 << false;
    // 600 minus the last step shown gives tenths of a minute: 600 - 67 = 533, shown as 53.3. The
    // loop then counts down once more and leaves 66.
    QTest::newRow("automatic P and Q") << 2 << 200.25f << " 53.3" << 66 << 1 << false;
    // The last pause used up the flag, and nothing set it again.
    QTest::newRow("manual P") << 4 << 600.0f << " 40.0" << 199 << 0 << true;
    QTest::newRow("manual P and Q") << 5 << 200.25f << " 53.3" << 66 << 0 << true;
}

void TestRuns::everyRunEndsInItsOwnFinalState()
{
    QFETCH(int, button);
    QFETCH(float, qTop);
    QFETCH(QString, text1);
    QFETCH(int, stepY);
    QFETCH(int, nextFlag);
    QFETCH(bool, manual);
    FormFixture f;
    StopPlayer user(f);
    bool nextWasEnabled = false;
    f.pump.onPump = [&](int) {
        // Kept across pumps, because the button is greyed again by the time the run returns.
        nextWasEnabled = nextWasEnabled || f.c().command[6]->isEnabled();
        user.pressNextAtStops();
    };
    f.c().command[std::size_t(button)]->click();
    QVERIFY(!f.pump.exhausted());
    QCOMPARE(f.c().shape1[0]->top(), 200.0f);
    QCOMPARE(f.c().shape1[1]->top(), qTop);
    QCOMPARE(f.c().text1->text(), text1);
    QCOMPARE(f.state().stepY, stepY);
    QCOMPARE(f.state().nextFlag, nextFlag);
    QCOMPARE(nextWasEnabled, manual);
    QVERIFY(!f.c().command[6]->isEnabled());
}

void TestRuns::manualRunsStopEveryFiveMinutesButNotAtTheirEnd_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("P") << 4
                       << labels({" 5.0", " 10.0", " 15.0", " 20.0", " 25.0", " 30.0", " 35.0"});
    QTest::newRow("P and Q") << 5
                             << labels({" 5.0", " 10.0", " 15.0", " 20.0", " 25.0", " 30.0",
                                        " 35.0", " 40.0", " 45.0", " 50.0"});
}

void TestRuns::manualRunsStopEveryFiveMinutesButNotAtTheirEnd()
{
    QFETCH(int, button);
    QFETCH(QStringList, stops);
    FormFixture f;
    StopPlayer user(f);
    f.pump.onPump = [&](int) { user.pressNextAtStops(); };
    f.c().command[std::size_t(button)]->click();
    QCOMPARE(user.stops, stops);
    QVERIFY(!f.pump.exhausted());
}

void TestRuns::fortyMinutesShowsTwiceEachTimeForAFullDelay()
{
    // Phase one ends on step 200 and phase two begins on it again, so 40.0 appears in two
    // successive pumps, each followed by its own wait.
    FormFixture f;
    QList<Seen> seen;
    f.pump.onPump = [&](int) {
        seen << Seen{f.c().text1->text(), f.state().stepY, f.clock.nowNs()};
    };
    f.c().command[2]->click();
    // An automatic run pumps once per step, as its delay begins.
    qsizetype first = -1;
    for (qsizetype i = 0; i < seen.size(); ++i) {
        if (seen[i].label == " 40.0") {
            first = i;
            break;
        }
    }
    // Guards the reads of first - 1 and first + 2 below.
    QVERIFY(first > 0 && first + 2 < seen.size());
    QCOMPARE(seen[first - 1].label, QString(" 39.9"));
    QCOMPARE(seen[first + 1].label, QString(" 40.0"));
    QCOMPARE(seen[first + 2].label, QString(" 40.1"));
    QCOMPARE(seen[first].stepY, 200);
    QCOMPARE(seen[first + 1].stepY, 200);
    constexpr std::int64_t delayNs = 20'000'000;
    QCOMPARE(seen[first + 1].ns - seen[first].ns, delayNs);
    QCOMPARE(seen[first + 2].ns - seen[first + 1].ns, delayNs);
}

void TestRuns::nextPressedTwiceDuringADelayReleasesOneStopOnly()
{
    FormFixture f;
    StopPlayer user(f);
    f.pump.onPump = [&](int) {
        // 4.9 is the step before a stop. The presses set a flag and do not add up, so together
        // they let 5.0 pass, and the run stands still at 10.0.
        if (f.c().text1->text() == " 4.9") {
            f.c().command[6]->click();
            f.c().command[6]->click();
        }
        user.pressNextAtStops();
    };
    f.c().command[4]->click();
    QCOMPARE(user.stops, labels({" 10.0", " 15.0", " 20.0", " 25.0", " 30.0", " 35.0"}));
}

void TestRuns::resetDuringPhaseOneLetsQWalkOnAlone_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("automatic") << 2 << QStringList();
    // The flag set by the reset is still standing at 40.0, so that stop passes at once.
    QTest::newRow("manual") << 5 << labels({" 5.0", " 10.0", " 15.0", " 20.0", " 45.0", " 50.0"});
}

void TestRuns::resetDuringPhaseOneLetsQWalkOnAlone()
{
    QFETCH(int, button);
    QFETCH(QStringList, stops);
    FormFixture f;
    StopPlayer user(f);
    bool resetDone = false;
    QList<Seen> seen;
    QList<float> qTops;
    f.pump.onPump = [&](int) {
        if (resetDone) {
            seen << Seen{f.c().text1->text(), f.state().stepY, f.clock.nowNs()};
            qTops << f.c().shape1[1]->top();
        } else if (f.c().text1->text() == " 21.0") {
            // 21.0 is step 390, inside phase one. The reset puts the shared counter at 5, below
            // the 200 that ends the phase, so the loop stops and phase two starts at 200.
            f.c().command[3]->click();
            resetDone = true;
        }
        user.pressNextAtStops();
    };
    f.c().command[std::size_t(button)]->click();
    QVERIFY(resetDone && !seen.isEmpty());
    QCOMPARE(seen.first().label, QString(" 40.0"));
    QCOMPARE(seen.first().stepY, 200);
    // Q's place in phase two follows the counter: 300 at step 200 and 200.25 at step 67, which is
    // 99.75 over 133 steps.
    QCOMPARE(qTops.first(), 300.0f);
    QCOMPARE(seen.last().label, QString(" 53.3"));
    // P stays where the reset put it, since phase two does not move it.
    QCOMPARE(f.c().shape1[0]->top(), 600.0f);
    QCOMPARE(f.c().shape1[1]->top(), 200.25f);
    QCOMPARE(f.c().text1->text(), QString(" 53.3"));
    QCOMPARE(user.stops, stops);
}

void TestRuns::aStepsPauseFollowsTheLabelItHeldThroughANestedReset_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("nested");
    QTest::addColumn<QStringList>("stops");
    QTest::addColumn<int>("nextFlag");
    // Inside the delay of the 5.0 step the reset (of 初期画面 or of a run) sets the flag and moves
    // the counter, yet the step still pauses at the label it held: the flag is used up there, so
    // a P-and-Q run stops at 40.0 again. Judged by the moved counter there would be no pause and
    // the standing flag would pass 40.0.
    QTest::newRow("初期画面 in the 5.0 step's delay of a P-and-Q run")
        << 5 << 3 << labels({" 40.0", " 45.0", " 50.0"}) << 0;
    QTest::newRow("an automatic P run in the 5.0 step's delay of a P-and-Q run")
        << 5 << 1 << labels({" 40.0", " 45.0", " 50.0"}) << 0;
    // A P run has no second phase: it uses up the flag at 5.0 and then finds the counter below
    // 200, so it ends without a stop.
    QTest::newRow("初期画面 in the 5.0 step's delay of a P run") << 4 << 3 << QStringList() << 0;
    QTest::newRow("an automatic P and Q run in the 5.0 step's delay of a P run")
        << 4 << 2 << QStringList() << 0;
}

void TestRuns::aStepsPauseFollowsTheLabelItHeldThroughANestedReset()
{
    QFETCH(int, button);
    QFETCH(int, nested);
    QFETCH(QStringList, stops);
    QFETCH(int, nextFlag);
    FormFixture f;
    StopPlayer user(f);
    bool nestedDone = false;
    f.pump.onPump = [&](int) {
        // The first pump that shows 5.0 is the step's delay; its pause comes after it.
        if (!nestedDone && f.c().text1->text() == " 5.0") {
            // Set before the click: a nested run shows 5.0 in its own pumps, and would otherwise
            // start another inside itself.
            nestedDone = true;
            f.c().command[std::size_t(nested)]->click();
        }
        user.pressNextAtStops();
    };
    f.c().command[std::size_t(button)]->click();
    QVERIFY(nestedDone);
    QVERIFY(!f.pump.exhausted());
    QCOMPARE(user.stops, stops);
    QCOMPARE(f.state().nextFlag, nextFlag);
    QVERIFY(!f.c().command[6]->isEnabled());
}

void TestRuns::runInsidePhaseTwoLetsTheOuterRunGoOnFromItsCounter()
{
    FormFixture f;
    bool innerStarted = false;
    bool innerDone = false;
    QList<int> stepsAfter;
    QString firstLabelAfter;
    f.pump.onPump = [&](int) {
        if (innerDone) {
            if (stepsAfter.isEmpty()) {
                firstLabelAfter = f.c().text1->text();
            }
            stepsAfter << f.state().stepY;
        } else if (!innerStarted && f.c().text1->text() == " 45.0") {
            innerStarted = true;
            // The inner run ends with the counter at 199; the outer one counts down from there, so
            // its next step is 198, shown as 40.2, and not 149.
            f.c().command[1]->click();
            // Set after the click returns, so that the inner run's own pumps are left out of
            // stepsAfter.
            innerDone = true;
        }
    };
    f.c().command[2]->click();
    QVERIFY(innerDone);
    QList<int> expected;
    for (int s = 198; s >= 67; --s) {
        expected << s;
    }
    QCOMPARE(stepsAfter, expected);
    QCOMPARE(firstLabelAfter, QString(" 40.2"));
    QCOMPARE(f.c().text1->text(), QString(" 53.3"));
    QCOMPARE(f.state().stepY, 66);
    // The interruption leaves no trace in the end: these are the values of an undisturbed run of P
    // and Q.
    QCOMPARE(f.c().shape1[0]->top(), 200.0f);
    QCOMPARE(f.c().shape1[1]->top(), 200.25f);
}

void TestRuns::innerManualRunLeavesTheOuterPauseWaitingUntilAReset()
{
    FormFixture f;
    StopPlayer user(f);
    bool innerStarted = false;
    bool innerDone = false;
    int waitingPumps = 0;
    bool nextStayedDisabled = true;
    QString shownWhileWaiting;
    f.pump.onPump = [&](int) {
        const bool stop = user.seesStop();
        if (innerDone) {
            // Only a reset can end the outer pause now; give the user a few pumps to see that.
            nextStayedDisabled = nextStayedDisabled && !f.c().command[6]->isEnabled();
            if (waitingPumps == 0) {
                shownWhileWaiting = f.c().text1->text();
            }
            if (++waitingPumps == 5) {
                // The reset sets the flag, which releases the outer pause; without it the script
                // would pump on until the budget ran out.
                f.c().command[3]->click();
            }
        } else if (stop && !innerStarted) {
            innerStarted = true;
            // Instead of "次", the user starts a second manual run at the first stop. Its own stops
            // are answered by the last branch, and it returns here with the button greyed and the
            // flag down.
            f.c().command[4]->click();
            innerDone = true;
        } else if (stop) {
            f.c().command[6]->click();
        }
    };
    f.c().command[4]->click();
    QVERIFY(innerDone);
    QCOMPARE(waitingPumps, 5);
    QVERIFY(nextStayedDisabled);
    QCOMPARE(shownWhileWaiting, QString(" 40.0")); // the inner run went all the way
    // The reset ended the outer pause and, its counter at 5, the outer loop.
    QCOMPARE(f.state().stepY, 4);
    // The reset writes 0.0 without the leading space that a run's own labels carry, so this text
    // tells the two apart.
    QCOMPARE(f.c().text1->text(), QString("0.0"));
    QVERIFY(!f.c().command[6]->isEnabled());
    QVERIFY(!f.pump.exhausted());
}

void TestRuns::speedBoxSetsTheWaitOfEveryStep_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("msPerStep");
    QTest::newRow("the initial 20") << "20" << 20;
    QTest::newRow("01 from the list") << "01" << 1;
    QTest::newRow("2.5 rounds down to even") << "2.5" << 2;
    QTest::newRow("3.5 rounds up to even") << "3.5" << 4;
    // Text without a number counts as 0, and a negative number has the same effect: the steps
    // follow each other without a wait.
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-5" << 0;
}

void TestRuns::speedBoxSetsTheWaitOfEveryStep()
{
    QFETCH(QString, speed);
    QFETCH(int, msPerStep);
    FormFixture f;
    f.c().combo1->setEditText(speed);
    QList<int> steps;
    QList<std::int64_t> times;
    f.pump.onPump = [&](int) {
        steps << f.state().stepY;
        times << f.clock.nowNs();
    };
    const std::int64_t start = f.clock.nowNs();
    f.c().command[1]->click();
    QCOMPARE(f.c().text1->text(), QString(" 40.0"));
    QCOMPARE(f.clock.nowNs() - start, 401 * std::int64_t(msPerStep) * 1'000'000);
    // A wait of zero or less returns without pumping, so steps and times stay empty and the checks
    // below have nothing to read.
    if (msPerStep <= 0) {
        QCOMPARE(f.pump.pumps(), 0);
        return;
    }
    // Every step's wait pumped, once, and the clock only moved forward.
    QList<int> expected;
    for (int s = 600; s >= 200; --s) {
        expected << s;
    }
    QCOMPARE(steps, expected);
    QCOMPARE(times.first(), start);
    for (qsizetype i = 1; i < times.size(); ++i) {
        QCOMPARE(times[i] - times[i - 1], std::int64_t(msPerStep) * 1'000'000);
    }
}

void TestRuns::hugeSpeedIsClampedAndTheWaitStaysLive_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("初期画面") << "reset";
    QTest::newRow("終了") << "end";
    QTest::newRow("closing the window") << "close";
}

void TestRuns::hugeSpeedIsClampedAndTheWaitStaysLive()
{
    QFETCH(QString, action);
    const bool byEnd = action != "reset";
    FormFixture f;
    f.c().combo1->setEditText("99999999999");
    f.pump.onPump = [&](int) {
        if (action == "reset") {
            f.c().command[3]->click();
        } else if (action == "end") {
            f.c().end->click();
        } else {
            f.form->window().close();
        }
    };
    const std::int64_t start = f.clock.nowNs();
    f.c().command[1]->click();
    // The speed is cut to the largest signed 32-bit value, 2,147,483,647 ms or about 24.8 days.
    // The scripted pump sleeps the full wait even after the reset or the ending, so the virtual
    // clock shows its whole length.
    QCOMPARE(f.clock.nowNs() - start,
             std::int64_t(std::numeric_limits<std::int32_t>::max()) * 1'000'000);
    // The first step was the only one.
    QCOMPARE(f.pump.pumps(), 1);
    QCOMPARE(f.form->window().isEnded(), byEnd);
    if (byEnd) {
        // An ended window stops the run before it counts down; a reset leaves 5, and the loop
        // takes one more off before it ends.
        QCOMPARE(f.state().stepY, 600);
    } else {
        QCOMPARE(f.state().stepY, 4);
        QCOMPARE(f.c().text1->text(), QString("0.0"));
        QCOMPARE(f.c().shape1[0]->top(), 600.0f);
    }
}

void TestRuns::speedChangeTakesEffectAtTheNextStep()
{
    FormFixture f;
    QList<std::int64_t> times;
    f.pump.onPump = [&](int pump) {
        times << f.clock.nowNs();
        if (pump == 3) {
            // Pump 3 is the start of the third step's wait, whose length is already fixed; the new
            // speed counts from the fourth step on.
            f.c().combo1->setEditText("05");
        }
    };
    f.c().command[1]->click();
    QCOMPARE(times.size(), 401);
    QCOMPARE(times[2] - times[1], 20'000'000);
    QCOMPARE(times[3] - times[2], 20'000'000); // the wait under way keeps its length
    QCOMPARE(times[4] - times[3], 5'000'000);
    // From index 3 to index 400 there are 397 waits of 5 ms, 1,985 ms in all.
    QCOMPARE(times.last() - times[3], 397 * 5'000'000LL);
}

QTEST_MAIN(TestRuns)
#include "tst_runs.moc"
