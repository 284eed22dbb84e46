#include "window.h"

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

// Labels, the picture and frames: the page shows them, and the program only finds them.
class PlainControl : public runtime::Control
{
};

template <typename T, typename... Args> std::unique_ptr<runtime::Control> make(Args... args)
{
    return std::make_unique<T>(args...);
}

} // namespace

Window::Window(const runtime::FormDesign &design)
{
    page_build(designJson(design).c_str());
    int id = 0;
    for (const runtime::ControlDesign &row : design.controls) {
        add(row, id++);
    }
}

void Window::add(const runtime::ControlDesign &row, int id)
{
    using runtime::Kind;
    const runtime::Box &b = row.box;
    std::unique_ptr<runtime::Control> control;
    switch (row.kind) {
    case Kind::CommandButton:
        control = make<CommandButton>(id);
        break;
    case Kind::CheckBox:
        control = make<CheckBox>(id);
        break;
    case Kind::OptionButton:
        control = make<OptionButton>(id);
        break;
    case Kind::ComboBox:
        control = make<ComboBox>(id);
        break;
    case Kind::TextBox:
        control = make<TextBox>(id, runtime::geometryOf(b));
        break;
    case Kind::PictureBox:
        control = make<PictureBox>(id, row.font.points,
                                   runtime::Rect{0, 0, int(b.width) + 1, int(b.height) + 1});
        break;
    case Kind::Rectangle:
    case Kind::Circle:
        control = make<Shape>(id, runtime::geometryOf(b));
        break;
    case Kind::Line:
        control = make<LineControl>(id, runtime::endsOf(row.segment));
        break;
    case Kind::Frame:
    case Kind::Label:
    case Kind::Picture:
        control = std::make_unique<PlainControl>();
        break;
    }
    PageControl *page = dynamic_cast<PageControl *>(control.get());
    entries_.push_back({row.name, row.index, std::move(control), page});
}

runtime::Control *Window::find(std::string_view name, int index) const
{
    for (const Entry &entry : entries_) {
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
