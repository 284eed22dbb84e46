// SPDX-License-Identifier: GPL-3.0-or-later
#include "rundriver.h"

#include "runtime/eventpump.h"
#include "sim/walkmodel.h"

RunDriver::RunDriver(RunHost &host, RunState &state, runtime::Clock &clock,
                     runtime::EventPump &pump)
    : host_(host), state_(state), pump_(pump), wait_(clock, pump)
{
}

void RunDriver::run(bool twoWalkers, bool manual)
{
    host_.reset();
    // Taken after the reset, which ends the runs before this one.
    const std::uint64_t mine = ++generation_;
    const Stopped stopped = [this, mine] { return generation_ != mine || host_.isEnded(); };
    host_.tell({RunNews::Start, walk::kStartStep, twoWalkers, manual});
    // The run's schedule counts from here, its first step included.
    wait_.restart();
    if (!phaseOne(twoWalkers, manual, stopped)) {
        return;
    }
    if (twoWalkers && !phaseTwo(manual, stopped)) {
        return;
    }
    if (manual) {
        host_.setNextEnabled(false);
    }
    host_.tell(
        {RunNews::End, twoWalkers ? walk::kQLastStep : walk::kPArrivalStep, twoWalkers, manual});
}

bool RunDriver::phaseOne(bool twoWalkers, bool manual, const Stopped &stopped)
{
    const walk::StepForm form =
        twoWalkers ? walk::StepForm::TwoWalkerPhase1 : walk::StepForm::OneWalker;
    return countDown(walk::kStartStep, walk::kPArrivalStep, [&] {
        const std::string label = walk::minutesLabel(state_.stepY);
        host_.showStep(form, label);
        // Told as P is seen to arrive; alone, P's arrival is the end of the walk.
        if (twoWalkers && state_.stepY == walk::kPArrivalStep) {
            host_.tell({RunNews::PArrival, walk::kPArrivalStep, twoWalkers, manual});
        }
        return delayAndPause(label, twoWalkers, manual, walk::kPArrivalMinutes, stopped);
    });
}

bool RunDriver::phaseTwo(bool manual, const Stopped &stopped)
{
    return countDown(walk::kPArrivalStep, walk::kQLastStep, [&] {
        const std::string label = walk::minutesLabel(state_.stepY);
        host_.showStep(walk::StepForm::TwoWalkerPhase2, label);
        return delayAndPause(label, true, manual, walk::kQLastMinutes, stopped);
    });
}

bool RunDriver::countDown(int from, int to, const std::function<bool()> &body)
{
    state_.stepY = walk::StepY(from);
    do {
        if (!body()) {
            return false;
        }
        // Advanced from whatever stepY holds now: a handler nested in the wait may have moved it.
        state_.stepY = walk::StepY(state_.stepY - 1);
    } while (state_.stepY >= to);
    return true;
}

bool RunDriver::delayAndPause(const std::string &label, bool twoWalkers, bool manual,
                              double endValue, const Stopped &stopped)
{
    // Read whenever the wait wakes: a new speed governs the step that is waiting.
    wait_.WaitMs([this] { return walk::delayFromText(host_.delayText()); }, stopped);
    if (stopped()) {
        return false;
    }
    // The held label decides, not Text1, which a nested handler or the user may have changed.
    if (!manual || !walk::isPausePoint(walk::TextToNumber(label), endValue)) {
        return true;
    }
    host_.setNextEnabled(true);
    // Only a stop is told: with the flag of the run's own reset, or a "次" pressed ahead, the run
    // goes on at once.
    if (state_.nextFlag == 0) {
        host_.tell({RunNews::Stop, state_.stepY, twoWalkers, manual});
    }
    pump_.doEvents();
    while (state_.nextFlag == 0 && !stopped()) {
        pump_.waitForEvents(runtime::EventPump::kForever);
    }
    if (stopped()) {
        return false;
    }
    state_.nextFlag = 0;
    // However long the run stood, the next step waits its whole delay from here.
    wait_.restart();
    return true;
}
