/*
 * Keeps a picture twice: as pixels in image_, which paint events copy to the screen, and as a list
 * of drawings from which those pixels can be made again. A drawing call records itself with the
 * current pen state, paints on the image and asks for a repaint of what it touched. Undo, redo and
 * a change of resolution replay the list through the same drawing methods, with replayPainter_ set
 * so that nothing is recorded twice. Mouse events go out to the handlers as numeric button and
 * shift codes.
 */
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

// Packs buttons into a bit mask, so several held at once add up: left and middle give 1 + 4 = 5.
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

QPointF toQPointF(runtime::PointF point)
{
    return QPointF(point.x, point.y);
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void call(const runtime::PictureBox::MouseHandler &handler, int button, int shift, QPointF at)
{
    if (handler) {
        handler(button, shift, float(at.x()), float(at.y()));
    }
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
    // Creates and fills the image, which is still null here; the size must be fixed first, as the
    // image is measured from it.
    cls();
}

// Forgets the recorded drawings along with the pixels, so a later replay cannot bring them back.
// The pen state, including the print position, stays as it was.
void PictureBox::cls()
{
    drawings_.clear();
    prepareImage();
    image_.fill(backColor_);
    update();
}

void PictureBox::prepareImage()
{
    // Kept at the screen's pixel ratio, times the scale it is shown at, so that lines and texts
    // stay sharp on high-density screens and in full screen.
    const qreal ratio = imageRatio();
    if (image_.isNull() || image_.devicePixelRatio() != ratio) {
        // At a fractional ratio the box's edges fall inside device pixels and the image is shown
        // from a whole one: a pixel more each way covers every pixel the box reaches into.
        const int more = ratio == std::floor(ratio) ? 0 : 1;
        // A new image has undefined pixels, so callers must fill it: cls does so directly, redraw
        // through replay. With a width of 101 at ratio 1.25 it gets 127 + 1 = 128 pixels.
        image_ = QImage(int(std::ceil(width() * ratio)) + more,
                        int(std::ceil(height() * ratio)) + more, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
    }
}

// Runs draw on the image, or on the replay's painter while one is active, since that painter
// already has the image open and carries the clip. The touched rectangle is in box coordinates and
// is widened by two pixels each way for antialiased edges.
void PictureBox::paintOnImage(const QRectF &touched, const std::function<void(QPainter &)> &draw)
{
    if (replayPainter_ != nullptr) {
        draw(*replayPainter_); // the whole box is repainted once the replay is done
        return;
    }
    QPainter painter(&image_);
    draw(painter);
    repaintShown(*this, touched.toAlignedRect().adjusted(-2, -2, 2, 2));
}

void PictureBox::line(runtime::PointF from, runtime::PointF to, runtime::Colour colour)
{
    line(toQPointF(from), toQPointF(to), toQColor(colour));
}

void PictureBox::line(QPointF from, QPointF to, QColor colour)
{
    // Recording comes before painting. During a replay record does nothing, so the same method
    // serves both new and replayed lines.
    record({.kind = DrawingList::Kind::Line, .from = from, .to = to, .colour = colour});
    const qreal half = drawWidth_ / 2.0;
    // The pen reaches half its width beyond the end points; normalized is needed because a line
    // may run left or up.
    paintOnImage(
        QRectF(from, to).normalized().adjusted(-half, -half, half, half), [&](QPainter &painter) {
            painter.setPen(QPen(colour, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(from, to);
        });
}

void PictureBox::circle(runtime::PointF centre, float radius)
{
    circle(toQPointF(centre), radius);
}

void PictureBox::circle(QPointF centre, float radius)
{
    record({.kind = DrawingList::Kind::Circle, .from = centre, .radius = radius});
    const qreal reach = radius + drawWidth_ / 2.0;
    const QRectF touched(centre - QPointF(reach, reach), centre + QPointF(reach, reach));
    const QRect area = touched.toAlignedRect().adjusted(-1, -1, 1, 1);
    // The key holds the centre relative to the pixel area, so circles that differ by whole pixels
    // share an entry. With radius 3 and width 1, centres (10.5, 20) and (110.5, 220) both give
    // (4.5, 5). Whatever else changes the look of a circle must be in the key too.
    const CircleKey key{centre - QPointF(area.topLeft()), radius, drawWidth_, fillStyle_};
    paintOnImage(touched, [&](QPainter &painter) {
        circles_.paint(painter, key, area, [&](QPainter &on) { drawCircle(on, centre, radius); });
    });
}

void PictureBox::drawCircle(QPainter &painter, QPointF centre, float radius) const
{
    // For example, width 5 and radius 2 give a disc of radius 2 + 2.5 = 4.5, the outer edge the
    // outline would have had.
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

float PictureBox::textWidth(std::string_view text) const
{
    return float(QFontMetricsF(printFont()).horizontalAdvance(fromUtf8(text)));
}

float PictureBox::textInkRight(std::string_view text) const
{
    // Ends at the last inked pixel, whereas textWidth gives the advance, which also counts
    // trailing spaces.
    return float(QFontMetricsF(printFont()).tightBoundingRect(fromUtf8(text)).right());
}

void PictureBox::print(std::string_view text)
{
    printText(fromUtf8(text));
}

void PictureBox::printText(const QString &text)
{
    // Must come before the print position moves below, because the recorded pen holds the place
    // where this text starts.
    record({.kind = DrawingList::Kind::Print, .text = text});
    const QFont font = printFont();
    const QFontMetricsF metrics(font);
    const QPointF topLeft(currentX_, currentY_);
    paintOnImage(QRectF(topLeft, QSizeF(metrics.horizontalAdvance(text), metrics.height())),
                 [&](QPainter &painter) {
                     painter.setFont(font);
                     painter.setPen(Qt::black);
                     // The print position is the top left of the text, but drawText takes a
                     // baseline, so the ascent is added.
                     painter.drawText(topLeft + QPointF(0, metrics.ascent()), text);
                 });
    // As after a printed line, the next text starts at the left edge, one line height lower.
    currentX_ = 0;
    currentY_ += float(metrics.height());
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    if (image_.devicePixelRatio() != imageRatio()) {
        // Done before a painter is opened on the box; the replay paints only on image_, so it is
        // possible within a paint event.
        redraw(); // moved to a screen of another pixel ratio
    }
    QPainter painter(this);
    const qreal ratio = image_.devicePixelRatio();
    items_.paint(painter, event->region(), [&](const QRect &rect) {
        if (!paintOnDevicePixels(painter, rect)) {
            // The source rectangle counts image pixels, not box units: at ratio 1.5, x = 10 and
            // width 20 become 15 and 30.
            painter.drawImage(rect, image_,
                              QRectF(rect.topLeft() * ratio, QSizeF(rect.size()) * ratio));
        }
    });
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    // Holds all buttons still down, for hideEvent, while the handler gets only the one that
    // changed. With right held, pressing left stores both but reports 1.
    held_ = event->buttons();
    const QPointF at = event->position();
    call(onMouseDown, buttonCode(event->button()), shiftCode(event->modifiers()), at);
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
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
        // Clears held_ before the handler runs, so hiding again meanwhile reports no second
        // release. Buttons held together are released in one call with their combined code.
        const int buttons = buttonCode(std::exchange(held_, Qt::NoButton));
        call(onMouseUp, buttons, 0, mapFromGlobal(QCursor::pos()));
    }
}

void PictureBox::strokeLine(runtime::PointF from, runtime::PointF to, runtime::Colour colour)
{
    strokeLine(toQPointF(from), toQPointF(to), toQColor(colour));
}

void PictureBox::strokeLine(QPointF from, QPointF to, QColor colour)
{
    // Makes record add this line to the current stroke, so that undo takes it back with the
    // stroke's other lines; drawings made outside this flag go in singly.
    recordingStroke_ = true;
    line(from, to, colour);
    recordingStroke_ = false;
}

bool PictureBox::undoStroke()
{
    return redrawStroke(drawings_.undo());
}

bool PictureBox::redoStroke()
{
    return redrawStroke(drawings_.redo());
}

bool PictureBox::redrawStroke(int stroke)
{
    // Stroke 0 means there was nothing to undo or redo; the picture is left alone.
    if (stroke == 0) {
        return false;
    }
    // Only where the stroke went: nothing else changes.
    const QRegion area = drawings_.area(stroke);
    replay(area);
    for (const QRect &rect : area) {
        repaintShown(*this, rect);
    }
    return true;
}

void PictureBox::setDisplayScale(qreal scale)
{
    displayScale_ = scale;
    redraw();
    update();
}

QImage PictureBox::shownPicture()
{
    // Sized in device pixels: a 200 by 100 box at screen ratio 2 and scale 1.5 gives 600 by 300.
    // Setting ratio 2 leaves 300 by 150 units, which the painter's scale of 1.5 maps back to the
    // box.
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

DrawingList::Pen PictureBox::pen() const
{
    return {drawWidth_, fillStyle_, fontSize_, currentX_, currentY_};
}

void PictureBox::setPen(const DrawingList::Pen &pen)
{
    drawWidth_ = pen.drawWidth;
    fillStyle_ = pen.fillStyle;
    fontSize_ = pen.fontSize;
    currentX_ = pen.currentX;
    currentY_ = pen.currentY;
}

void PictureBox::record(DrawingList::Drawing drawing)
{
    if (replayPainter_ != nullptr) {
        return;
    }
    // Each drawing carries the whole pen state, so it can be replayed without those before it.
    drawing.pen = pen();
    if (recordingStroke_) {
        drawings_.addToStroke(std::move(drawing));
    } else {
        drawings_.add(drawing);
    }
}

void PictureBox::redraw()
{
    prepareImage();
    replay(rect().adjusted(0, 0, 1, 1)); // with the image's pixel beyond the box
}

// Clears the area to the back colour and draws again what the list gives for it, in place. The
// clip keeps drawings that reach outside the area from being painted a second time there, which
// would darken their antialiased edges.
void PictureBox::replay(const QRegion &area)
{
    const DrawingList::Pen current = pen();
    QPainter painter(&image_);
    painter.setClipRegion(area);
    painter.fillRect(area.boundingRect(), backColor_);
    replayPainter_ = &painter;
    drawings_.forEachShownIn(area, [&](const DrawingList::Drawing &drawing) {
        // Sets the members the drawing methods read, including the print position, which printText
        // moves. That is why the caller's pen is saved first and put back at the end.
        setPen(drawing.pen);
        switch (drawing.kind) {
        case DrawingList::Kind::Line:
            line(drawing.from, drawing.to, drawing.colour);
            break;
        case DrawingList::Kind::Circle:
            circle(drawing.from, drawing.radius);
            break;
        case DrawingList::Kind::Print:
            printText(drawing.text);
            break;
        }
    });
    // Must be cleared before painter goes out of scope, or the next drawing would use a dead
    // painter and go unrecorded.
    replayPainter_ = nullptr;
    setPen(current);
}

bool PictureBox::paintOnDevicePixels(QPainter &painter, const QRect &rect) const
{
    // Shown enlarged, the image holds one pixel per device pixel: the part under rect is copied
    // with the image's corner on a whole device pixel, neither resampled nor shifted by a
    // fraction. Only that part: a copy of many more rows is shared out among threads, each paint.
    const QTransform toDevice = painter.deviceTransform();
    // Copying pixel for pixel works only without rotation or shear and when one image pixel
    // matches one device pixel; otherwise false sends the caller to the scaled drawImage.
    if (displayScale_ == 1 || toDevice.type() > QTransform::TxScale ||
        !qFuzzyCompare(toDevice.m11(), image_.devicePixelRatio())) {
        return false;
    }
    const QPointF corner = toDevice.map(QPointF(0, 0));
    const QPoint origin(int(std::round(corner.x())), int(std::round(corner.y())));
    // The part of the image under rect, counted in pixels from the rounded corner and cut to what
    // the image holds.
    const QRect part =
        toDevice.mapRect(QRectF(rect)).toAlignedRect().translated(-origin) & image_.rect();
    painter.save();
    // Cancels the device transform and leaves only the whole-pixel shift, so image coordinates and
    // device pixels line up.
    painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) *
                              toDevice.inverted());
    painter.drawImage(QRectF(part), image_, QRectF(part));
    painter.restore();
    return true;
}

} // namespace ui
