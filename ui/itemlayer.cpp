// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlayer.h"

#include "ui/lightweight.h"
#include "ui/shownrepaint.h"

#include <QWidget>

namespace ui
{

Lightweight::Lightweight(ItemLayer &layer, QString name) : layer_(layer), name_(std::move(name))
{
    // The layer keeps this bare pointer and never drops it, so the item must live as long as the
    // layer paints.
    layer_.add(this);
}

void Lightweight::setVisible(bool visible)
{
    assign(visible_, visible);
}

void Lightweight::repaint(const QRectF &before) const
{
    // Covers the old place and the new: an item moved from x 10-20 to 30-40 repaints 10-40.
    const QRect area = (before | bounds()).toAlignedRect();
    if (requested_.contains(area)) {
        return;
    }
    // The whole rectangle asked for so far, so that no change inside it can be left out.
    requested_ |= area;
    layer_.repaintArea(requested_);
}

void ItemLayer::repaintArea(QRect area) const
{
    repaintShown(owner_, area);
}

const std::vector<ItemLayer::Reach> &ItemLayer::reaching(const QRect &area) const
{
    // One buffer serves every call, so the returned reference holds only until the next one.
    reached_.clear();
    for (const Lightweight *item : items_) {
        // Reset for hidden and distant items too, so that the next change to any of them asks for
        // its repaint again.
        item->requested_ = QRect();
        const QRect reach = item->bounds().toAlignedRect();
        if (item->isVisible() && reach.intersects(area)) {
            reached_.push_back({item, reach});
        }
    }
    return reached_;
}

void ItemLayer::paintItems(QPainter &painter, const std::vector<Reach> &reached, const QRect &rect)
{
    for (const Reach &reach : reached) {
        if (reach.area.intersects(rect)) {
            reach.item->paint(painter, rect);
        }
    }
}

void ItemLayer::paintItems(QPainter &painter, const std::vector<Reach> &reached,
                           const QRegion &region)
{
    // The bounds may span gaps between the region's rectangles; the caller's clip to the region
    // keeps items from painting there.
    const QRect bounds = region.boundingRect();
    for (const Reach &reach : reached) {
        if (region.intersects(reach.area)) {
            reach.item->paint(painter, bounds);
        }
    }
}

} // namespace ui
