// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame.h"

#include <QFontMetrics>
#include <QPainter>

namespace ui
{

Frame::Frame(QWidget *parent, QString caption, QColor backColor)
    : QWidget(parent), BackColor(backColor), caption_(std::move(caption))
{
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), backColor());
    const QFontMetrics metrics(font());
    // The border runs through the middle of the caption's line, as classic frames draw it.
    const QRect border = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(border);
    painter.setPen(Qt::white);
    painter.drawRect(border.translated(1, 1));
    const QRect caption(8, 0, metrics.horizontalAdvance(caption_) + 2, metrics.height());
    painter.fillRect(caption, backColor());
    painter.setPen(Qt::black);
    painter.drawText(caption, Qt::AlignCenter, caption_);
}

} // namespace ui
