// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace runtime
{

class Clock;
class EventPump;

// The wait between the steps of a long handler: it sleeps in the event pump, so window events
// are handled meanwhile, and keeps the pace on the clock. The waits keep one schedule: each is due
// to end one delay after the one before was due to end, so a wake that comes late, or a step's own
// work, shortens the next wait instead of lengthening the run.
class PacedWait
{
public:
    PacedWait(Clock &clock, EventPump &pump);

    // Starts the schedule afresh from now: the next wait ends one delay from here. A run calls it
    // as it starts and whenever it resumes after a pause.
    void restart();

    // Waits until delayMs() milliseconds after the previous wait was due to end (or up to half
    // the pump's timer grain before), handling window events meanwhile, and returns early once
    // stop() says so. More than one step behind that schedule (a stall, a frozen tab, a slow
    // machine), it starts again from now instead of racing to catch up. The delay is read again
    // each time the wait wakes, so a delay changed meanwhile governs the wait under way: a shorter
    // one that has already passed ends it at once. It pumps at least once for a positive delay,
    // also when its time is already up. A delay of 0 or less at the start returns at once,
    // without handling any event.
    void WaitMs(const std::function<std::int32_t()> &delayMs, const std::function<bool()> &stop);
    // The same with a delay that does not change.
    void WaitMs(std::int32_t ms, const std::function<bool()> &stop)
    {
        WaitMs([ms] { return ms; }, stop);
    }

private:
    Clock &clock_;
    EventPump &pump_;
    // When the previous wait was due to end, on the clock. The clock is monotonic and 64-bit in
    // nanoseconds: it never wraps, so differences of its readings are always times that passed.
    std::int64_t dueNs_ = 0;
};

} // namespace runtime
