/*
 * Plays a walk as blocking loops: run() resets the window, then each phase counts stepY down,
 * showing a step and waiting before the next. stepY and nextFlag are shared with the window, whose
 * handlers run inside the waits and may change either. Once the window has ended, false passes
 * from delayAndPause() up through countDown() and the phase, and run() returns.
 */
#include "rundriver.h"

#include "sim/walkmodel.h"
#include "ui/eventpump.h"

RunDriver::RunDriver(RunHost &host, RunState &state, ui::Clock &clock, ui::EventPump &pump)
    : host_(host), state_(state), pump_(pump), wait_(clock, pump)
{
}

void RunDriver::run(bool twoWalkers, bool manual)
{
    host_.reset();
    if (!phaseOne(twoWalkers, manual)) {
        return;
    }
    if (twoWalkers && !phaseTwo(manual)) {
        return;
    }
    if (manual) {
        host_.setNextEnabled(false);
    }
}

bool RunDriver::phaseOne(bool twoWalkers, bool manual)
{
    const walk::StepForm form =
        twoWalkers ? walk::StepForm::TwoWalkerPhase1 : walk::StepForm::OneWalker;
    return countDown(walk::kStartStep, walk::kPArrivalStep, [&] {
        const std::string label = walk::minutesLabel(state_.stepY);
        host_.showStep(form, label);
        return delayAndPause(label, manual, walk::kPArrivalMinutes);
    });
}

bool RunDriver::phaseTwo(bool manual)
{
    // Begins at step 200 again, which phase one has just shown in its own form. A manual run
    // pauses at 40.0 here, because the end value is now 53.3; phase one went through 40.0 as its
    // end value.
    return countDown(walk::kPArrivalStep, walk::kQLastStep, [&] {
        const std::string label = walk::minutesLabel(state_.stepY);
        host_.showStep(walk::StepForm::TwoWalkerPhase2, label);
        return delayAndPause(label, manual, walk::kQLastMinutes);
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

bool RunDriver::delayAndPause(const std::string &label, bool manual, double endValue)
{
    const auto ended = [this] { return host_.isEnded(); };
    wait_.WaitMs(walk::delayFromText(host_.delayText()), ended);
    if (ended()) {
        return false;
    }
    // The held label decides, not Text1, which a nested handler or the user may have changed.
    if (!manual || !walk::isPausePoint(walk::TextToNumber(label), endValue)) {
        return true;
    }
    host_.setNextEnabled(true);
    // Events already queued are handled before the flag is tested, so a click on "次" among them
    // counts.
    pump_.doEvents();
    while (state_.nextFlag == 0 && !ended()) {
        pump_.waitForEvents(ui::EventPump::kForever);
    }
    // Used up here, or the next pause would be skipped.
    state_.nextFlag = 0;
    return !ended();
}
