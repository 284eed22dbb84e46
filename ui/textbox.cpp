// SPDX-License-Identifier: GPL-3.0-or-later
#include "textbox.h"

#include "ui/bevel.h"
#include "ui/shownrepaint.h"

#include <QPainter>
#include <cmath>

namespace ui
{

constexpr int kEdge = 2;

TextBox::TextBox(QWidget *parent, const QString &text, Qt::Alignment alignment, QRect geometry)
    : QLineEdit(text, parent), runtime::TextBox({float(geometry.left()), float(geometry.top())})
{
    setGeometry(geometry);
    setAlignment(alignment | Qt::AlignVCenter);
    // The edge is drawn here, cheaply, instead of the style's frame: Text1 repaints every step.
    setFrame(false);
    setTextMargins(kEdge, kEdge, kEdge, kEdge);
    // The face and the edge cover the whole box, so what lies under it need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Text1 at the top and the numbers beside the graph change in the same step: in full screen
    // each is shown on its own, not as one rectangle reaching from one to the other. A new text
    // that moves the cursor is repainted once more after the text itself.
    connect(this, &QLineEdit::textChanged, this, [this] { showToolkitRepaints(*this); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { showToolkitRepaints(*this); });
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    drawBevel(painter, outer, QColor(128, 128, 128), Qt::white);
    drawBevel(painter, outer.adjusted(1, 1, -1, -1), Qt::black, QColor(192, 192, 192));
}

void TextBox::changed(runtime::Property property, double value, const runtime::Geometry &)
{
    const int at = int(std::lround(value));
    const QPoint topLeft =
        property == runtime::Property::Left ? QPoint(at, pos().y()) : QPoint(pos().x(), at);
    // An opaque widget is moved by copying its pixels along, in an X server too, and each copy is
    // remembered until the next flush; steps without a flush between them (a run at speed 0) pile
    // them up. A step gives a moving box a new text as well, so it is painted anew anyway: it is
    // moved as a see-through one.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    move(topLeft);
    setAttribute(Qt::WA_OpaquePaintEvent);
    showToolkitRepaints(*this);
}

} // namespace ui
