#include "picturebox.h"

#include "classicfont.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui
{
namespace
{

int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

PictureBox::PictureBox(QWidget *parent, QSize clientSize, QColor backColor)
    : QWidget(parent), backColor_(backColor)
{
    setFixedSize(clientSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    cls();
}

void PictureBox::cls()
{
    // Kept at the screen's pixel ratio so that lines and texts stay sharp on high-density screens.
    const qreal ratio = devicePixelRatioF();
    if (image_.isNull() || image_.devicePixelRatio() != ratio) {
        image_ = QImage(size() * ratio, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
    }
    image_.fill(backColor_);
    update();
}

void PictureBox::paintOnImage(const QRectF &touched, const std::function<void(QPainter &)> &draw)
{
    QPainter painter(&image_);
    draw(painter);
    update(touched.toAlignedRect().adjusted(-2, -2, 2, 2));
}

void PictureBox::line(QPointF from, QPointF to, QColor colour)
{
    const qreal half = drawWidth_ / 2.0;
    paintOnImage(
        QRectF(from, to).normalized().adjusted(-half, -half, half, half), [&](QPainter &painter) {
            painter.setPen(QPen(colour, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(from, to);
        });
}

void PictureBox::circle(QPointF centre, float radius)
{
    const qreal reach = radius + drawWidth_ / 2.0;
    const QRectF touched(centre - QPointF(reach, reach), centre + QPointF(reach, reach));
    const QRect area = touched.toAlignedRect().adjusted(-1, -1, 1, 1);
    const CircleKey key{centre - QPointF(area.topLeft()), radius, drawWidth_, fillStyle_};
    paintOnImage(touched, [&](QPainter &painter) {
        circles_.paint(painter, key, area, [&](QPainter &on) { drawCircle(on, centre, radius); });
    });
}

void PictureBox::drawCircle(QPainter &painter, QPointF centre, float radius) const
{
    if (drawWidth_ > 2 * radius) {
        // An outline wider than the circle covers its inside: a solid disc. Stroked, it would
        // fold back on itself into a thin ring.
        const qreal reach = radius + drawWidth_ / 2.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, reach, reach);
        return;
    }
    painter.setPen(QPen(Qt::black, drawWidth_));
    painter.setBrush(fillStyle_ == Solid ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    painter.drawEllipse(centre, radius, radius);
}

QFont PictureBox::printFont() const
{
    return classicFont(fontSize_);
}

float PictureBox::textWidth(const QString &text) const
{
    return float(QFontMetricsF(printFont()).horizontalAdvance(text));
}

float PictureBox::textInkRight(const QString &text) const
{
    return float(QFontMetricsF(printFont()).tightBoundingRect(text).right());
}

void PictureBox::print(const QString &text)
{
    const QFont font = printFont();
    const QFontMetricsF metrics(font);
    const QPointF topLeft(currentX_, currentY_);
    paintOnImage(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height())),
                 [&](QPainter &painter) {
                     painter.setFont(font);
                     painter.setPen(Qt::black);
                     painter.drawText(topLeft + QPointF(0, metrics.ascent()), text);
                 });
    currentX_ = 0;
    currentY_ += float(metrics.height());
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const qreal ratio = image_.devicePixelRatio();
    items_.paint(painter, event->region(), [&](const QRect &rect) {
        painter.drawImage(rect, image_,
                          QRectF(rect.topLeft() * ratio, QSizeF(rect.size()) * ratio));
    });
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), float(at.x()),
                   float(at.y()));
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    emit mouseMove(buttonCode(event->buttons()), shiftCode(event->modifiers()), float(at.x()),
                   float(at.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    emit mouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), float(at.x()),
                 float(at.y()));
}

} // namespace ui
