#include "itemlayer.h"

#include "ui/lightweight.h"

#include <QPainter>
#include <QWidget>

namespace ui
{

Lightweight::Lightweight(ItemLayer &layer, QString name) : layer_(layer), name_(std::move(name))
{
    layer_.add(this);
}

void Lightweight::setVisible(bool visible)
{
    change([&] { visible_ = visible; });
}

void Lightweight::repaint(const QRectF &before) const
{
    layer_.repaintArea(before | bounds());
}

void ItemLayer::repaintArea(const QRectF &area) const
{
    owner_.update(area.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void ItemLayer::paint(QPainter &painter, const QRect &exposed) const
{
    for (const Lightweight *item : items_) {
        if (item->isVisible() && item->bounds().intersects(exposed)) {
            painter.save();
            item->paint(painter);
            painter.restore();
        }
    }
}

} // namespace ui
