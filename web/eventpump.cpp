// SPDX-License-Identifier: GPL-3.0-or-later
#include "eventpump.h"

#include "web/window.h"

namespace web
{

void EventPump::doEvents()
{
    // The browser delivers input only while it has its thread: a moment's sleep lets it.
    waitForEvents(0);
}

void EventPump::waitForEvents(std::int64_t timeoutNs)
{
    if (window_.form().isEnded()) {
        return;
    }
    sleepUntilEvent(timeoutNs < 0 ? -1.0 : double(timeoutNs) / 1e6);
    dispatch();
}

void EventPump::dispatch()
{
    PageEvent event;
    while (!window_.form().isEnded() &&
           (event.kind = EventKind(page_takeEvent(event.fields))) != EventKind::None) {
        if (event.kind == EventKind::Key) {
            window_.form().handle(event);
        } else if (PageControl *control = window_.pageControl(int(event.fields[0]))) {
            control->handle(event);
        }
    }
}

} // namespace web
