// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "ui/lightweight.h"

#include <QColor>
#include <QFont>

namespace ui
{

// An auto-sized label: as large as its caption in its font, filled with its back colour.
class Label : public Lightweight, public runtime::Control
{
public:
    Label(ItemLayer &layer, QString name, QPointF topLeft, QString caption, QFont font,
          QColor backColor, QColor foreColor);

    const QString &caption() const { return caption_; }
    const QFont &font() const { return font_; }
    QColor backColor() const { return backColor_; }
    QColor foreColor() const { return foreColor_; }

    QRectF bounds() const override { return bounds_; }
    void paint(QPainter &painter, const QRect &exposed) const override;

private:
    QRectF measure() const;

    QPointF topLeft_;
    QString caption_;
    QFont font_;
    QColor backColor_;
    QColor foreColor_;
    QRectF bounds_; // a label never changes, and measuring text is costly on every repaint
};

} // namespace ui
