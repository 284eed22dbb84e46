// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "web/pagecontrol.h"

#include <string>

namespace web
{

// A control whose values the face keeps (a rectangle, a circle or a line the page draws on its
// container's canvas, or a text field's place): each change goes to the page as it is.
template <typename Face> class PageItem : public Face, public PageControl
{
public:
    PageItem(const typename Face::Values &values, int id) : Face(values), PageControl(id) {}

protected:
    void changed(Property property, double value, const typename Face::Values &) override
    {
        set(property, value);
    }
};

using Shape = PageItem<runtime::Shape>;
using LineControl = PageItem<runtime::LineControl>;

// A text field of the page: the text is the field's, which the user may edit.
class TextBox : public PageItem<runtime::TextBox>
{
public:
    TextBox(const runtime::ControlDesign &row, int id) : PageItem(runtime::geometryOf(row.box), id)
    {
    }

    std::string text() const override { return takeText(page_text(id())); }
    void setText(std::string_view text) override { page_setText(id(), std::string(text).c_str()); }
};

} // namespace web
