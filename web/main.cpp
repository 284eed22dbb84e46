// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/form1.h"
#include "lesson/layout.h"
#include "web/clock.h"
#include "web/eventpump.h"
#include "web/window.h"

// The page's program: the window built from the design and handed to the lesson, then the
// browser's events until End. Every run nests in this loop's wait, as on the desktop.
int main()
{
    static web::Window window(layout::form1());
    static web::Clock clock;
    static web::EventPump pump(window);
    static Form1 form1(window, clock, pump);
    while (!window.form().isEnded()) {
        pump.waitForEvents(runtime::EventPump::kForever);
    }
    return 0;
}
