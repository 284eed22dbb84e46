#include "linecontrol.h"

#include <QPainter>
#include <cmath>

namespace ui
{

LineControl::LineControl(ItemLayer &layer, QString name, QLineF line, QColor colour,
                         int borderWidth, bool dashed)
    : Lightweight(layer, std::move(name)), x1_(float(line.x1())), y1_(float(line.y1())),
      x2_(float(line.x2())), y2_(float(line.y2())), colour_(colour), borderWidth_(borderWidth),
      dashed_(dashed)
{
}

void LineControl::set(float &coordinate, float value)
{
    change([&] { coordinate = value; });
}

void LineControl::setX1(float value)
{
    set(x1_, value);
}

void LineControl::setY1(float value)
{
    set(y1_, value);
}

void LineControl::setX2(float value)
{
    set(x2_, value);
}

void LineControl::setY2(float value)
{
    set(y2_, value);
}

QRectF LineControl::bounds() const
{
    const float half = float(borderWidth_) / 2 + 1;
    return QRectF(QPointF(x1_, y1_), QPointF(x2_, y2_))
        .normalized()
        .adjusted(-half, -half, half, half);
}

void LineControl::paint(QPainter &painter) const
{
    if (paintInPieces(painter)) {
        return;
    }
    const QRect area = bounds().toAlignedRect();
    const QPointF origin = area.topLeft();
    sprites_.paint(painter, QLineF(QPointF(x1_, y1_) - origin, QPointF(x2_, y2_) - origin), area,
                   [this](QPainter &on) { draw(on); });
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
    painter.drawLine(QPointF(x1_, y1_), QPointF(x2_, y2_));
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
bool LineControl::paintInPieces(QPainter &painter) const
{
    const bool horizontal = y1_ == y2_;
    if (dashed_ || horizontal == (x1_ == x2_) || painter.device()->devicePixelRatio() != 1) {
        return false;
    }
    const double u1 = horizontal ? x1_ : y1_;
    const double u2 = horizontal ? x2_ : y2_;
    const double across = horizontal ? y1_ : x1_;
    const int margin = endMargin(borderWidth_);
    const int low = int(std::floor(std::min(u1, u2)));
    const int high = int(std::floor(std::max(u1, u2)));
    if (high - low < 2 * margin + 1) {
        return false;
    }
    const int direction = u2 > u1 ? 1 : -1;
    const Band band = paintEnd(painter, horizontal, u1, across, direction, true);
    paintEnd(painter, horizontal, u2, across, -direction, false);
    if (band.last < band.first) {
        return true;
    }
    const int along = low + margin + 1;
    const int length = high - margin - along;
    const int top = int(std::floor(across)) - margin + band.first;
    const int thickness = band.last - band.first + 1;
    painter.fillRect(horizontal ? QRect(along, top, length, thickness)
                                : QRect(top, along, thickness, length),
                     colour_);
    return true;
}

// Copies the pixels around one end (those within the margin of its pixel), as a short line from
// that end inwards draws them; returns the band of pixels the line covers away from its ends.
LineControl::Band LineControl::paintEnd(QPainter &painter, bool horizontal, double end,
                                        double across, int inward, bool atStart) const
{
    const int margin = endMargin(borderWidth_);
    const int reach = 4 * margin;
    const int endPixel = int(std::floor(end));
    const int first = inward > 0 ? endPixel - margin : endPixel - margin - reach;
    const int top = int(std::floor(across)) - margin;
    const int length = 2 * margin + reach + 1;
    const int width = 2 * margin + 1;
    const QRect area =
        horizontal ? QRect(first, top, length, width) : QRect(top, first, width, length);
    auto point = [&](double u) { return horizontal ? QPointF(u, across) : QPointF(across, u); };
    // Drawn the way the line runs, so that each end is drawn as the line's own.
    const QPointF inner = point(end + inward * reach);
    const QLineF shortLine = atStart ? QLineF(point(end), inner) : QLineF(inner, point(end));
    const QImage &image =
        ends_.find(shortLine.translated(-QPointF(area.topLeft())), area, [&](QPainter &on) {
            on.setPen(pen());
            on.drawLine(shortLine);
        });

    const int piece = endPixel - margin - first;
    const QRect source = horizontal ? QRect(piece, 0, 2 * margin + 1, width)
                                    : QRect(0, piece, width, 2 * margin + 1);
    painter.drawImage(source.translated(area.topLeft()), image, source);

    Band band;
    const int plain = piece + margin + inward * (margin + 1);
    for (int i = 0; i < width; ++i) {
        const QPoint at = horizontal ? QPoint(plain, i) : QPoint(i, plain);
        if (qAlpha(image.pixel(at)) != 0) {
            band.first = band.last < band.first ? i : band.first;
            band.last = i;
        }
    }
    return band;
}

} // namespace ui
