// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "web/pagecontrol.h"

namespace web
{

// A radio button element of the page, grouped with the others of its name.
class OptionButton : public runtime::OptionButton, public PageControl
{
public:
    using PageControl::PageControl;

    bool value() const override { return get(Property::Value) != 0; }
    void setValue(bool chosen) override { set(Property::Value, chosen); }
    void handle(const PageEvent &event) override
    {
        if (event.kind == EventKind::Click && onClick) {
            onClick();
        }
    }
};

} // namespace web
