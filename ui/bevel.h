// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace ui
{

// One ring of a classic 3D edge: topLeft along the top and left, bottomRight along the bottom
// and right. Two rings make a raised button face or a sunken text field.
void drawBevel(QPainter &painter, QRect ring, QColor topLeft, QColor bottomRight);

} // namespace ui
