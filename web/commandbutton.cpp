// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbutton.h"

namespace web
{

void CommandButton::click()
{
    if (!isEnabled()) {
        return;
    }
    page_pressLook(id());
    if (onClick) {
        onClick();
    }
}

void CommandButton::handle(const PageEvent &event)
{
    // A click queued before the button was disabled no longer counts, as on the desktop.
    if (event.kind == EventKind::Click && isEnabled() && onClick) {
        onClick();
    }
}

} // namespace web
