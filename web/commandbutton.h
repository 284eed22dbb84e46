/*
 * Answers isEnabled() from its own flag, which both click() and handle() check before running
 * onClick, so a disabled button runs nothing.
 */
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

    bool isEnabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    void click() override;
    void handle(const PageEvent &event) override;

private:
    bool enabled_ = true;
};

} // namespace web
