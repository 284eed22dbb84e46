// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/window.h"
#include "web/pagecontrol.h"

namespace web
{

// The page's window: the stage that holds the form. Ending leaves the page in its ended state,
// since a page cannot close its own tab.
class Form : public runtime::Form
{
public:
    bool isFullScreen() const override { return page_isFullScreen() != 0; }
    void enterFullScreen() override { page_enterFullScreen(); }
    void leaveFullScreen() override { page_leaveFullScreen(); }
    void setAccessibleDescription(std::string_view text) override;
    void announce(std::string_view text) override;

    void handle(const PageEvent &event);

protected:
    void ended() override { page_end(); }
};

} // namespace web
