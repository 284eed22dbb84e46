/*
 * Keeps drawings in one ordered list and undoes them by stroke number rather than by removing
 * them. A number moves between the done and undone stacks, and drawings whose number is undone are
 * skipped when shown; they are erased only when a new stroke opens or the list is cleared.
 */
#include "drawinglist.h"

#include "ui/classicfont.h"

#include <QFontMetricsF>
#include <algorithm>

namespace ui
{

void DrawingList::clear()
{
    drawings_.clear();
    done_.clear();
    undone_.clear();
    // lastStroke_ keeps counting, so a number from before the clear is not given out again.
    openStroke_ = 0;
}

void DrawingList::add(const Drawing &drawing)
{
    drawings_.push_back(drawing);
    drawings_.back().stroke = 0;
}

void DrawingList::addToStroke(Drawing drawing)
{
    if (openStroke_ == 0) {
        // Must come before undone_ is emptied, as isUndone() reads it. After strokes 1 and 2 and
        // one undo, the next drawing erases stroke 2 and opens stroke 3.
        std::erase_if(drawings_, [this](const Drawing &d) { return isUndone(d.stroke); });
        undone_.clear();
        openStroke_ = ++lastStroke_;
        done_.push_back(openStroke_);
    }
    drawing.stroke = openStroke_;
    drawings_.push_back(std::move(drawing));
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
    beginStroke();
    return moveLast(done_, undone_);
}

int DrawingList::redo()
{
    beginStroke();
    return moveLast(undone_, done_);
}

QRegion DrawingList::area(int stroke) const
{
    QRegion area;
    for (const Drawing &drawing : drawings_) {
        if (drawing.stroke == stroke) {
            area += reach(drawing);
        }
    }
    return area;
}

QRect DrawingList::reach(const Drawing &drawing)
{
    // Generous by two pixels, so that no pixel the drawing covers falls outside, at any scale.
    const qreal half = drawing.pen.drawWidth / 2.0 + 2;
    switch (drawing.kind) {
    case Kind::Line:
        return QRectF(drawing.from, drawing.to)
            .normalized()
            .adjusted(-half, -half, half, half)
            .toAlignedRect();
    case Kind::Circle: {
        // Radius 10 with a pen of width 1 reaches 10 + 2.5 pixels from the centre.
        const qreal reach = drawing.radius + half;
        return QRectF(drawing.from - QPointF(reach, reach), drawing.from + QPointF(reach, reach))
            .toAlignedRect();
    }
    case Kind::Print:
        break;
    }
    const QFontMetricsF metrics(classicFont(drawing.pen.fontSize));
    const QPointF topLeft(drawing.pen.currentX, drawing.pen.currentY);
    const QRectF advance(topLeft,
                         QSizeF(metrics.horizontalAdvance(drawing.text), metrics.height()));
    // The ink is measured from the baseline, so the ascent moves it down to hang from the pen
    // position; glyphs can stick out of the advance box, hence the union.
    const QRectF ink =
        metrics.boundingRect(drawing.text).translated(topLeft + QPointF(0, metrics.ascent()));
    return (advance | ink).adjusted(-2, -2, 2, 2).toAlignedRect();
}

bool DrawingList::isUndone(int stroke) const
{
    return stroke != 0 && std::find(undone_.begin(), undone_.end(), stroke) != undone_.end();
}

} // namespace ui
