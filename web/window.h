// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/formdesign.h"
#include "runtime/window.h"
#include "web/form.h"

#include <memory>
#include <string>
#include <vector>

namespace web
{

// The form built in the page from its design: one element or canvas item per row, numbered by the
// row, and the program's control of each.
class Window : public runtime::Window
{
public:
    explicit Window(const runtime::FormDesign &design);

    Form &form() override { return form_; }
    runtime::Control *find(std::string_view name, int index = -1) const override;

    // The control the page numbers id; nothing for a row without events.
    PageControl *pageControl(int id) const;

private:
    struct Entry {
        std::string name;
        int index = -1;
        std::unique_ptr<runtime::Control> control;
        PageControl *page = nullptr;
    };

    void add(const runtime::ControlDesign &row, int id);

    Form form_;
    std::vector<Entry> entries_;
};

} // namespace web
