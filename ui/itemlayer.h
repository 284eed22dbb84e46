#pragma once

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
    // than one clipped to a whole region.
    template <typename Background>
    void paint(QPainter &painter, const QRegion &exposed, Background &&background) const
    {
        const std::vector<Reach> &reached = reaching(exposed.boundingRect());
        for (const QRect &rect : exposed) {
            painter.setClipRect(rect);
            background(rect);
            paintItems(painter, reached, rect);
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

    QWidget &owner_;
    std::vector<Lightweight *> items_;
    mutable std::vector<Reach> reached_;
};

} // namespace ui
