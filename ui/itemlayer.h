#pragma once

#include <QRect>
#include <vector>

class QPainter;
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
    void repaintArea(const QRectF &area) const;
    void paint(QPainter &painter, const QRect &exposed) const;

private:
    QWidget &owner_;
    std::vector<Lightweight *> items_;
};

} // namespace ui
