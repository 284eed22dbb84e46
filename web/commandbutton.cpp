#include "commandbutton.h"

namespace web
{

void CommandButton::setEnabled(bool enabled)
{
    if (enabled != enabled_) {
        enabled_ = enabled;
        set(Property::Enabled, enabled);
    }
}

void CommandButton::click()
{
    if (!enabled_) {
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
    if (event.kind == EventKind::Click && enabled_ && onClick) {
        onClick();
    }
}

} // namespace web
