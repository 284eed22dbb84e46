#pragma once

#include "sim/runhost.h"
#include "ui/pacedwait.h"

#include <functional>
#include <string>

namespace ui
{
class Clock;
class EventPump;
} // namespace ui

// The four runs, "次" and the paced wait between steps. A run is a counting loop on stepY inside
// a Click handler; it hands control back to the window only while it waits or pauses, so every
// other handler, another run included, can run nested there.
class RunDriver
{
public:
    RunDriver(RunHost &host, RunState &state, ui::Clock &clock, ui::EventPump &pump);

    void runAutomaticP() { run(false, false); }
    void runAutomaticPQ() { run(true, false); }
    void runManualP() { run(false, true); }
    void runManualPQ() { run(true, true); }
    // The Click of Command6 "次".
    void next() { state_.nextFlag = 1; }

private:
    void run(bool twoWalkers, bool manual);
    // Each returns false once the window has ended, so that no further step is drawn.
    bool phaseOne(bool twoWalkers, bool manual);
    bool phaseTwo(bool manual);
    bool countDown(int from, int to, const std::function<bool()> &body);
    bool delayAndPause(const std::string &label, bool manual, double endValue);

    RunHost &host_;
    RunState &state_;
    ui::EventPump &pump_;
    ui::PacedWait wait_;
};
