#include "bevel.h"

#include <QPainter>

namespace ui
{

void drawBevel(QPainter &painter, QRect ring, QColor topLeft, QColor bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(ring.topLeft(), ring.topRight());
    painter.drawLine(ring.topLeft(), ring.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(ring.bottomLeft(), ring.bottomRight());
    painter.drawLine(ring.topRight(), ring.bottomRight());
}

} // namespace ui
