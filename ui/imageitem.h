#pragma once

#include "ui/lightweight.h"

#include <QImage>

namespace ui
{

// A picture stretched to fill its box.
class ImageItem : public Lightweight
{
public:
    ImageItem(ItemLayer &layer, QString name, QRectF box, QImage picture);

    const QImage &picture() const { return picture_; }
    QRectF bounds() const override { return box_; }
    void paint(QPainter &painter) const override;

private:
    QRectF box_;
    QImage picture_;
};

} // namespace ui
