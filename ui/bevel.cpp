// SPDX-License-Identifier: GPL-3.0-or-later
#include "bevel.h"

#include <QPainter>

namespace ui
{

void drawBevel(QPainter &painter, QRect ring, QColor topLeft, QColor bottomRight)
{
    // One-pixel rectangles, not lines: the same pixels without a pen's stroking, which cost more
    // than anything else in a repainted text box.
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), topLeft);
    painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), topLeft);
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), bottomRight);
    painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), bottomRight);
}

} // namespace ui
