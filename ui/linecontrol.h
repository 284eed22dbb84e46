#pragma once

#include "runtime/controls.h"
#include "ui/lightweight.h"
#include "ui/sprite.h"

#include <QColor>
#include <QLineF>
#include <QPen>

namespace ui
{

// A line control from (X1, Y1) to (X2, Y2), BorderWidth pixels thick, solid or dashed.
class LineControl : public Lightweight, public runtime::LineControl
{
public:
    LineControl(ItemLayer &layer, QString name, QLineF line, QColor colour, int borderWidth,
                bool dashed = false);

    float x1() const override { return x1_; }
    float y1() const override { return y1_; }
    float x2() const override { return x2_; }
    float y2() const override { return y2_; }
    QColor colour() const { return colour_; }
    int borderWidth() const { return borderWidth_; }
    bool isDashed() const { return dashed_; }
    void setX1(float value) override { assign(x1_, value); }
    void setY1(float value) override { assign(y1_, value); }
    void setX2(float value) override { assign(x2_, value); }
    void setY2(float value) override { assign(y2_, value); }

    QRectF bounds() const override;
    void paint(QPainter &painter, const QRect &exposed) const override;

private:
    QPen pen() const;
    void draw(QPainter &painter) const;
    // A round end of a line that runs straight across or down: the pixels around it as a short
    // line from it inwards draws them.
    struct End {
        QRect area;   // of the short line's image
        QLineF line;  // the short line
        QRect piece;  // the part copied: the pixels within the margin of the end's pixel
        QPoint plain; // in the image, where the short line is only its band
    };
    bool paintInPieces(QPainter &painter, const QRect &exposed) const;
    End end(bool horizontal, double at, double across, int inward, bool atStart) const;
    const QImage &imageOf(const End &end) const;

    float x1_;
    float y1_;
    float x2_;
    float y2_;
    QColor colour_;
    int borderWidth_;
    bool dashed_;
    // By the line's place within its pixels: a line moved by whole pixels is copied, and one that
    // moves by quarter pixels comes back to one of four.
    mutable SpriteCache<QLineF> sprites_{4};
    // The round ends of a long line that runs straight across or down, which is drawn as its two
    // ends and the plain band between them.
    mutable SpriteCache<QLineF> ends_{8};
};

} // namespace ui
