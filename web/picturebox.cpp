// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebox.h"

#include <string>
#include <vector>

namespace web
{
namespace
{

// Puts a picture box's drawings on the page's canvas and turns the page's events into handler
// calls. draw sends a single drawing, and redraw replays those of an area from drawingList()
// through the same draw. Text is measured by the page, which also prints it. The page's stroke
// count is sent again whenever the drawings shown may have changed.
int rgb(runtime::Colour colour)
{
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

} // namespace

void PictureBox::cleared()
{
    page_cls(id());
    page_setStrokesShown(id(), 0);
}

void PictureBox::draw(const Drawing &drawing)
{
    const runtime::DrawingList::Pen &pen = drawing.pen;
    switch (drawing.kind) {
    case Drawing::Kind::Line:
        page_line(id(), drawing.from.x, drawing.from.y, drawing.to.x, drawing.to.y,
                  rgb(drawing.colour), pen.drawWidth);
        break;
    case Drawing::Kind::Circle:
        page_circle(id(), drawing.from.x, drawing.from.y, drawing.radius, pen.drawWidth,
                    pen.fillStyle == Solid);
        break;
    case Drawing::Kind::Print:
        // A text's place is the pen's position and not drawing.from; measure reads the same
        // fields.
        page_print(id(), drawing.text.c_str(), pen.currentX, pen.currentY, pen.fontSize);
        break;
    }
    if (drawing.stroke != 0) {
        page_setStrokesShown(id(), int(drawingList().strokesShown()));
    }
}

void PictureBox::redraw(const Area &area)
{
    // Four ints per rectangle, but the count passed on is of rectangles: two of them make 8 ints
    // and a count of 2.
    std::vector<int> rects;
    rects.reserve(4 * area.size());
    for (const runtime::Rect &r : area) {
        rects.insert(rects.end(), {r.x, r.y, r.width, r.height});
    }
    page_beginRedraw(id(), rects.data(), int(area.size()));
    drawingList().forEachShownIn(area, [this](const Drawing &drawing) { draw(drawing); });
    page_endRedraw(id());
    // Sent here too, because draw sends no count when the replay meets no stroke.
    page_setStrokesShown(id(), int(drawingList().strokesShown()));
}

PictureBox::TextExtent PictureBox::measure(const Drawing &text) const
{
    // With a reach of 10, 20, 50, 32 the rectangle below starts at (8, 18) and measures 44 by 16,
    // two pixels more on each side.
    double reach[5] = {};
    page_textReach(text.text.c_str(), text.pen.fontSize, text.pen.currentX, text.pen.currentY,
                   reach);
    // Generous by two pixels, as a line's reach.
    return {runtime::Rect::covering(reach[0] - 2, reach[1] - 2, reach[2] - reach[0] + 4,
                                    reach[3] - reach[1] + 4),
            float(reach[4])};
}

float PictureBox::textWidth(std::string_view text) const
{
    return float(page_textWidth(std::string(text).c_str(), fontSize()));
}

float PictureBox::textInkRight(std::string_view text) const
{
    return float(page_textInkRight(std::string(text).c_str(), fontSize()));
}

void PictureBox::copyPicture()
{
    page_copyPicture(id());
}

void PictureBox::setFocus()
{
    page_focus(id());
}

void PictureBox::handle(const PageEvent &event)
{
    if (event.kind == EventKind::Redraw) {
        redraw({whole_});
        return;
    }
    // A pointer avoids copying the handler for each mouse event; other kinds leave it null. Field
    // 0 is the control's id, so the handler's arguments start at field 1.
    const MouseHandler *handler = event.kind == EventKind::MouseDown   ? &onMouseDown
                                  : event.kind == EventKind::MouseMove ? &onMouseMove
                                  : event.kind == EventKind::MouseUp   ? &onMouseUp
                                                                       : nullptr;
    if (handler != nullptr && *handler) {
        (*handler)(int(event.fields[1]), int(event.fields[2]), float(event.fields[3]),
                   float(event.fields[4]));
    }
}

} // namespace web
