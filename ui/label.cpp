// SPDX-License-Identifier: GPL-3.0-or-later
#include "label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <cmath>

namespace ui
{

Label::Label(ItemLayer &layer, QString name, QPointF topLeft, QString caption, QFont font,
             QColor backColor, QColor foreColor)
    : Lightweight(layer, std::move(name)), topLeft_(topLeft), caption_(std::move(caption)),
      font_(std::move(font)), backColor_(backColor), foreColor_(foreColor), bounds_(measure())
{
}

namespace
{

constexpr QChar kIdeographicSpace(0x3000);

// The captions space their letters with ideographic spaces, which the classic face sets two thirds
// of an em wide; the substitutes set them a full em wide and would push the captions into the
// check boxes beside them.
qreal ideographicSpaceWidth(const QFont &font)
{
    return std::round(font.pixelSize() * 2.0 / 3.0);
}

} // namespace

QRectF Label::measure() const
{
    const QFontMetricsF metrics(font_);
    qreal width = 0;
    for (const QString &piece : caption_.split(kIdeographicSpace)) {
        width += metrics.horizontalAdvance(piece) + ideographicSpaceWidth(font_);
    }
    width -= ideographicSpaceWidth(font_);
    return QRectF(topLeft_, QSizeF(std::ceil(width), metrics.height()));
}

void Label::paint(QPainter &painter, const QRect &) const
{
    painter.fillRect(bounds(), backColor_);
    painter.setFont(font_);
    painter.setPen(foreColor_);
    const QFontMetricsF metrics(font_);
    QPointF at = topLeft_ + QPointF(0, metrics.ascent());
    for (const QString &piece : caption_.split(kIdeographicSpace)) {
        painter.drawText(at, piece);
        at.rx() += metrics.horizontalAdvance(piece) + ideographicSpaceWidth(font_);
    }
}

} // namespace ui
