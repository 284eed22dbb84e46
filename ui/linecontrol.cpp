#include "linecontrol.h"

#include <QPainter>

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
    const QRect area = bounds().toAlignedRect();
    const QPointF origin = area.topLeft();
    sprites_.paint(painter, QLineF(QPointF(x1_, y1_) - origin, QPointF(x2_, y2_) - origin), area,
                   [this](QPainter &on) { draw(on); });
}

void LineControl::draw(QPainter &painter) const
{
    QPen pen(colour_, borderWidth_, Qt::SolidLine, Qt::RoundCap);
    if (dashed_) {
        // The classic dash: 18 pixels drawn, 6 left out.
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({18.0, 6.0});
    }
    painter.setPen(pen);
    painter.drawLine(QPointF(x1_, y1_), QPointF(x2_, y2_));
}

} // namespace ui
