/*
 * Keeps a window's controls in memory and runs their handlers synchronously, so a test can drive a
 * form without a screen. The Window constructor turns design rows into controls stored by name and
 * index, and find() hands them out. Clicks and mouse calls change the control's state where it has
 * one, then run the handler before they return. A PictureBox paints nothing: its drawing calls go
 * into one log in call order, which sinceCls() cuts down to the current picture.
 */
#include "fakeruntime.h"

#include <algorithm>
#include <iterator>

namespace fake
{

// A disabled button neither counts the click nor runs the handler. The count rises before the
// handler runs, so a click whose handler is still waiting is already counted.
void CommandButton::click()
{
    if (!enabled_) {
        return;
    }
    ++clicks_;
    if (onClick) {
        onClick();
    }
}

void CheckBox::click()
{
    // Toggled before the handler runs, so the handler reads the new state.
    ticked_ = !ticked_;
    if (onClick) {
        onClick();
    }
}

OptionButton::OptionButton(Group &group, bool chosen) : group_(group), chosen_(chosen)
{
    // The group keeps this address, so the button must stay where it was built; Window holds each
    // one through a unique_ptr.
    group_.push_back(this);
}

void OptionButton::setValue(bool chosen)
{
    if (chosen) {
        // This clears the button itself too, so its own value has to be set after the loop.
        // Passing false skips the loop and can leave the group with none chosen.
        for (OptionButton *other : group_) {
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
    : text_(design.caption), left_(float(design.box.left)), top_(float(design.box.top))
{
}

Shape::Shape(const runtime::Box &box)
    : left_(float(box.left)), top_(float(box.top)), width_(float(box.width)),
      height_(float(box.height))
{
}

LineControl::LineControl(const runtime::Segment &segment)
    : x1_(float(segment.x1)), y1_(float(segment.y1)), x2_(float(segment.x2)), y2_(float(segment.y2))
{
}

PictureBox::PictureBox(const runtime::ControlDesign &design) : fontSize_(design.font.points) {}

Drawing &PictureBox::record(Drawing::Op op, Point from, Point to)
{
    // The entry is logged with its operation and points only; the caller fills in the other fields
    // through the returned reference.
    Drawing &d = drawings_.emplace_back();
    d.op = op;
    d.from = from;
    d.to = to;
    return d;
}

namespace
{

Point point(runtime::PointF p)
{
    return {p.x, p.y};
}

} // namespace

void PictureBox::cls()
{
    record(Drawing::Op::Cls);
    // Clearing also forgets the strokes, so neither undo nor redo has anything left afterwards.
    strokes_ = 0;
    undone_ = 0;
}

void PictureBox::line(runtime::PointF from, runtime::PointF to, runtime::Colour colour)
{
    Drawing &d = record(Drawing::Op::Line, point(from), point(to));
    d.colour = colour;
    d.drawWidth = drawWidth_;
}

void PictureBox::circle(runtime::PointF centre, float radius)
{
    Drawing &d = record(Drawing::Op::Circle, point(centre));
    d.radius = radius;
    d.drawWidth = drawWidth_;
    d.fillStyle = fillStyle_;
}

void PictureBox::print(std::string_view text)
{
    // The position is logged before the cursor moves on to the next line.
    Drawing &d = record(Drawing::Op::Print, {currentX_, currentY_});
    d.text = text;
    d.fontSize = fontSize_;
    // The next line: the fake's line is as high as the font's size.
    currentX_ = 0;
    currentY_ += float(fontSize_);
}

float PictureBox::widthOf(std::string_view text, double points)
{
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    // Each character is half the font size wide: " 5.0" at 12 points gives 4 * 12 / 2 = 24, and
    // "次", three bytes but one character, gives 6.
    return float(characters) * float(points) / 2;
}

void PictureBox::beginStroke()
{
    record(Drawing::Op::BeginStroke);
    // A new stroke drops the ones undone, as in any editor.
    strokes_ -= undone_;
    // With 3 strokes of which 2 are undone, strokes_ drops to 1, this leaves nothing to redo, and
    // the new stroke makes it 2.
    undone_ = 0;
    ++strokes_;
}

void PictureBox::strokeLine(runtime::PointF from, runtime::PointF to, runtime::Colour colour)
{
    Drawing &d = record(Drawing::Op::StrokeLine, point(from), point(to));
    d.colour = colour;
    d.drawWidth = drawWidth_;
}

bool PictureBox::undoStroke()
{
    record(Drawing::Op::UndoStroke);
    // strokes_ counts the undone strokes too, so equality means that all are undone already. The
    // call is logged even when it returns false.
    if (undone_ == strokes_) {
        return false;
    }
    ++undone_;
    return true;
}

bool PictureBox::redoStroke()
{
    record(Drawing::Op::RedoStroke);
    if (undone_ == 0) {
        return false;
    }
    --undone_;
    return true;
}

std::vector<Drawing> PictureBox::sinceCls() const
{
    const auto last = std::find_if(drawings_.rbegin(), drawings_.rend(),
                                   [](const Drawing &d) { return d.op == Drawing::Op::Cls; });
    // A reverse iterator's base() points one past its element, so std::prev steps back onto the
    // Cls itself: Line, Cls, Print yields Cls, Print. Without a Cls the whole log is returned.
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
    // Indexed by the value of Drawing::Op, so the names must keep the order of its enumerators.
    static constexpr const char *names[] = {
        "Cls", "Line", "Circle", "Print", "BeginStroke", "StrokeLine", "UndoStroke", "RedoStroke"};
    return out << names[int(d.op)] << " (" << d.from.x << ", " << d.from.y << ") (" << d.to.x
               << ", " << d.to.y << ") rgb " << int(d.colour.red) << ' ' << int(d.colour.green)
               << ' ' << int(d.colour.blue) << " radius " << d.radius << " \"" << d.text
               << "\" width " << d.drawWidth << " fill " << d.fillStyle << " font " << d.fontSize;
}

namespace
{

// Serves the kinds whose state is not tracked: find() still returns a control for them, not null.
class PlainControl : public runtime::Control
{
};

} // namespace

Window::Window(const runtime::FormDesign &design)
{
    using runtime::Kind;
    for (const runtime::ControlDesign &d : design.controls) {
        std::unique_ptr<runtime::Control> control;
        switch (d.kind) {
        case Kind::CommandButton:
            control = std::make_unique<CommandButton>();
            break;
        case Kind::CheckBox:
            control = std::make_unique<CheckBox>();
            break;
        case Kind::OptionButton:
            // Option buttons in the same container share one group, which is what makes them
            // exclude each other.
            control = std::make_unique<OptionButton>(groups_[d.container], d.selected);
            break;
        case Kind::ComboBox:
            control = std::make_unique<ComboBox>(d.caption);
            break;
        case Kind::TextBox:
            control = std::make_unique<TextBox>(d);
            break;
        case Kind::PictureBox:
            control = std::make_unique<PictureBox>(d);
            break;
        case Kind::Rectangle:
        case Kind::Circle:
            control = std::make_unique<Shape>(d.box);
            break;
        case Kind::Line:
            control = std::make_unique<LineControl>(d.segment);
            break;
        case Kind::Frame:
        case Kind::Label:
        case Kind::Picture:
            control = std::make_unique<PlainControl>();
            break;
        }
        // Name and index together form the key, so a second row with the same pair would replace
        // the first control.
        controls_[{d.name, d.index}] = std::move(control);
    }
}

runtime::Control *Window::find(std::string_view name, int index) const
{
    const auto found = controls_.find({std::string(name), index});
    return found == controls_.end() ? nullptr : found->second.get();
}

} // namespace fake
