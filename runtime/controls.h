// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/colour.h"
#include "runtime/geometry.h"

#include <functional>
#include <string>
#include <string_view>

// The controls of a form as the program's handlers see them, whichever toolkit draws them. A
// value the program sets and reads back is kept here, once; a set that changes it calls the
// control's one hook, changed(), through which the runtime shows the change (and repaints it when
// control returns to it). Events are the public handlers below, called by the runtime as the
// user acts; an empty one is no handler. Texts are UTF-8.
namespace runtime
{

// The properties a program sets, numbered as the page knows them (web/page/runtime/state.js keeps
// the same list).
enum class Property {
    Left = 0,
    Top = 1,
    Width = 2,
    Height = 3,
    Visible = 4,
    X1 = 5,
    Y1 = 6,
    X2 = 7,
    Y2 = 8,
    Enabled = 9,
    Value = 10,
};

// Every control built from a row of a form's design.
class Control
{
public:
    virtual ~Control() = default;
};

class CommandButton : public Control
{
public:
    std::function<void()> onClick;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled)
    {
        if (enabled != enabled_) {
            enabled_ = enabled;
            changed(Property::Enabled);
        }
    }
    // Pressed by the program (a presenter key): shown pressed as by the mouse, then onClick; a
    // greyed-out button takes no click.
    virtual void click() = 0;

protected:
    virtual void changed(Property property) = 0;

private:
    bool enabled_ = true;
};

class CheckBox : public Control
{
public:
    // After the user has changed the tick.
    std::function<void()> onClick;

    // 1 ticked, 0 cleared.
    virtual int value() const = 0;
};

class OptionButton : public Control
{
public:
    // After the user has chosen this button of its group.
    std::function<void()> onClick;

    virtual bool value() const = 0;
    // Chooses this button of its group (true), as the program does; no onClick follows.
    virtual void setValue(bool chosen) = 0;
};

class ComboBox : public Control
{
public:
    // The text that counts: the shown one, unless the user is still typing it (Enter, leaving
    // the box, a choice from the list or half a second without a key completes it).
    virtual std::string completedText() const = 0;
};

// Where a control the program moves stands: single-precision pixels of its container, read back
// as written.
struct Geometry {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool visible = true;
    bool operator==(const Geometry &) const = default;
};

// A control the program moves by its Left and Top.
class Placed : public Control
{
public:
    using Values = Geometry;

    explicit Placed(const Geometry &geometry) : geometry_(geometry) {}

    float left() const { return geometry_.left; }
    float top() const { return geometry_.top; }
    void setLeft(float left) { assign(&Geometry::left, left, Property::Left); }
    void setTop(float top) { assign(&Geometry::top, top, Property::Top); }
    const Geometry &values() const { return geometry_; }

protected:
    // The program has changed property to value (the control's own, in pixels or 1 and 0);
    // before is where the control stood, for the repaint of what it leaves.
    virtual void changed(Property property, double value, const Geometry &before) = 0;

    // A value that does not change calls no hook: a step sets every marker and overlay, and only
    // what moved is shown again.
    template <typename T> void assign(T Geometry::*member, T value, Property property)
    {
        if (geometry_.*member != value) {
            const Geometry before = geometry_;
            geometry_.*member = value;
            changed(property, double(value), before);
        }
    }

private:
    Geometry geometry_;
};

class TextBox : public Placed
{
public:
    using Placed::Placed;

    // The text is the field's: the user may edit it.
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
};

class Shape : public Placed
{
public:
    using Placed::Placed;

    float width() const { return values().width; }
    float height() const { return values().height; }
    void setWidth(float width) { assign(&Geometry::width, width, Property::Width); }
    bool isVisible() const { return values().visible; }
    void setVisible(bool visible) { assign(&Geometry::visible, visible, Property::Visible); }
};

// The ends of a line control, in single-precision pixels of its container, read back as written.
struct Ends {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    bool operator==(const Ends &) const = default;
};

class LineControl : public Control
{
public:
    using Values = Ends;

    explicit LineControl(const Ends &ends) : ends_(ends) {}

    float x1() const { return ends_.x1; }
    float y1() const { return ends_.y1; }
    float x2() const { return ends_.x2; }
    float y2() const { return ends_.y2; }
    void setX1(float value) { assign(&Ends::x1, value, Property::X1); }
    void setY1(float value) { assign(&Ends::y1, value, Property::Y1); }
    void setX2(float value) { assign(&Ends::x2, value, Property::X2); }
    void setY2(float value) { assign(&Ends::y2, value, Property::Y2); }
    const Ends &values() const { return ends_; }

protected:
    // As Placed::changed, with the ends before the change.
    virtual void changed(Property property, double value, const Ends &before) = 0;

private:
    void assign(float Ends::*member, float value, Property property)
    {
        if (ends_.*member != value) {
            const Ends before = ends_;
            ends_.*member = value;
            changed(property, double(value), before);
        }
    }

    Ends ends_;
};

} // namespace runtime
