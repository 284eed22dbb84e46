// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebox.h"

#include <utility>

namespace runtime
{

void PictureBox::cls()
{
    // The list is emptied before the hook runs, so a runtime that reads drawingList() in cleared()
    // finds nothing left to draw.
    drawings_.clear();
    cleared();
}

void PictureBox::line(PointF from, PointF to, Colour colour)
{
    add({.kind = Drawing::Kind::Line, .from = from, .to = to, .colour = colour}, false);
}

void PictureBox::circle(PointF centre, float radius)
{
    add({.kind = Drawing::Kind::Circle, .from = centre, .radius = radius}, false);
}

void PictureBox::print(std::string_view text)
{
    // The drawing takes its copy of the pen first: it is measured and drawn at the old CurrentX
    // and CurrentY, and pen_ moves to the next line only afterwards.
    Drawing drawing{.kind = Drawing::Kind::Print, .pen = pen_, .text = std::string(text)};
    const TextExtent extent = measure(drawing);
    drawing.reach = extent.reach;
    draw(drawings_.add(std::move(drawing)));
    pen_.currentX = 0;
    pen_.currentY += extent.lineHeight;
}

void PictureBox::strokeLine(PointF from, PointF to, Colour colour)
{
    add({.kind = Drawing::Kind::Line, .from = from, .to = to, .colour = colour}, true);
}

void PictureBox::add(Drawing drawing, bool stroke)
{
    // reachOf() gets the drawing with its pen already set, and the reach is stored before the list
    // takes the drawing over.
    drawing.pen = pen_;
    drawing.reach = DrawingList::reachOf(drawing);
    draw(stroke ? drawings_.addToStroke(std::move(drawing)) : drawings_.add(std::move(drawing)));
}

bool PictureBox::showStroke(int stroke)
{
    if (stroke == 0) {
        return false;
    }
    // Only where the stroke went: nothing else changes.
    redraw(drawings_.area(stroke));
    return true;
}

} // namespace runtime
