// SPDX-License-Identifier: GPL-3.0-or-later
#include "sunkenborder.h"

#include "ui/bevel.h"

#include <QPainter>

namespace ui
{

SunkenBorder::SunkenBorder(QWidget *parent, int lineWidth) : QWidget(parent), lineWidth_(lineWidth)
{
    // Its rings cover all of it that its client does not.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SunkenBorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor dark = palette().dark().color();
    const QColor light = palette().light().color();
    for (int ring = 0; ring < lineWidth_; ++ring) {
        drawBevel(painter, rect().adjusted(ring, ring, -ring, -ring), dark, light);
    }
}

} // namespace ui
