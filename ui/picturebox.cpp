// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturebox.h"

#include "ui/classicfont.h"
#include "ui/palette.h"
#include "ui/shownrepaint.h"

#include <QClipboard>
#include <QCursor>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace ui
{
namespace
{

// Keeps a picture as an off-screen image together with a list of drawings from which any part can
// be replayed. A new drawing is painted into the image at once and only the rectangle it touched
// is repainted; paint events copy from the image. When the pixel ratio or display scale changes,
// the image is made anew and the list replayed into it. Mouse events reach the runtime's handlers
// as sums of button and shift bits.
int buttonCode(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// One bit per key, so Shift with Alt gives 1 + 4 = 5.
int shiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

QPointF toQPointF(runtime::PointF point)
{
    return QPointF(point.x, point.y);
}

QString fromUtf8(std::string_view text)
{
    // A string_view need not end in a zero, so its length is passed along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Adding to a region merges overlapping rectangles, so a caller that walks the result meets each
// pixel once.
QRegion regionOf(const runtime::PictureBox::Area &area)
{
    QRegion region;
    for (const runtime::Rect &r : area) {
        region += QRect(r.x, r.y, r.width, r.height);
    }
    return region;
}

void call(const runtime::PictureBox::MouseHandler &handler, int button, int shift, QPointF at)
{
    if (handler) {
        handler(button, shift, float(at.x()), float(at.y()));
    }
}

} // namespace

PictureBox::PictureBox(QWidget *parent, QSize clientSize, QColor backColor, double fontSize)
    : QWidget(parent), runtime::PictureBox(fontSize), backColor_(backColor)
{
    setFixedSize(clientSize);
    // Qt no longer erases the background before a paint event, so paintEvent() has to cover every
    // pixel it is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
    // Without tracking, moves would arrive only while a button is held, and onMouseMove would
    // never see button code 0.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    cls();
}

void PictureBox::cleared()
{
    prepareImage();
    image_.fill(backColor_);
    update();
}

// A new image has undefined content, so callers must paint it over: cleared() fills it and
// redrawAll() replays the list.
void PictureBox::prepareImage()
{
    // Kept at the screen's pixel ratio, times the scale it is shown at, so that lines and texts
    // stay sharp on high-density screens and in full screen.
    const qreal ratio = imageRatio();
    if (image_.isNull() || image_.devicePixelRatio() != ratio) {
        // At a fractional ratio the box's edges fall inside device pixels and the image is shown
        // from a whole one: a pixel more each way covers every pixel the box reaches into.
        const int more = ratio == std::floor(ratio) ? 0 : 1;
        // A box 100 wide gets 200 pixels at ratio 2, but 125 + 1 = 126 at ratio 1.25.
        image_ = QImage(int(std::ceil(width() * ratio)) + more,
                        int(std::ceil(height() * ratio)) + more, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
    }
}

void PictureBox::line(QPointF from, QPointF to, QColor colour)
{
    line(toPointF(from), toPointF(to),
         runtime::Colour{std::uint8_t(colour.red()), std::uint8_t(colour.green()),
                         std::uint8_t(colour.blue())});
}

void PictureBox::draw(const Drawing &drawing)
{
    QPainter painter(&image_);
    paint(painter, drawing);
    // Only the rectangle the drawing touched.
    const qreal half = drawing.pen.drawWidth / 2.0;
    QRectF touched;
    switch (drawing.kind) {
    case Drawing::Kind::Line:
        // Normalized first: for a line drawn leftwards or upwards the sizes are negative, and the
        // adjustment would shrink the rectangle instead of widening it.
        touched = QRectF(toQPointF(drawing.from), toQPointF(drawing.to))
                      .normalized()
                      .adjusted(-half, -half, half, half);
        break;
    case Drawing::Kind::Circle: {
        const qreal reach = drawing.radius + half;
        const QPointF centre = toQPointF(drawing.from);
        touched = QRectF(centre - QPointF(reach, reach), centre + QPointF(reach, reach));
        break;
    }
    case Drawing::Kind::Print: {
        const QFontMetricsF metrics(classicFont(drawing.pen.fontSize));
        touched =
            QRectF(QPointF(drawing.pen.currentX, drawing.pen.currentY),
                   QSizeF(metrics.horizontalAdvance(fromUtf8(drawing.text)), metrics.height()));
        break;
    }
    }
    // The margin leaves room for smoothed edges. A line from (10, 20) to (50, 20), 3 wide, touches
    // x 8.5 to 51.5, which aligns to 8 to 52 and is repainted from 6 to 54.
    repaintShown(*this, touched.toAlignedRect().adjusted(-2, -2, 2, 2));
}

// Shared by draw() and replay(). It reads the pen stored with the drawing, not the box's present
// settings, so a replay looks like the first painting.
void PictureBox::paint(QPainter &painter, const Drawing &drawing)
{
    const runtime::DrawingList::Pen &pen = drawing.pen;
    switch (drawing.kind) {
    case Drawing::Kind::Line:
        painter.setPen(QPen(toQColor(drawing.colour), pen.drawWidth, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawLine(toQPointF(drawing.from), toQPointF(drawing.to));
        break;
    case Drawing::Kind::Circle:
        paintCircle(painter, drawing);
        break;
    case Drawing::Kind::Print: {
        const QFont font = classicFont(pen.fontSize);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The current position is the text's top left, while drawText() takes the baseline, one
        // ascent lower.
        painter.drawText(QPointF(pen.currentX, pen.currentY + QFontMetricsF(font).ascent()),
                         fromUtf8(drawing.text));
        break;
    }
    }
}

void PictureBox::paintCircle(QPainter &painter, const Drawing &circle)
{
    const QPointF centre = toQPointF(circle.from);
    const qreal reach = circle.radius + circle.pen.drawWidth / 2.0;
    const QRectF touched(centre - QPointF(reach, reach), centre + QPointF(reach, reach));
    const QRect area = touched.toAlignedRect().adjusted(-1, -1, 1, 1);
    // The centre is taken relative to the area's corner, so circles a whole number of pixels apart
    // share a key. With radius 5 and width 1, a centre at 10.25 gives an area from 3 and a key of
    // 7.25; at 13.25 it is 7.25 again. Colour is not in the key because drawCircle() uses only
    // black.
    const CircleKey key{centre - QPointF(area.topLeft()), circle.radius, circle.pen.drawWidth,
                        circle.pen.fillStyle};
    circles_.paint(painter, key, area, [&](QPainter &on) { drawCircle(on, circle); });
}

void PictureBox::drawCircle(QPainter &painter, const Drawing &circle)
{
    const QPointF centre = toQPointF(circle.from);
    const int width = circle.pen.drawWidth;
    if (width > 2 * circle.radius) {
        // An outline wider than the circle covers its inside: a solid disc. Stroked, it would
        // fold back on itself into a thin ring.
        const qreal reach = circle.radius + width / 2.0;
        // The disc reaches as far as the outline's outer edge: radius 2 with width 6 gives 2 + 3 =
        // 5.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(centre, reach, reach);
        return;
    }
    painter.setPen(QPen(Qt::black, width));
    painter.setBrush(circle.pen.fillStyle == Solid ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    painter.drawEllipse(centre, circle.radius, circle.radius);
}

float PictureBox::textWidth(std::string_view text) const
{
    return float(QFontMetricsF(classicFont(fontSize())).horizontalAdvance(fromUtf8(text)));
}

// Where the visible pixels end, measured from the text's start; textWidth() gives the advance
// instead, which also counts trailing spaces.
float PictureBox::textInkRight(std::string_view text) const
{
    return float(QFontMetricsF(classicFont(fontSize())).tightBoundingRect(fromUtf8(text)).right());
}

PictureBox::TextExtent PictureBox::measure(const Drawing &text) const
{
    const QFontMetricsF metrics(classicFont(text.pen.fontSize));
    const QString shown = fromUtf8(text.text);
    const QPointF topLeft(text.pen.currentX, text.pen.currentY);
    const QRectF advance(topLeft, QSizeF(metrics.horizontalAdvance(shown), metrics.height()));
    const QRectF ink =
        metrics.boundingRect(shown).translated(topLeft + QPointF(0, metrics.ascent()));
    // Glyphs may overhang their advance, and spaces advance without ink, so the extent joins both
    // boxes before adding a margin.
    const QRect reach = (advance | ink).adjusted(-2, -2, 2, 2).toAlignedRect();
    return {{reach.x(), reach.y(), reach.width(), reach.height()}, float(metrics.height())};
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    if (image_.devicePixelRatio() != imageRatio()) {
        // This must come before the copying below, which reads the image at its new ratio.
        redrawAll(); // moved to a screen of another pixel ratio
    }
    QPainter painter(this);
    const qreal ratio = image_.devicePixelRatio();
    items_.paint(painter, event->region(), [&](const QRect &rect) {
        if (!paintOnDevicePixels(painter, rect)) {
            // The source is in image pixels: at ratio 2, a rectangle at 10 that is 20 wide reads
            // from 20, 40 wide.
            painter.drawImage(rect, image_,
                              QRectF(rect.topLeft() * ratio, QSizeF(rect.size()) * ratio));
        }
    });
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // The buttons still down are noted before the handler runs, so that hideEvent() is right even
    // if the handler hides the box.
    held_ = event->buttons();
    const QPointF at = event->position();
    call(onMouseDown, buttonCode(event->button()), shiftCode(event->modifiers()), at);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    // A move reports all held buttons, so left and right together give 3; a press or release
    // reports just the one that changed.
    call(onMouseMove, buttonCode(event->buttons()), shiftCode(event->modifiers()), at);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    held_ = event->buttons();
    const QPointF at = event->position();
    call(onMouseUp, buttonCode(event->button()), shiftCode(event->modifiers()), at);
}

void PictureBox::hideEvent(QHideEvent *)
{
    // Hidden with a button held, as when the window goes to or leaves full screen, the box would
    // never see the release.
    if (held_ != Qt::NoButton) {
        // Cleared before the call, so a second hide during the handler reports no second release.
        // Several held buttons are released in one call, as their sum.
        const int buttons = buttonCode(std::exchange(held_, Qt::NoButton));
        call(onMouseUp, buttons, 0, mapFromGlobal(QCursor::pos()));
    }
}

void PictureBox::redraw(const Area &area)
{
    // The image has to be current before the box is repainted from it.
    replay(area);
    for (const QRect &rect : regionOf(area)) {
        repaintShown(*this, rect);
    }
}

void PictureBox::setDisplayScale(qreal scale)
{
    // The scale is set first because the image's ratio depends on it. redrawAll() renews only the
    // image, so update() is still needed to show it.
    displayScale_ = scale;
    redrawAll();
    update();
}

QImage PictureBox::shownPicture()
{
    // Sized for the enlarged view: a box 100 wide at screen ratio 1 and scale 2 gives 200 pixels.
    // The picture carries only the screen's ratio, and the painter adds the scale.
    QImage picture(size() * imageRatio(), QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&picture);
    painter.scale(displayScale_, displayScale_);
    render(&painter);
    return picture;
}

void PictureBox::copyPicture()
{
    QGuiApplication::clipboard()->setImage(shownPicture());
}

void PictureBox::redrawAll()
{
    prepareImage();
    replay({{0, 0, width() + 1, height() + 1}}); // with the image's pixel beyond the box
}

void PictureBox::replay(const Area &area)
{
    const QRegion region = regionOf(area);
    QPainter painter(&image_);
    // Drawings may reach beyond the area. Without the clip they would be painted again over pixels
    // that are not being renewed, and the fill of the bounding rectangle would erase the gaps
    // between the area's parts.
    painter.setClipRegion(region);
    painter.fillRect(region.boundingRect(), backColor_);
    drawingList().forEachShownIn(area, [&](const Drawing &drawing) { paint(painter, drawing); });
}

bool PictureBox::paintOnDevicePixels(QPainter &painter, const QRect &rect) const
{
    // Shown enlarged, the image holds one pixel per device pixel: the part under rect is copied
    // with the image's corner on a whole device pixel, neither resampled nor shifted by a
    // fraction. Only that part: a copy of many more rows is shared out among threads, each paint.
    const QTransform toDevice = painter.deviceTransform();
    // At scale 1, under rotation or shear, or when the painter's scale differs from the image's
    // ratio, the caller's ordinary scaled copy is used.
    if (displayScale_ == 1 || toDevice.type() > QTransform::TxScale ||
        !qFuzzyCompare(toDevice.m11(), image_.devicePixelRatio())) {
        return false;
    }
    const QPointF corner = toDevice.map(QPointF(0, 0));
    const QPoint origin(int(std::round(corner.x())), int(std::round(corner.y())));
    // Rounded outwards to cover partly touched pixels: at a scale of 1.5 with the corner at 0, a
    // rectangle from 10 to 15 maps to 15 to 22.5 and copies 15 to 23.
    const QRect part =
        toDevice.mapRect(QRectF(rect)).toAlignedRect().translated(-origin) & image_.rect();
    painter.save();
    // Cancelling the device scale makes one unit one device pixel, so source and target below can
    // be the same rectangle.
    painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) *
                              toDevice.inverted());
    painter.drawImage(QRectF(part), image_, QRectF(part));
    painter.restore();
    return true;
}

} // namespace ui
