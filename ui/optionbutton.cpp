// SPDX-License-Identifier: GPL-3.0-or-later
#include "optionbutton.h"

#include "ui/clicks.h"
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui
{
namespace
{

// Draws a radio button on its own back colour and lets its whole box take clicks. The style
// supplies only the indicator, at the left edge; the caption starts four pixels after it, and a
// dotted frame marks the focus.
constexpr int kCaptionGap = 4;

} // namespace

OptionButton::OptionButton(QWidget *parent, const QString &caption, int index, QColor backColor)
    : QRadioButton(caption, parent), BackColor(backColor), index_(index)
{
    callOnClick(*this);
}

bool OptionButton::hitButton(const QPoint &pos) const
{
    // QRadioButton's own test accepts just the indicator and caption, so a press beside a short
    // caption would miss.
    return rect().contains(pos);
}

void OptionButton::paintEvent(QPaintEvent *)
{
    // Drawn here rather than by the style, which paints its own face colour, not the back colour.
    QStylePainter painter(this);
    painter.fillRect(rect(), backColor());
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize box =
        style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this).size();
    // Centred vertically: a 13-pixel indicator in a 20-pixel box starts at row 3.
    option.rect = QRect(QPoint(0, (height() - box.height()) / 2), box);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);

    const QRect caption = rect().adjusted(box.width() + kCaptionGap, 0, 0, 0);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, text());
    if (hasFocus()) {
        const QRect used =
            painter.fontMetrics().boundingRect(caption, Qt::AlignLeft | Qt::AlignVCenter, text());
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // A one-pixel outline covers one column and row beyond its rectangle's size, hence the
        // -1s.
        painter.drawRect(used.adjusted(-1, 0, 0, -1).intersected(rect().adjusted(0, 0, -1, -1)));
    }
}

} // namespace ui
