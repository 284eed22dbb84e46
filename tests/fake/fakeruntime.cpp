// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeruntime.h"

#include "runtime/makecontrol.h"

#include <algorithm>
#include <iterator>

namespace fake
{

void CommandButton::click()
{
    // A refused click is not counted either, so clicks() holds just the clicks that got through.
    if (!isEnabled()) {
        return;
    }
    // Counted before the handler runs, so a handler that reads clicks() finds its own click
    // included, and a button with no handler still counts.
    ++clicks_;
    if (onClick) {
        onClick();
    }
}

void CheckBox::click()
{
    // The tick must change first, since a handler that asks value() expects the new state.
    ticked_ = !ticked_;
    if (onClick) {
        onClick();
    }
}

// The button keeps the group's address and the group keeps the button's, so neither may move
// afterwards. Window holds its groups in a std::map, whose elements stay put as more containers
// are added.
void OptionButton::join(Group &group)
{
    group_ = &group;
    group.push_back(this);
}

// Choosing needs an earlier join(), because it walks the group; clearing touches this button
// alone. No handler runs here, unlike in click().
void OptionButton::setValue(bool chosen)
{
    if (chosen) {
        // This button is cleared with the rest, then set again below.
        for (OptionButton *other : *group_) {
            other->chosen_ = false;
        }
    }
    chosen_ = chosen;
}

void OptionButton::click()
{
    setValue(true);
    if (onClick) {
        onClick();
    }
}

TextBox::TextBox(const runtime::ControlDesign &design)
    : Unshown({float(design.box.left), float(design.box.top)}), text_(design.caption)
{
}

void PictureBox::draw(const runtime::DrawingList::Drawing &drawing)
{
    using Kind = runtime::DrawingList::Drawing::Kind;
    using Op = fake::Drawing::Op;
    const runtime::DrawingList::Pen &pen = drawing.pen;
    // Fields that a kind does not set keep their defaults, so whole records can be compared with
    // ==.
    fake::Drawing &d = drawings_.emplace_back();
    switch (drawing.kind) {
    case Kind::Line:
        d.op = drawing.stroke == 0 ? Op::Line : Op::StrokeLine;
        d.from = {drawing.from.x, drawing.from.y};
        d.to = {drawing.to.x, drawing.to.y};
        d.colour = drawing.colour;
        d.drawWidth = pen.drawWidth;
        break;
    case Kind::Circle:
        d.op = Op::Circle;
        d.from = {drawing.from.x, drawing.from.y};
        d.radius = drawing.radius;
        d.drawWidth = pen.drawWidth;
        d.fillStyle = pen.fillStyle;
        break;
    case Kind::Print:
        d.op = Op::Print;
        // A text's place comes from the pen's current position, not from the drawing's own points.
        d.from = {pen.currentX, pen.currentY};
        d.text = drawing.text;
        d.fontSize = pen.fontSize;
        break;
    }
}

PictureBox::TextExtent PictureBox::measure(const runtime::DrawingList::Drawing &text) const
{
    const runtime::DrawingList::Pen &pen = text.pen;
    return {runtime::Rect::covering(pen.currentX, pen.currentY, widthOf(text.text, pen.fontSize),
                                    pen.fontSize),
            float(pen.fontSize)};
}

// For example, "(分)" is five bytes but three characters, so at 18 points it is 3 * 18 / 2 = 27
// wide.
float PictureBox::widthOf(std::string_view text, double points)
{
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return float(characters) * float(points) / 2;
}

std::vector<fake::Drawing> PictureBox::sinceCls() const
{
    const auto last =
        std::find_if(drawings_.rbegin(), drawings_.rend(),
                     [](const fake::Drawing &d) { return d.op == fake::Drawing::Op::Cls; });
    // base() points one past the Cls found, so prev() steps back onto it: for Line, Cls, Line,
    // Print the result starts at the second record and holds three. With no Cls, everything is
    // returned.
    return {last == drawings_.rend() ? drawings_.begin() : std::prev(last.base()), drawings_.end()};
}

void PictureBox::press(int button, float x, float y)
{
    if (onMouseDown) {
        onMouseDown(button, 0, x, y);
    }
}

void PictureBox::move(int buttons, float x, float y)
{
    if (onMouseMove) {
        onMouseMove(buttons, 0, x, y);
    }
}

void PictureBox::release(int button, float x, float y)
{
    if (onMouseUp) {
        onMouseUp(button, 0, x, y);
    }
}

std::ostream &operator<<(std::ostream &out, const Drawing &d)
{
    // Indexed by the value of Op, so the names must keep the order of its enumerators.
    static constexpr const char *names[] = {"Cls",   "Line",       "Circle",
                                            "Print", "StrokeLine", "Redraw"};
    return out << names[int(d.op)] << " (" << d.from.x << ", " << d.from.y << ") (" << d.to.x
               << ", " << d.to.y << ") rgb " << int(d.colour.red) << ' ' << int(d.colour.green)
               << ' ' << int(d.colour.blue) << " radius " << d.radius << " \"" << d.text
               << "\" width " << d.drawWidth << " fill " << d.fillStyle << " font " << d.fontSize;
}

namespace
{

using FakeKinds = runtime::ControlClasses<Form, PictureBox, CommandButton, CheckBox, TextBox,
                                          ComboBox, OptionButton, Shape, LineControl>;

} // namespace

Window::Window(const runtime::FormDesign &design)
{
    for (const runtime::ControlDesign &row : design.controls) {
        std::unique_ptr<runtime::Control> control = runtime::makeControl<FakeKinds>(row);
        if (auto *option = dynamic_cast<OptionButton *>(control.get())) {
            option->join(groups_[row.container]);
        }
        // Moving the pointer leaves the control itself in place, so the address its group took
        // stays good.
        controls_[{row.name, row.index}] = std::move(control);
    }
}

// Name and index must both match; otherwise the result is null.
runtime::Control *Window::find(std::string_view name, int index) const
{
    const auto found = controls_.find({std::string(name), index});
    return found == controls_.end() ? nullptr : found->second.get();
}

} // namespace fake
