// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/eventpump.h"

namespace web
{

class Window;

// The page's event pump. The whole program is one call stack, and this is where it gives the
// browser back its thread: the wait suspends the stack (Asyncify) until an input event is queued
// or the deadline passes, then the queued events' handlers run here, nested in the caller.
class EventPump : public runtime::EventPump
{
public:
    explicit EventPump(Window &window) : window_(window) {}

    void doEvents() override;
    void waitForEvents(std::int64_t timeoutNs) override;
    // A browser's timers take whole milliseconds; the page rounds a wait to the nearest one.
    std::int64_t timerGrainNs() const override { return 1'000'000; }

private:
    void dispatch();

    Window &window_;
};

} // namespace web
