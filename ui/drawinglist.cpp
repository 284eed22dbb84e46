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
        std::erase_if(drawings_, [this](const Drawing &d) { return isUndone(d.stroke); });
        undone_.clear();
        openStroke_ = ++lastStroke_;
        done_.push_back(openStroke_);
    }
    drawing.stroke = openStroke_;
    drawings_.push_back(std::move(drawing));
}

int DrawingList::undo()
{
    beginStroke();
    if (done_.empty()) {
        return 0;
    }
    undone_.push_back(done_.back());
    done_.pop_back();
    return undone_.back();
}

int DrawingList::redo()
{
    beginStroke();
    if (undone_.empty()) {
        return 0;
    }
    done_.push_back(undone_.back());
    undone_.pop_back();
    return done_.back();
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
    const QRectF ink =
        metrics.boundingRect(drawing.text).translated(topLeft + QPointF(0, metrics.ascent()));
    return (advance | ink).adjusted(-2, -2, 2, 2).toAlignedRect();
}

bool DrawingList::isUndone(int stroke) const
{
    return stroke != 0 && std::find(undone_.begin(), undone_.end(), stroke) != undone_.end();
}

} // namespace ui
