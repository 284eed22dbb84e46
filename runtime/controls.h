#pragma once

#include "runtime/colour.h"
#include "runtime/geometry.h"

#include <functional>
#include <string>
#include <string_view>

// The controls of a form as the program's handlers see them, whichever toolkit draws them. A
// property set is one virtual call; a runtime repaints what it changed when control returns to
// it. Events are the public handlers below, called by the runtime as the user acts; an empty one
// is no handler. Texts are UTF-8.
namespace runtime
{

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

    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Pressed by the program (a presenter key): shown pressed as by the mouse, then onClick.
    virtual void click() = 0;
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

// A control the program moves by its Left and Top: single-precision pixels of the container, read
// back as written.
class Placed : public Control
{
public:
    virtual float left() const = 0;
    virtual float top() const = 0;
    virtual void setLeft(float left) = 0;
    virtual void setTop(float top) = 0;
};

class TextBox : public Placed
{
public:
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
};

class Shape : public Placed
{
public:
    virtual float width() const = 0;
    virtual float height() const = 0;
    virtual void setWidth(float width) = 0;
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
};

class LineControl : public Control
{
public:
    virtual float x1() const = 0;
    virtual float y1() const = 0;
    virtual float x2() const = 0;
    virtual float y2() const = 0;
    virtual void setX1(float value) = 0;
    virtual void setY1(float value) = 0;
    virtual void setX2(float value) = 0;
    virtual void setY2(float value) = 0;
};

} // namespace runtime
