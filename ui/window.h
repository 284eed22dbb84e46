// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/formdesign.h"
#include "runtime/window.h"
#include "ui/form.h"
#include "ui/lightweight.h"

#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui
{

// A form built from its design: each row becomes its widget or windowless item, in its container
// (a windowed control in any windowed container, a windowless one on the item layer of the form or
// picture box it names), and is found again by name.
class Window : public runtime::Window
{
public:
    // The picture of an image row, by the row's name.
    using Pictures = std::function<QImage(std::string_view name)>;

    Window(const runtime::FormDesign &design, const Pictures &pictures);
    ~Window() override;
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    Form &form() override { return *form_; }
    runtime::Control *find(std::string_view name, int index = -1) const override;

    // How a control is named here: "Option1(3)" for a member of a control array.
    static std::string key(std::string_view name, int index);
    // The toolkit's side of a control by its key, or nothing: its widget, or its windowless item.
    QWidget *widget(std::string_view key) const;
    Lightweight *item(std::string_view key) const;

private:
    void addWidget(const runtime::ControlDesign &design);
    void addItem(const runtime::ControlDesign &design, const Pictures &pictures);
    QWidget &containerWidget(const runtime::ControlDesign &design) const;
    ItemLayer &containerLayer(const runtime::ControlDesign &design) const;
    void add(const runtime::ControlDesign &design, runtime::Control *control);

    std::unique_ptr<Form> form_;
    std::map<std::string, runtime::Control *, std::less<>> controls_;
    // Declared after the form, so that they go before the layers they are painted on.
    std::vector<std::unique_ptr<Lightweight>> items_;
};

} // namespace ui
