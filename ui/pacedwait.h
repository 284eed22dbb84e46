#pragma once

#include <cstdint>
#include <functional>

namespace ui
{

class Clock;
class EventPump;

// The wait between the steps of a long handler: it sleeps in the event pump, so window events
// are handled meanwhile, and keeps the pace on the clock.
class PacedWait
{
public:
    PacedWait(Clock &clock, EventPump &pump) : clock_(clock), pump_(pump) {}

    // Waits at least ms milliseconds from now, handling window events meanwhile, and returns
    // early once stop() says so; returns at once, without handling any, for ms of 0 or less.
    void WaitMs(std::int32_t ms, const std::function<bool()> &stop) const;

private:
    Clock &clock_;
    EventPump &pump_;
};

} // namespace ui
