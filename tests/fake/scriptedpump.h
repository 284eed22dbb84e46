// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/eventpump.h"
#include "tests/fake/virtualclock.h"

#include <functional>

// An event pump that plays a script in place of the user: onPump runs at every pump with its
// number (1, 2, ...) and may click, type or drag, nesting handlers as real events would. A wait
// sleeps on the virtual clock until its deadline; a wait without one lasts a millisecond, and while
// its pump runs the script can tell that the window stands still until the user acts. When the
// budget of pumps runs out the script is stopped through onExhausted, so a hang shows up as a
// failure instead of a test that never ends.
class ScriptedPump : public runtime::EventPump
{
public:
    explicit ScriptedPump(VirtualClock &clock) : clock_(clock) {}

    std::function<void(int pump)> onPump;
    std::function<void()> onExhausted;
    int budget = 1'000'000;
    // How long after its deadline a wait that sleeps to it wakes, as a real timer wakes late.
    std::int64_t lateNs = 0;
    // Timers of this grain: a sleep lasts its timeout rounded to the nearest whole grain.
    std::int64_t grainNs = 0;

    int pumps() const { return pumps_; }
    bool exhausted() const { return exhausted_; }
    // True during a pump of a wait without a deadline, such as a manual run's pause.
    bool waitsWithoutDeadline() const { return withoutDeadline_; }
    // Called by the script when what it played would wake a real sleep (a key, a click): the
    // wait of this pump then returns at once instead of sleeping on to its deadline.
    void wakeUp() { woken_ = true; }

    void doEvents() override { pump(false); }
    std::int64_t timerGrainNs() const override { return grainNs; }

    void waitForEvents(std::int64_t timeoutNs) override
    {
        const bool noDeadline = timeoutNs == kForever;
        const std::int64_t sleepNs =
            grainNs > 0 ? (timeoutNs + grainNs / 2) / grainNs * grainNs : timeoutNs;
        const std::int64_t deadline = clock_.nowNs() + (noDeadline ? 1'000'000 : sleepNs);
        const bool outerWoken = woken_;
        woken_ = false;
        pump(noDeadline);
        const bool woken = woken_;
        woken_ = outerWoken;
        if (!woken && clock_.nowNs() < deadline) {
            clock_.advanceNs(deadline - clock_.nowNs() + (noDeadline ? 0 : lateNs));
        }
    }

private:
    VirtualClock &clock_;
    int pumps_ = 0;
    bool exhausted_ = false;
    bool withoutDeadline_ = false;
    bool woken_ = false;

    // A pump of its own, also when it is nested in the pump of a wait without a deadline.
    void pump(bool withoutDeadline)
    {
        const bool outer = withoutDeadline_;
        withoutDeadline_ = withoutDeadline;
        ++pumps_;
        if (pumps_ > budget) {
            if (!exhausted_ && onExhausted) {
                exhausted_ = true;
                onExhausted();
            }
        } else if (onPump) {
            onPump(pumps_);
        }
        withoutDeadline_ = outer;
    }
};
