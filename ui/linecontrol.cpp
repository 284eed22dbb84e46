// SPDX-License-Identifier: GPL-3.0-or-later
#include "linecontrol.h"

#include <QPainter>
#include <cmath>

namespace ui
{

LineControl::LineControl(ItemLayer &layer, QString name, QLineF line, QColor colour,
                         int borderWidth, bool dashed)
    : Lightweight(layer, std::move(name)), runtime::LineControl({float(line.x1()), float(line.y1()),
                                                                 float(line.x2()),
                                                                 float(line.y2())}),
      colour_(colour), borderWidth_(borderWidth), dashed_(dashed)
{
}

QRectF LineControl::boundsOf(const runtime::Ends &ends) const
{
    // Past the round ends' half width, the pixels an aliased edge touches lie within half a pixel.
    const float half = float(borderWidth_) / 2 + 0.5f;
    return QRectF(QPointF(ends.x1, ends.y1), QPointF(ends.x2, ends.y2))
        .normalized()
        .adjusted(-half, -half, half, half);
}

void LineControl::paint(QPainter &painter, const QRect &exposed) const
{
    if (paintInPieces(painter, exposed)) {
        return;
    }
    const QRect area = bounds().toAlignedRect();
    const QPointF origin = area.topLeft();
    sprites_.paint(painter, QLineF(QPointF(x1(), y1()) - origin, QPointF(x2(), y2()) - origin),
                   area, [this](QPainter &on) { draw(on); });
}

QPen LineControl::pen() const
{
    QPen pen(colour_, borderWidth_, Qt::SolidLine, Qt::RoundCap);
    if (dashed_) {
        // The classic dash: 18 pixels drawn, 6 left out.
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({18.0, 6.0});
    }
    return pen;
}

void LineControl::draw(QPainter &painter) const
{
    painter.setPen(pen());
    painter.drawLine(QPointF(x1(), y1()), QPointF(x2(), y2()));
}

namespace
{

// How far a round end can reach into the pixels around its end point, with room to spare.
int endMargin(int borderWidth)
{
    return borderWidth / 2 + 3;
}

} // namespace

// A line that runs straight across or down is, away from its round ends, a plain band of whole
// pixels: it is drawn as a copy of each end and a filled rectangle between them. The ends are
// copied from short lines drawn once for each place an end takes within its pixel.
bool LineControl::paintInPieces(QPainter &painter, const QRect &exposed) const
{
    const bool horizontal = y1() == y2();
    if (dashed_ || horizontal == (x1() == x2()) || !mayCopyKeptPixels(painter)) {
        return false;
    }
    const double u1 = horizontal ? x1() : y1();
    const double u2 = horizontal ? x2() : y2();
    const double across = horizontal ? y1() : x1();
    const int margin = endMargin(borderWidth_);
    const int low = int(std::floor(std::min(u1, u2)));
    const int high = int(std::floor(std::max(u1, u2)));
    if (high - low < 2 * margin + 1) {
        return false;
    }
    const int direction = u2 > u1 ? 1 : -1;
    const End ends[2] = {end(horizontal, u1, across, direction, true),
                         end(horizontal, u2, across, -direction, false)};
    for (const End &e : ends) {
        if (e.piece.intersects(exposed)) {
            painter.drawImage(e.piece.topLeft(), imageOf(e), e.piece.translated(-e.area.topLeft()));
        }
    }
    const int along = low + margin + 1;
    const int length = high - margin - along;
    const QRect between = horizontal
                              ? QRect(along, ends[0].area.top(), length, ends[0].area.height())
                              : QRect(ends[0].area.left(), along, ends[0].area.width(), length);
    if (length <= 0 || !between.intersects(exposed)) {
        return true;
    }
    // The band: the pixels across the short line where it is plain.
    const QImage &image = imageOf(ends[0]);
    int first = -1;
    int last = -1;
    const int width = horizontal ? image.height() : image.width();
    for (int i = 0; i < width; ++i) {
        const QPoint at = horizontal ? QPoint(ends[0].plain.x(), i) : QPoint(i, ends[0].plain.y());
        if (qAlpha(reinterpret_cast<const QRgb *>(image.constScanLine(at.y()))[at.x()]) != 0) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    if (first >= 0) {
        painter.fillRect(horizontal
                             ? QRect(along, between.top() + first, length, last - first + 1)
                             : QRect(between.left() + first, along, last - first + 1, length),
                         colour_);
    }
    return true;
}

LineControl::End LineControl::end(bool horizontal, double at, double across, int inward,
                                  bool atStart) const
{
    const int margin = endMargin(borderWidth_);
    const int reach = 4 * margin;
    const int endPixel = int(std::floor(at));
    const int first = inward > 0 ? endPixel - margin : endPixel - margin - reach;
    const int top = int(std::floor(across)) - margin;
    const int length = 2 * margin + reach + 1;
    const int width = 2 * margin + 1;
    auto point = [&](double u) { return horizontal ? QPointF(u, across) : QPointF(across, u); };
    auto rect = [&](int u, int v, int du, int dv) {
        return horizontal ? QRect(u, v, du, dv) : QRect(v, u, dv, du);
    };
    End e;
    e.area = rect(first, top, length, width);
    // Drawn the way the line runs, so that each end is drawn as the line's own.
    const QPointF inner = point(at + inward * reach);
    e.line = atStart ? QLineF(point(at), inner) : QLineF(inner, point(at));
    e.piece = rect(endPixel - margin, top, 2 * margin + 1, width);
    const int plain = endPixel - first + inward * (margin + 1);
    e.plain = horizontal ? QPoint(plain, 0) : QPoint(0, plain);
    return e;
}

const QImage &LineControl::imageOf(const End &end) const
{
    return ends_.find(end.line.translated(-QPointF(end.area.topLeft())), end.area,
                      [&](QPainter &on) {
                          on.setPen(pen());
                          on.drawLine(end.line);
                      });
}

} // namespace ui
