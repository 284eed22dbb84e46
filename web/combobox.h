// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "web/pagecontrol.h"

namespace web
{

// The page's editable box with its list; the page decides when a typed text is complete.
class ComboBox : public runtime::ComboBox, public PageControl
{
public:
    using PageControl::PageControl;

    std::string completedText() const override { return takeText(page_completedText(id())); }
};

} // namespace web
