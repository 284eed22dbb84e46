#include "design/layout.h"
#include "web/clock.h"
#include "web/eventpump.h"
#include "web/window.h"

// The page's program: the window built from the design, then the browser's events until End.
int main()
{
    static web::Window window(layout::form1());
    static web::Clock clock;
    static web::EventPump pump(window);
    while (!window.form().isEnded()) {
        pump.waitForEvents(runtime::EventPump::kForever);
    }
    return 0;
}
