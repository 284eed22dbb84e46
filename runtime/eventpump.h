// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace runtime
{

// How a long handler hands control back to the window; tests replace it with a scripted pump.
class EventPump
{
public:
    static constexpr std::int64_t kForever = -1;

    virtual ~EventPump() = default;
    // Runs the handlers of all pending events, nested in the caller, and returns.
    virtual void doEvents() = 0;
    // Sleeps until an event arrives or timeoutNs has passed (kForever: no limit), then runs the
    // pending handlers like doEvents(). It may return before either: callers wait on by the clock.
    virtual void waitForEvents(std::int64_t timeoutNs) = 0;
    // How finely the pump's timers wake: a timed wait may end up to half of it before its
    // deadline. Zero for a timer to the nanosecond, which never wakes early.
    virtual std::int64_t timerGrainNs() const { return 0; }
};

} // namespace runtime
