// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/walkmodel.h"

#include <cstdint>
#include <string>

// The window's variables that the runs share with it: the step counter, which the grid drawing
// and the toggles use too, and the resume flag that "次" and the reset set.
struct RunState {
    walk::StepY stepY = 0;
    std::int16_t nextFlag = 0;
};

// The moments of a run that a pupil who cannot see the screen is told of, each with the step the
// screen shows then: the start, each stop of a manual run, P's arrival while Q walks on, and the
// end of the walk. A run ended early by a reset or a newer run has no end.
struct RunNews {
    enum Moment { Start, Stop, PArrival, End };
    Moment moment = Start;
    int stepY = 0;
    bool twoWalkers = false;
    bool manual = false;
};

// What a run asks of the window it runs in.
class RunHost
{
public:
    virtual ~RunHost() = default;

    // The reset of "初期画面", every run's first step. Every reset of the window, whoever asks
    // for it, ends the runs in progress (RunDriver::endRuns).
    virtual void reset() = 0;
    // Shows the step that stepY stands at: the markers, the minutes label and the overlays.
    virtual void showStep(walk::StepForm form, const std::string &label) = 0;
    // The speed box's text as last completed, read when a step's wait begins and whenever it
    // wakes.
    virtual std::string delayText() const = 0;
    // Enables or greys out "次".
    virtual void setNextEnabled(bool enabled) = 0;
    // Tells what the run has come to; never each step.
    virtual void tell(const RunNews &news) = 0;
    // Once the window has ended, a run draws nothing more and returns.
    virtual bool isEnded() const = 0;
};
