// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "web/pagecontrol.h"

namespace web
{

// A button element of the page.
class CommandButton : public runtime::CommandButton, public PageControl
{
public:
    using PageControl::PageControl;

    void click() override;
    void handle(const PageEvent &event) override;

protected:
    void changed(Property property) override { set(property, isEnabled()); }
};

} // namespace web
