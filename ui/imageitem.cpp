// SPDX-License-Identifier: GPL-3.0-or-later
#include "imageitem.h"

#include <QPainter>

namespace ui
{

ImageItem::ImageItem(ItemLayer &layer, QString name, QRectF box, QImage picture)
    : Lightweight(layer, std::move(name)), box_(box), picture_(std::move(picture))
{
}

void ImageItem::paint(QPainter &painter, const QRect &) const
{
    // The key can stay 0 because box and picture never change after construction; the area is the
    // box rounded outwards to whole pixels.
    stretched_.paint(painter, 0, box_.toAlignedRect(), [this](QPainter &on) { draw(on); });
}

void ImageItem::draw(QPainter &painter) const
{
    // Keeps the smoothing hint from whatever the painter draws next.
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box_, picture_);
    painter.restore();
}

} // namespace ui
