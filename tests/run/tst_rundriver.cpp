// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/rundriver.h"
#include "tests/fake/scriptedpump.h"
#include "tests/fake/virtualclock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// The run driver on its own: a small host that records what a run shows, a virtual clock and a
// scripted pump that acts from inside the run's waits. Neither links Qt: the test needs no display.

namespace
{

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
        if (clock != nullptr) {
            clock->advanceNs(workNs);
        }
    }
    std::string delayText() const override { return delay; }
    void setNextEnabled(bool enabled) override { nextEnabled = enabled; }
    // Each moment as a word and the step it tells of, with Q's mark when both walk.
    void tell(const RunNews &news) override
    {
        static const char *const kWords[] = {"start", "stop", "arrival", "end"};
        told.push_back(std::string(kWords[news.moment]) + ' ' + std::to_string(news.stepY) +
                       (news.twoWalkers ? " PQ" : "") + (news.manual ? " manual" : ""));
    }
    bool isEnded() const override { return ended; }

    std::vector<Shown> shown;
    std::vector<std::string> told;
    std::string delay = "0";
    bool nextEnabled = false;
    bool ended = false;
    int resets = 0;
    RunDriver *driver = nullptr;
    // What drawing a step costs on the clock.
    VirtualClock *clock = nullptr;
    std::int64_t workNs = 0;

private:
    RunState &state_;
};

// A driver with its host, clock and pump.
struct Bench {
    RunState state;
    FakeHost host{state};
    VirtualClock clock;
    ScriptedPump pump{clock};
    RunDriver driver{host, state, clock, pump};

    Bench()
    {
        host.driver = &driver;
        host.clock = &clock;
        pump.onExhausted = [this] { host.ended = true; };
    }
};

using Run = void (RunDriver::*)();

// A row's name as GoogleTest prints it.
template <typename Row> std::string rowName(const testing::TestParamInfo<Row> &info)
{
    return info.param.name;
}

struct StepsRow {
    const char *name;
    Run run;
    bool twoWalkers;
    int endStepY;
};

class EveryRunShowsItsStepsInOrder : public testing::TestWithParam<StepsRow>
{
};

TEST_P(EveryRunShowsItsStepsInOrder, fromTheResetToItsEnd)
{
    const StepsRow &row = GetParam();
    Bench b;
    b.pump.onPump = [&](int) { b.driver.next(); };
    (b.driver.*row.run)();

    EXPECT_EQ(b.host.resets, 1);
    EXPECT_EQ(int(b.state.stepY), row.endStepY);
    EXPECT_FALSE(b.host.nextEnabled);
    const int phaseOne = walk::kStartStep - walk::kPArrivalStep + 1;
    const int phaseTwo = row.twoWalkers ? walk::kPArrivalStep - walk::kQLastStep + 1 : 0;
    ASSERT_EQ(int(b.host.shown.size()), phaseOne + phaseTwo);
    for (std::size_t i = 0; i < b.host.shown.size(); ++i) {
        SCOPED_TRACE(i);
        const Shown &s = b.host.shown[i];
        const bool second = int(i) >= phaseOne;
        // Phase two starts again at P's arrival step, so 40.0 shows twice.
        const int stepY =
            second ? walk::kPArrivalStep - (int(i) - phaseOne) : walk::kStartStep - int(i);
        const walk::StepForm form = !row.twoWalkers ? walk::StepForm::OneWalker
                                    : second        ? walk::StepForm::TwoWalkerPhase2
                                                    : walk::StepForm::TwoWalkerPhase1;
        ASSERT_EQ(s.stepY, stepY);
        ASSERT_EQ(s.label, walk::minutesLabel(stepY));
        ASSERT_TRUE(s.form == form);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , EveryRunShowsItsStepsInOrder,
    testing::Values(StepsRow{"automaticP", &RunDriver::runAutomaticP, false, 199},
                    StepsRow{"automaticPAndQ", &RunDriver::runAutomaticPQ, true, 66},
                    StepsRow{"manualP", &RunDriver::runManualP, false, 199},
                    StepsRow{"manualPAndQ", &RunDriver::runManualPQ, true, 66}),
    rowName<StepsRow>);

struct StopsRow {
    const char *name;
    Run run;
    std::vector<std::string> stops;
};

class ManualRunsStopEveryFiveMinutesButNotAtTheirEnd : public testing::TestWithParam<StopsRow>
{
};

TEST_P(ManualRunsStopEveryFiveMinutesButNotAtTheirEnd, withNextEnabled)
{
    const StopsRow &row = GetParam();
    Bench b; // no delay: every pump is a pause
    std::vector<std::string> seen;
    b.pump.onPump = [&](int) {
        // At 0.0 the flag of the run's own reset still stands: that pause ends at once.
        if (b.state.nextFlag == 0) {
            seen.push_back(b.host.shown.back().label + (b.host.nextEnabled ? "" : " (次 greyed)"));
            b.driver.next();
        }
    };
    (b.driver.*row.run)();
    EXPECT_EQ(seen, row.stops);
}

const std::vector<std::string> kStopsOfP = {" 5.0",  " 10.0", " 15.0", " 20.0",
                                            " 25.0", " 30.0", " 35.0"};

std::vector<std::string> stopsOfPAndQ()
{
    std::vector<std::string> stops = kStopsOfP;
    stops.insert(stops.end(), {" 40.0", " 45.0", " 50.0"});
    return stops;
}

INSTANTIATE_TEST_SUITE_P(, ManualRunsStopEveryFiveMinutesButNotAtTheirEnd,
                         testing::Values(StopsRow{"manualP", &RunDriver::runManualP, kStopsOfP},
                                         StopsRow{"manualPAndQ", &RunDriver::runManualPQ,
                                                  stopsOfPAndQ()},
                                         StopsRow{"automaticP", &RunDriver::runAutomaticP, {}}),
                         rowName<StopsRow>);

struct NewsRow {
    const char *name;
    Run run;
    std::vector<std::string> told;
};

class EveryRunTellsItsStartStopsArrivalAndEnd : public testing::TestWithParam<NewsRow>
{
};

TEST_P(EveryRunTellsItsStartStopsArrivalAndEnd, andNoStepBetween)
{
    const NewsRow &row = GetParam();
    Bench b;
    b.pump.onPump = [&](int) { b.driver.next(); };
    (b.driver.*row.run)();
    EXPECT_EQ(b.host.told, row.told);
}

// A manual run stops where it shows 5.0 to 35.0 minutes, and with Q after P's arrival at 40.0
// to 50.0 too.
std::vector<std::string> manualNews(bool twoWalkers)
{
    const std::string mark = twoWalkers ? " PQ manual" : " manual";
    std::vector<std::string> told = {"start 600" + mark};
    for (int stepY = 550; stepY >= (twoWalkers ? 100 : 250); stepY -= 50) {
        if (twoWalkers && stepY == 200) {
            told.push_back("arrival 200" + mark);
        }
        told.push_back("stop " + std::to_string(stepY) + mark);
    }
    told.push_back(twoWalkers ? "end 67" + mark : "end 200" + mark);
    return told;
}

INSTANTIATE_TEST_SUITE_P(
    , EveryRunTellsItsStartStopsArrivalAndEnd,
    testing::Values(NewsRow{"automaticP", &RunDriver::runAutomaticP, {"start 600", "end 200"}},
                    NewsRow{"automaticPAndQ",
                            &RunDriver::runAutomaticPQ,
                            {"start 600 PQ", "arrival 200 PQ", "end 67 PQ"}},
                    NewsRow{"manualP", &RunDriver::runManualP, manualNews(false)},
                    NewsRow{"manualPAndQ", &RunDriver::runManualPQ, manualNews(true)}),
    rowName<NewsRow>);

struct SpeedRow {
    const char *name;
    std::string speed;
    std::int64_t msPerStep;
};

class EachStepWaitsTheSpeedBoxMilliseconds : public testing::TestWithParam<SpeedRow>
{
};

TEST_P(EachStepWaitsTheSpeedBoxMilliseconds, onTheClock)
{
    const SpeedRow &row = GetParam();
    Bench b;
    b.host.delay = row.speed;
    const std::int64_t start = b.clock.nowNs();
    b.driver.runAutomaticP();
    EXPECT_EQ(b.clock.nowNs() - start, 401 * row.msPerStep * 1'000'000);
}

INSTANTIATE_TEST_SUITE_P(, EachStepWaitsTheSpeedBoxMilliseconds,
                         testing::Values(SpeedRow{"twenty", "20", 20},
                                         SpeedRow{"halfRoundsToEven", "2.5", 2},
                                         SpeedRow{"notANumber", "速い", 0},
                                         SpeedRow{"negative", "-3", 0}),
                         rowName<SpeedRow>);

struct EndedRow {
    const char *name;
    Run run;
    std::string delay;
};

class AnEndedWindowStopsTheRunAtOnce : public testing::TestWithParam<EndedRow>
{
};

TEST_P(AnEndedWindowStopsTheRunAtOnce, drawingNothingMore)
{
    const EndedRow &row = GetParam();
    Bench b;
    b.host.delay = row.delay;
    std::size_t shownAtEnd = 0;
    b.pump.onPump = [&](int pump) {
        if (pump == 3) {
            b.host.ended = true;
            shownAtEnd = b.host.shown.size();
        }
    };
    (b.driver.*row.run)();
    EXPECT_EQ(b.pump.pumps(), 3);
    EXPECT_GT(shownAtEnd, 0U);
    EXPECT_EQ(b.host.shown.size(), shownAtEnd);
}

INSTANTIATE_TEST_SUITE_P(, AnEndedWindowStopsTheRunAtOnce,
                         testing::Values(EndedRow{"inADelay", &RunDriver::runAutomaticPQ, "20"},
                                         EndedRow{"inAPause", &RunDriver::runManualPQ, "0"}),
                         rowName<EndedRow>);

// What happens to a run at 20 ms a step, and when it ends: step k is due at the run's start plus
// the delays of the steps before it.
struct ScheduleRow {
    const char *name;
    Run run = &RunDriver::runAutomaticP;
    std::int64_t lateNs = 0;  // every sleep wakes this long after its deadline
    std::int64_t workNs = 0;  // every step costs this long to draw
    std::int64_t grainNs = 0; // the pump's timers round every sleep to this grain
    // In the wait of step 100: the clock moves on, then the speed box may get a new delay.
    std::int64_t hitchMs = 0;
    std::string newDelay = "";
    std::int64_t pauseMs = 0; // each stop of a manual run lasts this long before 次
    double totalMs = 0;
};

class ARunKeepsItsSchedule : public testing::TestWithParam<ScheduleRow>
{
};

TEST_P(ARunKeepsItsSchedule, lateWakesAndWorkNeverAddUp)
{
    const ScheduleRow &row = GetParam();
    Bench b;
    b.host.delay = "20";
    b.host.workNs = row.workNs;
    b.pump.lateNs = row.lateNs;
    b.pump.grainNs = row.grainNs;
    std::set<int> pumpedSteps;
    b.pump.onPump = [&](int pump) {
        pumpedSteps.insert(b.state.stepY);
        if (b.pump.waitsWithoutDeadline() && b.state.nextFlag == 0) {
            b.clock.advanceNs(row.pauseMs * 1'000'000);
            b.driver.next();
            b.pump.wakeUp();
        } else if (pump == 100) {
            b.clock.advanceNs(row.hitchMs * 1'000'000);
            if (!row.newDelay.empty()) {
                b.host.delay = row.newDelay;
                b.pump.wakeUp();
            }
        }
    };
    const std::int64_t start = b.clock.nowNs();
    (b.driver.*row.run)();
    EXPECT_EQ(b.clock.nowNs() - start, std::int64_t(row.totalMs * 1e6));
    EXPECT_EQ(int(b.host.shown.size()), 401);
    // Every step handled the window's events, however late it was.
    EXPECT_EQ(pumpedSteps.size(), 401U);
}

INSTANTIATE_TEST_SUITE_P(
    , ARunKeepsItsSchedule,
    testing::Values(
        // Only the last wake's lateness shows.
        ScheduleRow{.name = "lateWakesDoNotAddUp", .lateNs = 700'000, .totalMs = 401 * 20 + 0.7},
        ScheduleRow{
            .name = "aStepsOwnWorkIsPartOfItsDelay", .workNs = 3'000'000, .totalMs = 401 * 20},
        // A browser's whole-millisecond timers: the 19.4 ms left after the work sleep 19 and
        // wake 0.4 ms early, on time as far as the schedule goes; the 19.7 ms left sleep 20.
        ScheduleRow{.name = "aCoarseTimerEarlyByLessThanHalfItsGrainIsOnTime",
                    .workNs = 600'000,
                    .grainNs = 1'000'000,
                    .totalMs = 401 * 20 - 0.4},
        ScheduleRow{.name = "aCoarseTimerLateByLessThanHalfItsGrainIsTakenBack",
                    .workNs = 300'000,
                    .grainNs = 1'000'000,
                    .totalMs = 401 * 20 + 0.3},
        ScheduleRow{.name = "aHitchShorterThanAStepIsMadeUp", .hitchMs = 30, .totalMs = 401 * 20},
        // Step 100 ends with the stall, 480 ms behind; from there every step waits its delay.
        ScheduleRow{.name = "aStallStartsTheScheduleAgainFromNow",
                    .hitchMs = 500,
                    .totalMs = 99 * 20 + 500 + 301 * 20},
        // Drawing takes 25 ms: steps end 5, 10, 15, 20 ms behind their times, the fifth 25 ms
        // behind, more than a step, starts again from its end and waits a whole delay; five steps
        // then take 145 ms, and the last, the first of a new five, 25.
        ScheduleRow{.name = "aSlowMachineFallsBackInsteadOfRacing",
                    .workNs = 25'000'000,
                    .totalMs = 80 * 145 + 25},
        // From step 100 on, as if 05 had been chosen before it began.
        ScheduleRow{.name = "aNewSpeedTwelveMsIntoAStepGovernsItsEnd",
                    .hitchMs = 12,
                    .newDelay = "05",
                    .totalMs = 99 * 20 + 302 * 5},
        ScheduleRow{.name = "aNewSpeedTwoMsIntoAStepGovernsItsEnd",
                    .hitchMs = 2,
                    .newDelay = "05",
                    .totalMs = 99 * 20 + 302 * 5},
        ScheduleRow{.name = "aLongerSpeedLengthensTheStepUnderWay",
                    .hitchMs = 2,
                    .newDelay = "40",
                    .totalMs = 99 * 20 + 302 * 40},
        // After 次 the next step waits its whole delay, however short the stop: seven stops.
        ScheduleRow{.name = "aShortStopThenNext",
                    .run = &RunDriver::runManualP,
                    .pauseMs = 10,
                    .totalMs = 401 * 20 + 7 * 10},
        ScheduleRow{.name = "aLongStopThenNext",
                    .run = &RunDriver::runManualP,
                    .pauseMs = 1000,
                    .totalMs = 401 * 20 + 7 * 1000}),
    rowName<ScheduleRow>);

enum class Action { Reset, EndRuns, NewRun };

struct EndingRow {
    const char *name;
    Run run;
    std::string delay;
    Action action;
    int shownSteps;
    int stepY;
    int nextFlag;
};

class AResetOrANewRunEndsTheRunInProgress : public testing::TestWithParam<EndingRow>
{
};

TEST_P(AResetOrANewRunEndsTheRunInProgress, leavingTheStateToWhatEndedIt)
{
    const EndingRow &row = GetParam();
    Bench b;
    b.host.delay = row.delay;
    const int actAt = row.delay == "0" ? 3 : 50;
    b.pump.onPump = [&](int pump) {
        if (pump != actAt) {
            return;
        }
        switch (row.action) {
        case Action::Reset:
            b.host.reset();
            break;
        case Action::EndRuns:
            b.driver.endRuns();
            break;
        case Action::NewRun:
            b.driver.runAutomaticP();
            break;
        }
    };
    (b.driver.*row.run)();
    EXPECT_EQ(int(b.host.shown.size()), row.shownSteps);
    EXPECT_EQ(int(b.state.stepY), row.stepY);
    EXPECT_EQ(int(b.state.nextFlag), row.nextFlag);
    EXPECT_FALSE(b.pump.exhausted());
    // Only a run that walks to its end tells the end: the new one, never the one it ended.
    const auto ends = std::count_if(b.host.told.begin(), b.host.told.end(),
                                    [](const std::string &t) { return t.starts_with("end"); });
    EXPECT_EQ(ends, row.action == Action::NewRun ? 1 : 0);
}

// Pump 50 is the wait of the 50th step; with no delay, pump 3 is the pause at 5.0. A new run goes
// all the way; the one it interrupted neither counts on nor clears the flag.
INSTANTIATE_TEST_SUITE_P(, AResetOrANewRunEndsTheRunInProgress,
                         testing::Values(EndingRow{"aResetInADelay", &RunDriver::runAutomaticPQ,
                                                   "20", Action::Reset, 50, 5, 1},
                                         EndingRow{"aResetInAPause", &RunDriver::runManualPQ, "0",
                                                   Action::Reset, 51, 5, 1},
                                         EndingRow{"endRunsAloneInAPause", &RunDriver::runManualP,
                                                   "0", Action::EndRuns, 51, 550, 0},
                                         EndingRow{"aNewRunInADelay", &RunDriver::runAutomaticPQ,
                                                   "20", Action::NewRun, 50 + 401, 199, 1},
                                         EndingRow{"aNewRunInAPause", &RunDriver::runManualP, "0",
                                                   Action::NewRun, 51 + 401, 199, 1}),
                         rowName<EndingRow>);

} // namespace
