// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawinglist.h"

#include <algorithm>

namespace runtime
{

// Keeps drawings in one list in the order drawn, and undoes by stroke number alone: undo and redo
// move a number between two stacks while its drawings stay in place, hidden by isUndone. A redone
// stroke thus returns at its old depth. Opening a new stroke erases the undone drawings for good.
Rect DrawingList::reachOf(const Drawing &drawing)
{
    const double half = drawing.pen.drawWidth / 2.0 + 2;
    if (drawing.kind == Drawing::Kind::Circle) {
        const double reach = drawing.radius + half;
        const double left = drawing.from.x - reach;
        const double top = drawing.from.y - reach;
        return Rect::covering(left, top, drawing.from.x + reach - left,
                              drawing.from.y + reach - top);
    }
    double left = drawing.from.x;
    double top = drawing.from.y;
    double width = drawing.to.x - left;
    double height = drawing.to.y - top;
    // A line drawn leftwards, from x 10 to 4, has width -6: left becomes 4, width 6.
    if (width < 0) {
        left += width;
        width = -width;
    }
    if (height < 0) {
        top += height;
        height = -height;
    }
    return Rect::covering(left - half, top - half, width + half + half, height + half + half);
}

void DrawingList::clear()
{
    drawings_.clear();
    done_.clear();
    undone_.clear();
    // lastStroke_ is not reset, so later strokes do not reuse numbers from before the clear.
    openStroke_ = 0;
}

const DrawingList::Drawing &DrawingList::add(Drawing drawing)
{
    drawing.stroke = 0;
    return drawings_.emplace_back(std::move(drawing));
}

const DrawingList::Drawing &DrawingList::addToStroke(Drawing drawing)
{
    if (openStroke_ == 0) {
        // Must precede the clear below: isUndone reads undone_, and with that empty the hidden
        // drawings would stay and show again.
        std::erase_if(drawings_, [this](const Drawing &d) { return isUndone(d.stroke); });
        undone_.clear();
        openStroke_ = ++lastStroke_;
        done_.push_back(openStroke_);
    }
    drawing.stroke = openStroke_;
    return drawings_.emplace_back(std::move(drawing));
}

namespace
{

// Moves the last stroke of one list to the end of the other and tells it, 0 when there was none.
int moveLast(std::vector<int> &from, std::vector<int> &to)
{
    if (from.empty()) {
        return 0;
    }
    to.push_back(from.back());
    from.pop_back();
    return to.back();
}

} // namespace

int DrawingList::undo()
{
    // Without this, the next drawing would join the stroke just undone and be hidden with it.
    beginStroke();
    return moveLast(done_, undone_);
}

int DrawingList::redo()
{
    beginStroke();
    return moveLast(undone_, done_);
}

DrawingList::Area DrawingList::area(int stroke) const
{
    Area area;
    for (const Drawing &drawing : drawings_) {
        // Undone strokes match too, as their drawings stay listed until a new stroke opens.
        if (drawing.stroke == stroke) {
            area.push_back(drawing.reach);
        }
    }
    return area;
}

bool DrawingList::touches(const Area &area, const Rect &rect)
{
    return std::any_of(area.begin(), area.end(),
                       [&](const Rect &part) { return part.intersects(rect); });
}

bool DrawingList::isUndone(int stroke) const
{
    return stroke != 0 && std::find(undone_.begin(), undone_.end(), stroke) != undone_.end();
}

} // namespace runtime
