// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/sprite.h"

#include <QPainter>
#include <QRect>
#include <QRegion>
#include <vector>

class QWidget;

namespace ui
{

class Lightweight;

// The windowless controls of one container, painted back to front in the order they were added.
class ItemLayer
{
public:
    explicit ItemLayer(QWidget &owner) : owner_(owner) {}

    QWidget &owner() const { return owner_; }
    void add(Lightweight *item) { items_.push_back(item); }
    // By value: the area may be an item's record of what it asked for, which a paint clears.
    void repaintArea(QRect area) const;
    // Paints exposed one rectangle at a time, first its background, then the items over it, each
    // setting up the painter as it needs: a copy clipped to a rectangle is several times cheaper
    // than one clipped to a whole region. Items that are drawn, not copied (enlarged), are drawn
    // once over all the rectangles' backgrounds, clipped to the whole region: a disc drawn at scale
    // costs as much for each rectangle it reaches into as for all of it.
    template <typename Background>
    void paint(QPainter &painter, const QRegion &exposed, Background &&background) const
    {
        const std::vector<Reach> &reached = reaching(exposed.boundingRect());
        const bool copies = mayCopyKeptPixels(painter);
        for (const QRect &rect : exposed) {
            painter.setClipRect(rect);
            background(rect);
            if (copies) {
                paintItems(painter, reached, rect);
            }
        }
        if (!copies) {
            painter.setClipRegion(exposed);
            paintItems(painter, reached, exposed);
        }
    }

private:
    struct Reach {
        const Lightweight *item;
        QRect area;
    };
    // The visible items that reach into area; what they asked for is being painted now.
    const std::vector<Reach> &reaching(const QRect &area) const;
    static void paintItems(QPainter &painter, const std::vector<Reach> &reached, const QRect &rect);
    static void paintItems(QPainter &painter, const std::vector<Reach> &reached,
                           const QRegion &region);

    QWidget &owner_;
    std::vector<Lightweight *> items_;
    mutable std::vector<Reach> reached_;
};

} // namespace ui
