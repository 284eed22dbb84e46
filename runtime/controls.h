#pragma once

#include "runtime/colour.h"

#include <functional>
#include <string>
#include <string_view>

// The controls of a form as the program's handlers see them, whichever toolkit draws them. A
// property set is one virtual call; a runtime repaints what it changed when control returns to
// it. Events are the public handlers below, called by the runtime as the user acts; an empty one
// is no handler. Texts are UTF-8.
namespace runtime
{

struct PointF {
    double x = 0;
    double y = 0;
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

// A picture box with a retained image: whatever is drawn stays until Cls.
class PictureBox : public Control
{
public:
    enum FillStyle { Solid = 0, Transparent = 1 };
    enum Button { Left = 1, Right = 2, Middle = 4 };
    // button: the one pressed or released (for a move, the buttons held); shift: Shift 1, Ctrl 2,
    // Alt 4; x and y in the box's pixels.
    using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

    virtual int drawWidth() const = 0;
    virtual void setDrawWidth(int width) = 0;
    virtual int fillStyle() const = 0;
    virtual void setFillStyle(int style) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual float currentX() const = 0;
    virtual float currentY() const = 0;
    virtual void setCurrentX(float x) = 0;
    virtual void setCurrentY(float y) = 0;

    // Fills the picture with the back colour and forgets every drawing and stroke.
    virtual void cls() = 0;
    // A segment DrawWidth wide with round ends, so that chained segments join.
    virtual void line(PointF from, PointF to, Colour colour) = 0;
    // A black circle with an outline DrawWidth wide, filled while FillStyle is Solid.
    virtual void circle(PointF centre, float radius) = 0;
    // Black text at FontSize with its top-left corner at (CurrentX, CurrentY); then CurrentX goes
    // back to 0 and CurrentY to the next line.
    virtual void print(std::string_view text) = 0;
    virtual float textWidth(std::string_view text) const = 0;
    // How far right of CurrentX the ink of text would end: less than its width by the last
    // glyph's bearing.
    virtual float textInkRight(std::string_view text) const = 0;

    // The user's strokes: lines drawn through strokeLine() after one beginStroke() are undone and
    // redone together; undoing brings back what the stroke covered. Cls forgets them all.
    virtual void beginStroke() = 0;
    virtual void strokeLine(PointF from, PointF to, Colour colour) = 0;
    // False when there is nothing to undo or redo.
    virtual bool undoStroke() = 0;
    virtual bool redoStroke() = 0;
    // Puts what the box shows, its controls included, on the clipboard as a picture.
    virtual void copyPicture() = 0;
    virtual void setFocus() = 0;
};

} // namespace runtime
