#include "checkbox.h"

#include "ui/clicks.h"
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui
{

CheckBox::CheckBox(QWidget *parent, const QString &caption, QColor backColor)
    : QCheckBox(caption, parent), BackColor(backColor)
{
    callOnClick(*this);
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.fillRect(rect(), backColor());
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    option.rect = QRect(QPoint(0, (height() - box.height()) / 2), box.size());
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
}

} // namespace ui
