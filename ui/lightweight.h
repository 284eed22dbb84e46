// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QRectF>
#include <QString>

class QPainter;

namespace ui
{

class ItemLayer;

// A windowless control (label, shape, line, picture): its container paints it and it takes no
// mouse input, so it always lies under the container's windowed controls.
class Lightweight
{
public:
    Lightweight(ItemLayer &layer, QString name);
    virtual ~Lightweight() = default;
    Lightweight(const Lightweight &) = delete;
    Lightweight &operator=(const Lightweight &) = delete;

    const QString &name() const { return name_; }
    ItemLayer &layer() const { return layer_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    // The area the item paints, in its container's pixels.
    virtual QRectF bounds() const = 0;
    // Paints the item, or at least its part within exposed, to which the painter is clipped.
    virtual void paint(QPainter &painter, const QRect &exposed) const = 0;

protected:
    // Sets one property of the geometry or look; an unchanged value repaints nothing.
    template <typename T> void assign(T &property, T value)
    {
        if (property != value) {
            change([&] { property = value; });
        }
    }
    // Wraps a change of geometry or look so that only the old and new areas are repainted.
    template <typename Change> void change(Change &&apply)
    {
        const QRectF before = bounds();
        apply();
        repaint(before);
    }
    // After a change: repaints where the item was and where it is now.
    void repaint(const QRectF &before) const;

private:
    friend class ItemLayer;

    ItemLayer &layer_;
    QString name_;
    bool visible_ = true;
    // What this item has asked its container to repaint since the container last painted: the
    // several setters of one move ask once, not each for nearly the same rectangle.
    mutable QRect requested_;
};

} // namespace ui
