#pragma once

#include "tests/support/virtualclock.h"
#include "ui/eventpump.h"

#include <functional>

// An event pump that plays a script in place of the user: onPump runs at every pump with its
// number (1, 2, ...) and may click, type or drag, nesting handlers as real events would. A wait
// sleeps on the virtual clock until its deadline; a wait without one lasts a millisecond, and while
// its pump runs the script can tell that the window stands still until the user acts. When the
// budget of pumps runs out the script is stopped through onExhausted, so a hang shows up as a
// failure instead of a test that never ends.
class ScriptedPump : public ui::EventPump
{
public:
    explicit ScriptedPump(VirtualClock &clock) : clock_(clock) {}

    std::function<void(int pump)> onPump;
    std::function<void()> onExhausted;
    int budget = 1'000'000;

    int pumps() const { return pumps_; }
    bool exhausted() const { return exhausted_; }
    // True during a pump of a wait without a deadline, such as a manual run's pause.
    bool waitsWithoutDeadline() const { return withoutDeadline_; }

    void doEvents() override
    {
        ++pumps_;
        if (pumps_ > budget) {
            if (!exhausted_ && onExhausted) {
                exhausted_ = true;
                onExhausted();
            }
            return;
        }
        if (onPump) {
            onPump(pumps_);
        }
    }

    void waitForEvents(std::int64_t timeoutNs) override
    {
        const bool noDeadline = timeoutNs == kForever;
        const std::int64_t deadline = clock_.nowNs() + (noDeadline ? 1'000'000 : timeoutNs);
        const bool outer = withoutDeadline_;
        withoutDeadline_ = noDeadline;
        doEvents();
        withoutDeadline_ = outer;
        if (clock_.nowNs() < deadline) {
            clock_.advanceNs(deadline - clock_.nowNs());
        }
    }

private:
    VirtualClock &clock_;
    int pumps_ = 0;
    bool exhausted_ = false;
    bool withoutDeadline_ = false;
};
