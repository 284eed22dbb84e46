// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "runtime/drawinglist.h"

#include <string_view>

namespace runtime
{

// A picture box with a retained image: whatever is drawn stays until Cls. The pen state and the
// list of drawings with the user's strokes are kept here, so that every runtime undoes by the same
// rule; a runtime only puts the drawings on its pixels, through the hooks below.
class PictureBox : public Control
{
public:
    enum FillStyle { Solid = 0, Transparent = 1 };
    enum Button { Left = 1, Right = 2, Middle = 4 };
    using Drawing = DrawingList::Drawing;
    using Area = DrawingList::Area;
    // button: the one pressed or released (for a move, the buttons held); shift: Shift 1, Ctrl 2,
    // Alt 4; x and y in the box's pixels.
    using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

    explicit PictureBox(double fontSize) { pen_.fontSize = fontSize; }

    int drawWidth() const { return pen_.drawWidth; }
    void setDrawWidth(int width) { pen_.drawWidth = width; }
    int fillStyle() const { return pen_.fillStyle; }
    void setFillStyle(int style) { pen_.fillStyle = style; }
    double fontSize() const { return pen_.fontSize; }
    void setFontSize(double points) { pen_.fontSize = points; }
    float currentX() const { return pen_.currentX; }
    float currentY() const { return pen_.currentY; }
    void setCurrentX(float x) { pen_.currentX = x; }
    void setCurrentY(float y) { pen_.currentY = y; }

    // Fills the picture with the back colour and forgets every drawing and stroke.
    void cls();
    // A segment DrawWidth wide with round ends, so that chained segments join.
    void line(PointF from, PointF to, Colour colour);
    // A black circle with an outline DrawWidth wide, filled while FillStyle is Solid.
    void circle(PointF centre, float radius);
    // Black text at FontSize with its top-left corner at (CurrentX, CurrentY); then CurrentX goes
    // back to 0 and CurrentY to the next line.
    void print(std::string_view text);
    virtual float textWidth(std::string_view text) const = 0;
    // How far right of CurrentX the ink of text would end: less than its width by the last
    // glyph's bearing.
    virtual float textInkRight(std::string_view text) const = 0;

    // The user's strokes: lines drawn through strokeLine() after one beginStroke() are undone and
    // redone together; undoing brings back what the stroke covered. Cls forgets them all.
    void beginStroke() { drawings_.beginStroke(); }
    void strokeLine(PointF from, PointF to, Colour colour);
    // False when there is nothing to undo or redo.
    bool undoStroke() { return showStroke(drawings_.undo()); }
    bool redoStroke() { return showStroke(drawings_.redo()); }
    // Puts what the box shows, its controls included, on the clipboard as a picture.
    virtual void copyPicture() = 0;
    virtual void setFocus() = 0;

    const DrawingList &drawingList() const { return drawings_; }

protected:
    // Where a text may cover pixels, and how far down the next line starts.
    struct TextExtent {
        Rect reach;
        float lineHeight = 0;
    };

    // The picture is filled with the back colour.
    virtual void cleared() = 0;
    // A new drawing goes onto the picture, with the pen it carries.
    virtual void draw(const Drawing &drawing) = 0;
    // The area is filled with the back colour and every drawing shown in it drawn again there.
    virtual void redraw(const Area &area) = 0;
    virtual TextExtent measure(const Drawing &text) const = 0;

private:
    void add(Drawing drawing, bool stroke);
    bool showStroke(int stroke);

    DrawingList::Pen pen_;
    DrawingList drawings_;
};

} // namespace runtime
