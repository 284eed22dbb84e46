// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/runhost.h"
#include "runtime/pacedwait.h"

#include <cstdint>
#include <functional>
#include <string>

namespace runtime
{
class Clock;
class EventPump;
} // namespace runtime

// The four runs, "次" and the paced wait between steps. A run is a counting loop on stepY inside
// a Click handler; it hands control back to the window only while it waits or pauses, so every
// other handler, another run included, can run nested there. Only the run started last is live:
// a reset or a new run ends the others, each at its next return from a wait or a pause.
class RunDriver
{
public:
    RunDriver(RunHost &host, RunState &state, runtime::Clock &clock, runtime::EventPump &pump);

    void runAutomaticP() { run(false, false); }
    void runAutomaticPQ() { run(true, false); }
    void runManualP() { run(false, true); }
    void runManualPQ() { run(true, true); }
    // The Click of Command6 "次".
    void next() { state_.nextFlag = 1; }
    // Ends every run in progress, for good: the window calls it whenever it resets.
    void endRuns() { ++generation_; }

private:
    using Stopped = std::function<bool()>;

    void run(bool twoWalkers, bool manual);
    // Each returns false once the run has been stopped (ended by a reset or a newer run, or the
    // window ended), so that it draws no further step and leaves the shared state alone.
    bool phaseOne(bool twoWalkers, bool manual, const Stopped &stopped);
    bool phaseTwo(bool manual, const Stopped &stopped);
    bool countDown(int from, int to, const std::function<bool()> &body);
    bool delayAndPause(const std::string &label, bool twoWalkers, bool manual, double endValue,
                       const Stopped &stopped);

    RunHost &host_;
    RunState &state_;
    runtime::EventPump &pump_;
    runtime::PacedWait wait_;
    // Which run is live: each run takes the next number when it starts, and endRuns() moves on.
    std::uint64_t generation_ = 0;
};
