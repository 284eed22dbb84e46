// SPDX-License-Identifier: GPL-3.0-or-later
#include "checkbox.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui
{

void CheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.fillRect(rect(), backColor());
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // The style gives only the indicator's size here; its place is the left edge, centred in
    // height: a 13-pixel box in a 20-pixel control starts at y = 3.
    option.rect = QRect(QPoint(0, (height() - box.height()) / 2), box.size());
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
}

} // namespace ui
