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

    float left() const override { return left_; }
    float top() const override { return top_; }
    float width() const override { return width_; }
    float height() const override { return height_; }
    const Look &look() const { return look_; }
    void setLeft(float left) override { assign(left_, left); }
    void setTop(float top) override { assign(top_, top); }
    void setWidth(float width) override { assign(width_, width); }
    bool isVisible() const override { return Lightweight::isVisible(); }
    void setVisible(bool visible) override { Lightweight::setVisible(visible); }

    // The rectangle or circle as drawn, without the transparent rest of a circle's box.
    QRectF figure() const;
    QRectF bounds() const override;
    void paint(QPainter &painter, const QRect &exposed) const override;

private:
    void draw(QPainter &painter, QRect pixels) const;

    float left_;
    float top_;
    float width_;
    float height_;
    Look look_;
    mutable SpriteCache<QSize> sprites_{1}; // a moving marker keeps its size
};

} // namespace ui
