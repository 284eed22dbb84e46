// SPDX-License-Identifier: GPL-3.0-or-later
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

    QColor colour() const { return colour_; }
    int borderWidth() const { return borderWidth_; }
    bool isDashed() const { return dashed_; }

    QRectF bounds() const override { return boundsOf(values()); }
    void paint(QPainter &painter, const QRect &exposed) const override;

protected:
    void changed(runtime::Property, double, const runtime::Ends &before) override
    {
        repaint(boundsOf(before));
    }

private:
    QRectF boundsOf(const runtime::Ends &ends) const;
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
