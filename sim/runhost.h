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
    // Once the window has ended, a run draws nothing more and returns.
    virtual bool isEnded() const = 0;
};
