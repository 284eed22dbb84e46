// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "web/pagecontrol.h"

namespace web
{

// A check box element of the page; the page keeps its tick.
class CheckBox : public runtime::CheckBox, public PageControl
{
public:
    using PageControl::PageControl;

    int value() const override { return get(Property::Value) != 0 ? 1 : 0; }
    void handle(const PageEvent &event) override
    {
        if (event.kind == EventKind::Click && onClick) {
            onClick();
        }
    }
};

} // namespace web
