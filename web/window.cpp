// SPDX-License-Identifier: GPL-3.0-or-later
#include "window.h"

#include "runtime/makecontrol.h"
#include "web/checkbox.h"
#include "web/combobox.h"
#include "web/commandbutton.h"
#include "web/designjson.h"
#include "web/optionbutton.h"
#include "web/pageitem.h"
#include "web/picturebox.h"

namespace web
{
namespace
{

using PageKinds = runtime::ControlClasses<Form, PictureBox, CommandButton, CheckBox, TextBox,
                                          ComboBox, OptionButton, Shape, LineControl>;

} // namespace

Window::Window(const runtime::FormDesign &design)
{
    page_build(designJson(design).c_str());
    // The id counts the design's rows from 0, and add() appends exactly one entry per row, so the
    // third row has id 2 and sits at entries_[2]. pageControl() relies on this: skipping or
    // reordering entries would send it to the wrong control.
    int id = 0;
    for (const runtime::ControlDesign &row : design.controls) {
        add(row, id++);
    }
}

void Window::add(const runtime::ControlDesign &row, int id)
{
    std::unique_ptr<runtime::Control> control = runtime::makeControl<PageKinds>(row, id);
    // A cross-cast, null for a control that is not also a PageControl. The pointer stays valid
    // after the move below, which hands over ownership without relocating the object.
    PageControl *page = dynamic_cast<PageControl *>(control.get());
    entries_.push_back({row.name, row.index, std::move(control), page});
}

runtime::Control *Window::find(std::string_view name, int index) const
{
    for (const Entry &entry : entries_) {
        // Both must match, so the default index of -1 finds only a row whose own index is -1.
        if (entry.name == name && entry.index == index) {
            return entry.control.get();
        }
    }
    return nullptr;
}

PageControl *Window::pageControl(int id) const
{
    return id >= 0 && id < int(entries_.size()) ? entries_[std::size_t(id)].page : nullptr;
}

} // namespace web
