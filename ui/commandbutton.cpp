// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbutton.h"

#include "ui/bevel.h"
#include "ui/clicks.h"

#include <QPainter>

namespace ui
{

CommandButton::CommandButton(QWidget *parent, const QString &caption, QColor backColor)
    : QPushButton(caption, parent), BackColor(backColor)
{
    callOnClick(*this);
}

// Paints back to front, each step over the last: face, bevel, caption, focus rectangle.
void CommandButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, backColor());
    const bool down = isDown();
    // Pressed swaps the light and dark sides of both rings, so the face looks sunken.
    if (down) {
        drawBevel(painter, face, Qt::black, Qt::white);
        drawBevel(painter, face.adjusted(1, 1, -1, -1), QColor(128, 128, 128), backColor());
    } else {
        drawBevel(painter, face, Qt::white, Qt::black);
        drawBevel(painter, face.adjusted(1, 1, -1, -1), backColor(), QColor(128, 128, 128));
    }
    const QRect caption = face.translated(down ? 1 : 0, down ? 1 : 0);
    painter.setFont(font());
    if (isEnabled()) {
        painter.setPen(Qt::black);
    } else {
        // The classic greyed caption: a white shadow under a grey text.
        painter.setPen(Qt::white);
        painter.drawText(caption.translated(1, 1), Qt::AlignCenter, text());
        // This pen stays set for the caption drawn below, over its shadow.
        painter.setPen(QColor(128, 128, 128));
    }
    painter.drawText(caption, Qt::AlignCenter, text());
    if (hasFocus()) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect() covers one pixel more than the rectangle's width and
        // height, so the 5 leaves the same four-pixel margin at the right and bottom as the 4 at
        // the left and top.
        painter.drawRect(face.adjusted(4, 4, -5, -5));
    }
}

} // namespace ui
