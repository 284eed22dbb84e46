/*
 * Turns drawing calls into page calls, adding the pen state kept in the object: width, fill style,
 * font size and print position. Changing that state sends nothing by itself; it takes effect with
 * the next drawing. In the other direction, handle() passes mouse events to the program's
 * handlers.
 */
#include "picturebox.h"

#include <string>

namespace web
{
namespace
{

// Packs the channels as 0xRRGGBB: red 255, green 128, blue 0 gives 0xFF8000.
int rgb(runtime::Colour colour)
{
    return colour.red << 16 | colour.green << 8 | colour.blue;
}

} // namespace

void PictureBox::cls()
{
    page_cls(id());
}

void PictureBox::line(runtime::PointF from, runtime::PointF to, runtime::Colour colour)
{
    page_line(id(), from.x, from.y, to.x, to.y, rgb(colour), drawWidth_, 0);
}

void PictureBox::circle(runtime::PointF centre, float radius)
{
    page_circle(id(), centre.x, centre.y, radius, drawWidth_, fillStyle_ == Solid);
}

void PictureBox::print(std::string_view text)
{
    const double height =
        page_print(id(), std::string(text).c_str(), currentX_, currentY_, fontSize_);
    // Moves to the start of the next line: after printing at y 10 with a returned height of 14,
    // the next text starts at x 0, y 24.
    currentX_ = 0;
    currentY_ += float(height);
}

float PictureBox::textWidth(std::string_view text) const
{
    return float(page_textWidth(std::string(text).c_str(), fontSize_));
}

float PictureBox::textInkRight(std::string_view text) const
{
    return float(page_textInkRight(std::string(text).c_str(), fontSize_));
}

void PictureBox::beginStroke()
{
    page_beginStroke(id());
}

void PictureBox::strokeLine(runtime::PointF from, runtime::PointF to, runtime::Colour colour)
{
    // Differs from line() only in the final 1, which marks the segment as part of a stroke.
    page_line(id(), from.x, from.y, to.x, to.y, rgb(colour), drawWidth_, 1);
}

bool PictureBox::undoStroke()
{
    return page_undoStroke(id()) != 0;
}

bool PictureBox::redoStroke()
{
    return page_redoStroke(id()) != 0;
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
    // Other event kinds select no handler. Field 0 holds the control's id, so the handler's
    // arguments start at field 1.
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
