/*
 * Checks RunDriver without a window: each test builds a Bench, sets the pump's script or the delay
 * and starts a run through RunDriver's own methods. The run calls back into FakeHost, which
 * records the steps shown, and its waits reach the script through ScriptedPump, so the script acts
 * in the middle of a run, on the same call stack. RunState is shared by driver, host and test; its
 * counter falls from 600 while the label's minutes rise. Time is virtual, so lengths can be
 * compared exactly.
 */
#include "sim/rundriver.h"
#include "tests/support/scriptedpump.h"
#include "tests/support/virtualclock.h"

#include <QtTest>

#include <vector>

// The run driver on its own: a small host that records what a run shows, a virtual clock and a
// scripted pump that acts from inside the run's waits.
class TestRunDriver : public QObject
{
    Q_OBJECT

private slots:
    void everyRunShowsItsStepsInOrder_data();
    void everyRunShowsItsStepsInOrder();
    void manualRunsStopEveryFiveMinutesButNotAtTheirEnd_data();
    void manualRunsStopEveryFiveMinutesButNotAtTheirEnd();
    void eachStepWaitsTheSpeedBoxMilliseconds_data();
    void eachStepWaitsTheSpeedBoxMilliseconds();
    void anEndedWindowStopsTheRunAtOnce_data();
    void anEndedWindowStopsTheRunAtOnce();
    void aResetOrANewRunEndsTheRunInProgress_data();
    void aResetOrANewRunEndsTheRunInProgress();
};

namespace
{

// stepY is the shared counter at the moment of showing, kept beside the label so that a test can
// check that the two agree: 550 belongs to 5.0.
struct Shown {
    walk::StepForm form;
    std::string label;
    int stepY;
};

class FakeHost : public RunHost
{
public:
    explicit FakeHost(RunState &state) : state_(state) {}

    // Like the window's reset: it ends the runs in progress, the grid drawing leaves the counter
    // at 5, the flag is set.
    void reset() override
    {
        // Ends the runs before counter and flag change, so that an interrupted run does not count
        // on from 5. The pointer is null until Bench has built the driver.
        if (driver != nullptr) {
            driver->endRuns();
        }
        ++resets;
        state_.stepY = 5;
        state_.nextFlag = 1;
    }
    void showStep(walk::StepForm form, const std::string &label) override
    {
        shown.push_back({form, label, state_.stepY});
    }
    std::string delayText() const override { return delay; }
    void setNextEnabled(bool enabled) override { nextEnabled = enabled; }
    bool isEnded() const override { return ended; }

    std::vector<Shown> shown;
    std::string delay = "0";
    bool nextEnabled = false;
    bool ended = false;
    int resets = 0;
    RunDriver *driver = nullptr;

private:
    RunState &state_;
};

// A driver with its host, clock and pump.
struct Bench {
    // Members are built in this order: the host needs the state, the pump needs the clock, and the
    // driver needs all four.
    RunState state;
    FakeHost host{state};
    VirtualClock clock;
    ScriptedPump pump{clock};
    RunDriver driver{host, state, clock, pump};

    Bench()
    {
        // Host and driver refer to each other, so the way back is set once both exist.
        host.driver = &driver;
        // A run that still pumps after the budget sees an ended window and returns, so a hang
        // becomes a failed check.
        pump.onExhausted = [this] { host.ended = true; };
    }
};

using Run = void (RunDriver::*)();

} // namespace

Q_DECLARE_METATYPE(Run)

void TestRunDriver::everyRunShowsItsStepsInOrder_data()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<bool>("twoWalkers");
    QTest::addColumn<int>("endStepY");
    // The counter ends one below the last step shown: P arrives at 200 and leaves 199, Q's last
    // step is 67 and leaves 66.
    QTest::newRow("automatic P") << &RunDriver::runAutomaticP << false << 199;
    QTest::newRow("automatic P and Q") << &RunDriver::runAutomaticPQ << true << 66;
    QTest::newRow("manual P") << &RunDriver::runManualP << false << 199;
    QTest::newRow("manual P and Q") << &RunDriver::runManualPQ << true << 66;
}

void TestRunDriver::everyRunShowsItsStepsInOrder()
{
    QFETCH(Run, run);
    QFETCH(bool, twoWalkers);
    QFETCH(int, endStepY);
    Bench b;
    // Released at every pump, a manual run's pauses cannot hold it; the host's delay of 0 makes no
    // pump of its own.
    b.pump.onPump = [&](int) { b.driver.next(); };
    (b.driver.*run)();

    QCOMPARE(b.host.resets, 1);
    QCOMPARE(int(b.state.stepY), endStepY);
    QCOMPARE(b.host.nextEnabled, false);
    // Both ends count: 600 down to 200 gives 401 steps, and 200 down to 67 gives 134 more, 535 for
    // two walkers.
    const int phaseOne = walk::kStartStep - walk::kPArrivalStep + 1;
    const int phaseTwo = twoWalkers ? walk::kPArrivalStep - walk::kQLastStep + 1 : 0;
    QCOMPARE(int(b.host.shown.size()), phaseOne + phaseTwo);
    for (std::size_t i = 0; i < b.host.shown.size(); ++i) {
        const Shown &s = b.host.shown[i];
        const bool second = int(i) >= phaseOne;
        // Phase two starts again at P's arrival step, so 40.0 shows twice.
        const int stepY =
            second ? walk::kPArrivalStep - (int(i) - phaseOne) : walk::kStartStep - int(i);
        const walk::StepForm form = !twoWalkers ? walk::StepForm::OneWalker
                                    : second    ? walk::StepForm::TwoWalkerPhase2
                                                : walk::StepForm::TwoWalkerPhase1;
        QCOMPARE(s.stepY, stepY);
        QCOMPARE(s.label, walk::minutesLabel(stepY));
        QVERIFY(s.form == form);
    }
}

void TestRunDriver::manualRunsStopEveryFiveMinutesButNotAtTheirEnd_data()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<QStringList>("stops");
    // 40.0 is missing for P alone because that run ends there; with Q walking on it is a stop like
    // the others.
    const QStringList p = {" 5.0", " 10.0", " 15.0", " 20.0", " 25.0", " 30.0", " 35.0"};
    QTest::newRow("manual P") << &RunDriver::runManualP << p;
    QTest::newRow("manual P and Q")
        << &RunDriver::runManualPQ << (p + QStringList{" 40.0", " 45.0", " 50.0"});
    QTest::newRow("automatic P") << &RunDriver::runAutomaticP << QStringList{};
}

void TestRunDriver::manualRunsStopEveryFiveMinutesButNotAtTheirEnd()
{
    QFETCH(Run, run);
    QFETCH(QStringList, stops);
    Bench b; // no delay: every pump is a pause
    QStringList seen;
    b.pump.onPump = [&](int) {
        // At 0.0 the flag of the run's own reset still stands: that pause ends at once.
        if (b.state.nextFlag == 0) {
            // A greyed button adds a suffix to the label, so the one list comparison checks the
            // button as well as the stops.
            seen << QString::fromStdString(b.host.shown.back().label) +
                        (b.host.nextEnabled ? "" : " (次 greyed)");
            b.driver.next();
        }
    };
    (b.driver.*run)();
    QCOMPARE(seen, stops);
}

void TestRunDriver::eachStepWaitsTheSpeedBoxMilliseconds_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<qint64>("msPerStep");
    QTest::newRow("20") << "20" << qint64(20);
    QTest::newRow("half rounds to even") << "2.5" << qint64(2);
    QTest::newRow("not a number") << "速い" << qint64(0);
    QTest::newRow("negative") << "-3" << qint64(0);
}

void TestRunDriver::eachStepWaitsTheSpeedBoxMilliseconds()
{
    QFETCH(QString, speed);
    QFETCH(qint64, msPerStep);
    Bench b;
    b.host.delay = speed.toStdString();
    const std::int64_t start = b.clock.nowNs();
    b.driver.runAutomaticP();
    // The step at 40.0 waits too, which makes 401 waits: at 20 ms the run lasts 8,020 ms of
    // virtual time.
    QCOMPARE(b.clock.nowNs() - start, 401 * msPerStep * 1'000'000);
}

void TestRunDriver::anEndedWindowStopsTheRunAtOnce_data()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<QString>("delay");
    QTest::newRow("in a delay") << &RunDriver::runAutomaticPQ << "20";
    QTest::newRow("in a pause") << &RunDriver::runManualPQ << "0";
}

void TestRunDriver::anEndedWindowStopsTheRunAtOnce()
{
    QFETCH(Run, run);
    QFETCH(QString, delay);
    Bench b;
    b.host.delay = delay.toStdString();
    std::size_t shownAtEnd = 0;
    // In the pause row nothing calls next(), so the pause at 5.0 is still pumping at pump 3.
    b.pump.onPump = [&](int pump) {
        if (pump == 3) {
            b.host.ended = true;
            shownAtEnd = b.host.shown.size();
        }
    };
    (b.driver.*run)();
    QCOMPARE(b.pump.pumps(), 3);
    QVERIFY(shownAtEnd > 0);
    QCOMPARE(b.host.shown.size(), shownAtEnd);
}

void TestRunDriver::aResetOrANewRunEndsTheRunInProgress_data()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("shownSteps");
    QTest::addColumn<int>("stepY");
    QTest::addColumn<int>("nextFlag");
    // Pump 50 is the wait of the 50th step; with no delay, pump 3 is the pause at 5.0.
    QTest::newRow("a reset in a delay") << &RunDriver::runAutomaticPQ << "20"
                                        << "reset" << 50 << 5 << 1;
    // One step more than in the delay rows: 600 down to 550 is 51 steps, and 550 shows 5.0.
    QTest::newRow("a reset in a pause") << &RunDriver::runManualPQ << "0"
                                        << "reset" << 51 << 5 << 1;
    // endRuns moves neither counter nor flag: they stay at the 550 of the pause and the 0 it was
    // waiting on.
    QTest::newRow("endRuns alone in a pause") << &RunDriver::runManualP << "0"
                                              << "endRuns" << 51 << 550 << 0;
    // The new run goes all the way; the one it interrupted neither counts on nor clears the flag.
    QTest::newRow("a new run in a delay") << &RunDriver::runAutomaticPQ << "20"
                                          << "run" << 50 + 401 << 199 << 1;
    QTest::newRow("a new run in a pause") << &RunDriver::runManualP << "0"
                                          << "run" << 51 + 401 << 199 << 1;
}

void TestRunDriver::aResetOrANewRunEndsTheRunInProgress()
{
    QFETCH(Run, run);
    QFETCH(QString, delay);
    QFETCH(QString, action);
    QFETCH(int, shownSteps);
    QFETCH(int, stepY);
    QFETCH(int, nextFlag);
    Bench b;
    b.host.delay = delay.toStdString();
    const int actAt = delay == "0" ? 3 : 50;
    b.pump.onPump = [&](int pump) {
        if (pump != actAt) {
            return;
        }
        if (action == "reset") {
            b.host.reset();
        } else if (action == "endRuns") {
            b.driver.endRuns();
        } else {
            // The new run finishes inside this call, before the old one gets control back. Any
            // pumps of its own are numbered past actAt and return early above, so it does not
            // start another.
            b.driver.runAutomaticP();
        }
    };
    (b.driver.*run)();
    QCOMPARE(int(b.host.shown.size()), shownSteps);
    QCOMPARE(int(b.state.stepY), stepY);
    QCOMPARE(int(b.state.nextFlag), nextFlag);
    // Running out of pumps would also end the run, so a stop reached that way must not pass.
    QVERIFY(!b.pump.exhausted());
}

QTEST_GUILESS_MAIN(TestRunDriver)
#include "tst_rundriver.moc"
