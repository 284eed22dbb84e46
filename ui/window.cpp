// SPDX-License-Identifier: GPL-3.0-or-later
#include "window.h"

#include "ui/checkbox.h"
#include "ui/classicfont.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"
#include "ui/imageitem.h"
#include "ui/label.h"
#include "ui/linecontrol.h"
#include "ui/optionbutton.h"
#include "ui/palette.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/sunkenborder.h"
#include "ui/textbox.h"

#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace ui
{
namespace
{

using runtime::ControlDesign;
using runtime::Kind;

// Builds a live form out of a design and finds its controls again by name. The constructor makes
// the form, registers it, then walks the rows in order: windowed rows go through addWidget,
// windowless ones through addItem. Both look up their container in controls_ and register the
// result there with add, so a container's row has to come before the rows that name it, or
// badContainer ends the program. find, widget and item read the same map. Its pointers own
// nothing: widgets belong to their Qt parents, windowless items to items_.
QColor colourOr(std::uint32_t value, QColor system)
{
    return value == runtime::kSystem ? system : bgr(value);
}

// kNone gives an empty optional, which tells a shape to go without that fill or border; kSystem
// gives black.
std::optional<QColor> optionalColour(std::uint32_t value)
{
    if (value == runtime::kNone) {
        return std::nullopt;
    }
    return colourOr(value, Qt::black);
}

QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

void setAccessibleTexts(QWidget *widget, const ControlDesign &design)
{
    widget->setAccessibleName(text(design.spoken.name));
    widget->setAccessibleDescription(text(design.spoken.description));
}

// Left shares the final return, so a value outside the enum aligns left as well.
Qt::Alignment alignmentOf(runtime::Align alignment)
{
    switch (alignment) {
    case runtime::Align::Right:
        return Qt::AlignRight;
    case runtime::Align::Centre:
        return Qt::AlignHCenter;
    case runtime::Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// A frame, a command button or a check box: a caption on the back colour.
QWidget *withBackColor(Kind kind, QWidget &parent, const QString &caption, QColor backColor)
{
    if (kind == Kind::Frame) {
        return new Frame(&parent, caption, backColor);
    }
    if (kind == Kind::CommandButton) {
        return new CommandButton(&parent, caption, backColor);
    }
    return new CheckBox(&parent, caption, backColor);
}

// A design whose row names a container that cannot hold it cannot be built.
[[noreturn]] void badContainer(const ControlDesign &design)
{
    std::fprintf(stderr, "%s(%d) names %s, which cannot hold it.\n", design.name, design.index,
                 design.container);
    std::abort();
}

} // namespace

Window::Window(const runtime::FormDesign &design, const Pictures &pictures)
    : form_(std::make_unique<Form>(text(design.caption), QSize(design.width, design.height),
                                   bgr(design.backColor)))
{
    form_->setObjectName(text(design.name));
    // The form goes in before any row, because rows name it as their container.
    controls_.emplace(design.name, form_.get());
    // The last focusable widget so far, which makes the tab order follow the rows. With A and C
    // focusable and B set to Qt::NoFocus, the one call made is setTabOrder(A, C).
    QWidget *previous = nullptr;
    for (const ControlDesign &row : design.controls) {
        if (!runtime::isWindowed(row.kind)) {
            addItem(row, pictures);
            continue;
        }
        addWidget(row);
        // For a picture box this finds the box itself and not its border. Every windowed kind
        // needs a case in addWidget that registers it, as the result is used at once.
        QWidget *added = widget(key(row.name, row.index));
        if (added->focusPolicy() != Qt::NoFocus) {
            if (previous != nullptr) {
                QWidget::setTabOrder(previous, added);
            }
            previous = added;
        }
    }
}

Window::~Window() = default;

// An index of 0 still gets its brackets: ("Frame", 0) gives "Frame(0)", while any negative index
// gives the bare "Frame".
std::string Window::key(std::string_view name, int index)
{
    std::string key(name);
    if (index >= 0) {
        key += '(' + std::to_string(index) + ')';
    }
    return key;
}

runtime::Control *Window::find(std::string_view name, int index) const
{
    // The map's std::less<> compares string views directly, so a name without an index is found
    // without building a std::string.
    const auto found = index < 0 ? controls_.find(name) : controls_.find(key(name, index));
    return found == controls_.end() ? nullptr : found->second;
}

// The map stores the runtime::Control side, so getting to the QWidget side takes a dynamic_cast
// across the class. A control that is no QWidget gives null, just like an unknown key.
QWidget *Window::widget(std::string_view key) const
{
    const auto found = controls_.find(key);
    return found == controls_.end() ? nullptr : dynamic_cast<QWidget *>(found->second);
}

Lightweight *Window::item(std::string_view key) const
{
    const auto found = controls_.find(key);
    return found == controls_.end() ? nullptr : dynamic_cast<Lightweight *>(found->second);
}

void Window::add(const ControlDesign &design, runtime::Control *control)
{
    // emplace keeps an existing entry: if two rows share a key, lookups go on finding the first.
    controls_.emplace(key(design.name, design.index), control);
}

QWidget &Window::containerWidget(const ControlDesign &design) const
{
    // The container's text is used as the whole key, so a member of a control array has to be
    // named with its brackets, as in "Frame1(0)". An unknown name and a control that is no widget
    // both end as null here.
    auto *container = dynamic_cast<QWidget *>(find(design.container));
    if (container == nullptr) {
        badContainer(design);
    }
    return *container;
}

// Only a form or a picture box offers a layer. An unknown name is null, fails both casts and
// reaches badContainer, which does not return, so no return statement is needed after it.
ItemLayer &Window::containerLayer(const ControlDesign &design) const
{
    runtime::Control *container = find(design.container);
    if (auto *form = dynamic_cast<Form *>(container)) {
        return form->items();
    }
    if (auto *picture = dynamic_cast<PictureBox *>(container)) {
        return picture->items();
    }
    badContainer(design);
}

void Window::addWidget(const ControlDesign &design)
{
    QWidget &parent = containerWidget(design);
    const QString caption = text(design.caption);
    const runtime::Box &box = design.box;
    // The casts drop fractions: a left of 10.75 becomes 10. addItem keeps them in its QRectF.
    const QRect geometry(int(box.left), int(box.top), int(box.width), int(box.height));
    QWidget *widget = nullptr;
    switch (design.kind) {
    case Kind::Frame:
    case Kind::CommandButton:
    case Kind::CheckBox:
        widget = withBackColor(design.kind, parent, caption, bgr(design.backColor));
        break;
    case Kind::TextBox:
        widget = new TextBox(&parent, caption, alignmentOf(design.alignment), geometry);
        break;
    case Kind::ComboBox: {
        // The entries are separated by single spaces: "1 2 5" gives three. An entry cannot contain
        // a space, and two spaces in a row give an empty entry.
        auto *combo = new ComboBox(&parent, caption, text(design.listItems).split(' '));
        // Screen readers on Linux read an editable combo box by its text field.
        combo->lineEdit()->setAccessibleName(text(design.spoken.name));
        widget = combo;
        break;
    }
    case Kind::PictureBox: {
        // The sunken border is a frame of its own; the picture box proper is its client area.
        const int inset = design.borderWidth;
        auto *border = new SunkenBorder(&parent, inset);
        border->setGeometry(geometry);
        border->setObjectName(QStringLiteral("%1Border").arg(text(design.name)));
        // The design's box is the outer size: with 200 by 100 and an inset of 2, the border takes
        // all of it and the picture box gets 196 by 96, placed at (2, 2) inside the border.
        auto *picture = new PictureBox(border, geometry.size() - QSize(2 * inset, 2 * inset),
                                       bgr(design.backColor), design.font.points);
        picture->move(inset, inset);
        picture->setObjectName(text(design.name));
        picture->setFont(classicFont(design.font.points, design.font.bold));
        setAccessibleTexts(picture, design);
        // Registering the picture box and not the border puts the controls that name it as
        // container into its client area.
        add(design, picture);
        // The shared steps after the switch must not run here: they would give the picture box the
        // outer geometry, which is meant for the border's parent.
        return;
    }
    case Kind::OptionButton: {
        auto *option = new OptionButton(&parent, caption, design.index, bgr(design.backColor));
        option->setChecked(design.selected);
        widget = option;
        break;
    }
    default:
        return;
    }
    widget->setObjectName(QString::fromStdString(key(design.name, design.index)));
    // A windowed control owns every press inside it, also the ones it does nothing with (a right
    // press on an option button): none of them may reach a picture box's handlers beneath it.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->setFont(classicFont(design.font.points, design.font.bold));
    setAccessibleTexts(widget, design);
    widget->setGeometry(geometry);
    // The cast crosses from the QWidget side to the runtime::Control side, which is the one the
    // map holds.
    add(design, dynamic_cast<runtime::Control *>(widget));
}

void Window::addItem(const ControlDesign &design, const Pictures &pictures)
{
    ItemLayer &layer = containerLayer(design);
    const QString name = QString::fromStdString(key(design.name, design.index));
    const QRectF box(design.box.left, design.box.top, design.box.width, design.box.height);
    std::unique_ptr<Lightweight> item;
    switch (design.kind) {
    case Kind::Label:
        // A label takes only its position from the box; the design's width and height are not
        // passed on.
        item =
            std::make_unique<Label>(layer, name, box.topLeft(), text(design.caption),
                                    classicFont(design.font.points, design.font.bold),
                                    bgr(design.backColor), colourOr(design.foreColor, Qt::black));
        break;
    case Kind::Rectangle:
    case Kind::Circle:
        item = std::make_unique<Shape>(layer, name, box,
                                       Shape::Look{.kind = design.kind == Kind::Circle
                                                               ? Shape::Kind::Circle
                                                               : Shape::Kind::Rectangle,
                                                   .fill = optionalColour(design.backColor),
                                                   .border = optionalColour(design.foreColor)});
        break;
    case Kind::Line: {
        const runtime::Segment &s = design.segment;
        item = std::make_unique<LineControl>(layer, name, QLineF(s.x1, s.y1, s.x2, s.y2),
                                             colourOr(design.foreColor, Qt::black),
                                             design.borderWidth, design.dashed);
        break;
    }
    case Kind::Picture:
        // The function is asked by the bare name, without the index, so members of one control
        // array would get the same picture. It is not kept after construction.
        item = std::make_unique<ImageItem>(layer, name, box, pictures(design.name));
        break;
    default:
        return;
    }
    // The pointer is taken before the move, which leaves item null. The object itself stays where
    // it is when items_ grows, so the map's pointer remains valid.
    add(design, dynamic_cast<runtime::Control *>(item.get()));
    items_.push_back(std::move(item));
}

} // namespace ui
