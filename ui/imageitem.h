// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "ui/lightweight.h"
#include "ui/sprite.h"

#include <QImage>

namespace ui
{

// A picture stretched to fill its box.
class ImageItem : public Lightweight, public runtime::Control
{
public:
    ImageItem(ItemLayer &layer, QString name, QRectF box, QImage picture);

    const QImage &picture() const { return picture_; }
    QRectF bounds() const override { return box_; }
    void paint(QPainter &painter, const QRect &exposed) const override;

private:
    void draw(QPainter &painter) const;

    QRectF box_;
    QImage picture_;
    // Stretched once: stretching only the part a repaint exposes would shade its pixels a little
    // differently from stretching the whole.
    mutable SpriteCache<int> stretched_{1};
};

} // namespace ui
