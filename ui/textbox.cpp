#include "textbox.h"

#include "ui/bevel.h"
#include "ui/shownrepaint.h"
#include "ui/sprite.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

namespace ui
{

constexpr int kEdge = 2;

TextBox::TextBox(QWidget *parent, const QString &text, Qt::Alignment alignment)
    : QLineEdit(text, parent)
{
    setAlignment(alignment | Qt::AlignVCenter);
    // The edge is drawn here, cheaply, instead of the style's frame: Text1 repaints every step.
    setFrame(false);
    setTextMargins(kEdge, kEdge, kEdge, kEdge);
    // The face and the edge cover the whole box, so what lies under it need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Text1 at the top and the numbers beside the graph change in the same step: in full screen
    // each is shown on its own, not as one rectangle reaching from one to the other.
    connect(this, &QLineEdit::textChanged, this, [this] { showToolkitRepaints(*this); });
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!paintNumber(painter)) {
        painter.end();
        QLineEdit::paintEvent(event);
        painter.begin(this);
    }
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    drawBevel(painter, outer, QColor(128, 128, 128), Qt::white);
    drawBevel(painter, outer.adjusted(1, 1, -1, -1), Qt::black, QColor(192, 192, 192));
}

void TextBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        numbers_.reset();
    }
    QLineEdit::changeEvent(event);
}

// What the line edit paints for a number that nobody is editing, from glyphs looked up once: a
// run sets a new number every step, and laying out and shaping it was the dearest part of the
// step. Anything else (editing, a selection, other characters, a text too wide, or enlarged, where
// its glyphs are drawn otherwise) is left to it.
bool TextBox::paintNumber(QPainter &painter)
{
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (!mayCopyKeptPixels(painter) || hasFocus() || hasSelectedText() || !isEnabled() ||
        echoMode() != Normal || layoutDirection() != Qt::LeftToRight ||
        (horizontal != Qt::AlignLeft && horizontal != Qt::AlignRight &&
         horizontal != Qt::AlignHCenter)) {
        return false;
    }
    if (!numbers_) {
        numbers_.emplace(font());
    }
    const std::optional<NumberGlyphs::Line> line = numbers_->line(text());
    const QFontMetrics metrics = fontMetrics();
    // The line is as high as the font, unless the ink reaches beyond it; then the line edit knows.
    if (!line || line->inkBottom - line->inkTop + 1 >= metrics.height()) {
        return false;
    }
    // The line edit's text line: two pixels in from the sides of the contents, centred in height,
    // one pixel left for the cursor.
    constexpr int kSideMargin = 2;
    const QRect contents = rect().marginsRemoved(textMargins());
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const int lineLeft = contents.x() + kSideMargin;
    const int lineWidth = contents.width() - 2 * kSideMargin;
    const int used = qRound(line->width) + 1;
    if (used > lineWidth) {
        return false;
    }
    int scroll = 0;
    if (horizontal == Qt::AlignRight) {
        scroll = used - lineWidth + 1;
    } else if (horizontal == Qt::AlignHCenter) {
        scroll = (used - lineWidth) / 2;
    }
    painter.fillRect(rect(), palette().base());
    painter.save();
    painter.setClipRect(contents);
    painter.setPen(palette().text().color());
    painter.drawGlyphRun(QPointF(lineLeft - scroll, top + QFontMetricsF(font()).ascent()),
                         line->glyphs);
    painter.restore();
    return true;
}

void TextBox::setLeft(float left)
{
    left_ = left;
    moveTo(QPoint(int(std::lround(left)), pos().y()));
}

void TextBox::setTop(float top)
{
    top_ = top;
    moveTo(QPoint(pos().x(), int(std::lround(top))));
}

void TextBox::moveTo(QPoint topLeft)
{
    // An opaque widget is moved by copying its pixels along, in an X server too, and each copy is
    // remembered until the next flush; steps without a flush between them (a run at speed 0) pile
    // them up. A step gives a moving box a new text as well, so it is painted anew anyway: it is
    // moved as a see-through one.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    move(topLeft);
    setAttribute(Qt::WA_OpaquePaintEvent);
    showToolkitRepaints(*this);
}

void TextBox::place(QRectF geometry)
{
    left_ = float(geometry.left());
    top_ = float(geometry.top());
    setGeometry(geometry.toRect());
}

} // namespace ui
