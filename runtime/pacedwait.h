#pragma once

#include <cstdint>
#include <functional>

namespace runtime
{

class Clock;
class EventPump;

// The wait between the steps of a long handler: it sleeps in the event pump, so window events
// are handled meanwhile, and keeps the pace on the clock.
class PacedWait
{
public:
    PacedWait(Clock &clock, EventPump &pump) : clock_(clock), pump_(pump) {}

    // Waits until delayMs() milliseconds have passed since the wait began, handling window
    // events meanwhile, and returns early once stop() says so. The delay is read again each time
    // the wait wakes, so a delay changed meanwhile governs the wait under way: a shorter one that
    // has already passed ends it at once. A delay of 0 or less at the start returns at once,
    // without handling any event.
    void WaitMs(const std::function<std::int32_t()> &delayMs,
                const std::function<bool()> &stop) const;
    // The same with a delay that does not change.
    void WaitMs(std::int32_t ms, const std::function<bool()> &stop) const
    {
        WaitMs([ms] { return ms; }, stop);
    }

private:
    Clock &clock_;
    EventPump &pump_;
};

} // namespace runtime
