// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "ui/lightweight.h"
#include "ui/sprite.h"

#include <QColor>
#include <optional>

namespace ui
{

// A rectangle or circle shape. A circle takes the smaller of width and height as its diameter and
// is centred in its box; the rest of the box stays transparent.
class Shape : public Lightweight, public runtime::Shape
{
public:
    enum class Kind { Rectangle, Circle };

    struct Look {
        Kind kind = Kind::Rectangle;
        std::optional<QColor> fill;   // none: transparent
        std::optional<QColor> border; // none: no border; otherwise 1 px solid
    };

    Shape(ItemLayer &layer, QString name, QRectF box, Look look);

    using runtime::Shape::isVisible;
    using runtime::Shape::setVisible;
    const Look &look() const { return look_; }

    // The rectangle or circle as drawn, without the transparent rest of a circle's box.
    QRectF figure() const { return figureOf(values()); }
    QRectF bounds() const override { return boundsOf(values()); }
    void paint(QPainter &painter, const QRect &exposed) const override;

protected:
    void changed(runtime::Property property, double value,
                 const runtime::Geometry &before) override;

private:
    QRectF figureOf(const runtime::Geometry &at) const;
    QRectF boundsOf(const runtime::Geometry &at) const;
    void draw(QPainter &painter, QRect pixels) const;

    Look look_;
    mutable SpriteCache<QSize> sprites_{1}; // a moving marker keeps its size
};

} // namespace ui
