// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape.h"

#include <QPainter>
#include <algorithm>

namespace ui
{

Shape::Shape(ItemLayer &layer, QString name, QRectF box, Look look)
    : Lightweight(layer, std::move(name)), runtime::Shape({float(box.left()), float(box.top()),
                                                           float(box.width()),
                                                           float(box.height())}),
      look_(look)
{
}

QRectF Shape::figureOf(const runtime::Geometry &at) const
{
    if (look_.kind == Kind::Rectangle) {
        return QRectF(at.left, at.top, at.width, at.height);
    }
    // A box at 10, 20 of 30 by 20 gives a diameter of 20 and a figure at 15, 20.
    const float diameter = std::min(at.width, at.height);
    return QRectF(at.left + (at.width - diameter) / 2, at.top + (at.height - diameter) / 2,
                  diameter, diameter);
}

QRectF Shape::boundsOf(const runtime::Geometry &at) const
{
    // The whole pixels it is painted on may stick out of the figure by the rounding.
    const QRectF shape = figureOf(at);
    // A left edge at 10.4 is painted from pixel 10, which the figure alone would leave out.
    return shape | QRectF(shape.toRect());
}

void Shape::changed(runtime::Property property, double value, const runtime::Geometry &before)
{
    if (property == runtime::Property::Visible) {
        Lightweight::setVisible(value != 0);
    } else {
        // Worked out from before, not from values(), so that the place where the shape stood is
        // repainted.
        repaint(boundsOf(before));
    }
}

void Shape::paint(QPainter &painter, const QRect &) const
{
    // Whole pixels, with the outline inside the figure as the classic shapes draw it.
    const QRect pixels = figure().toRect();
    if (look_.kind == Kind::Rectangle && look_.fill && !look_.border) {
        painter.fillRect(pixels, *look_.fill);
        return;
    }
    // The size is enough as a key because look_ keeps its value from construction; the position is
    // left to the copy. A figure of 10 by 10 pixels is kept as an image of 12 by 12.
    sprites_.paint(painter, pixels.size(), pixels.adjusted(-1, -1, 1, 1),
                   [&](QPainter &on) { draw(on, pixels); });
}

void Shape::draw(QPainter &painter, QRect pixels) const
{
    // Without a border the pen must be switched off, as a painter's default pen would draw an
    // outline.
    painter.setPen(look_.border ? QPen(*look_.border, 1) : QPen(Qt::NoPen));
    painter.setBrush(look_.fill ? QBrush(*look_.fill) : QBrush(Qt::NoBrush));
    // A 1 px pen reaches one pixel past the rectangle's width and height, so 10 pixels across need
    // a rectangle of 9.
    const QRect area = look_.border ? pixels.adjusted(0, 0, -1, -1) : pixels;
    if (look_.kind == Kind::Rectangle) {
        painter.drawRect(area);
    } else {
        painter.drawEllipse(area);
    }
}

} // namespace ui
