#pragma once

#include "runtime/controls.h"
#include "ui/drawinglist.h"
#include "ui/itemlayer.h"
#include "ui/sprite.h"

#include <QFont>
#include <QImage>
#include <QWidget>

namespace ui
{

// The client area of a picture box with a retained image ("AutoRedraw"): everything drawn goes
// into the image, which lies beneath the box's windowless and windowed child controls. Each drawing
// call repaints only the rectangle it touched. Besides the runtime's face it draws in the
// toolkit's points and colours.
class PictureBox : public QWidget, public runtime::PictureBox
{
    Q_OBJECT

public:
    PictureBox(QWidget *parent, QSize clientSize, QColor backColor);

    ItemLayer &items() { return items_; }
    const QImage &image() const { return image_; }

    int drawWidth() const override { return drawWidth_; }
    void setDrawWidth(int width) override { drawWidth_ = width; }
    int fillStyle() const override { return fillStyle_; }
    void setFillStyle(int style) override { fillStyle_ = style; }
    double fontSize() const override { return fontSize_; }
    void setFontSize(double points) override { fontSize_ = points; }
    float currentX() const override { return currentX_; }
    float currentY() const override { return currentY_; }
    void setCurrentX(float x) override { currentX_ = x; }
    void setCurrentY(float y) override { currentY_ = y; }

    void cls() override;
    void line(runtime::PointF from, runtime::PointF to, runtime::Colour colour) override;
    void line(QPointF from, QPointF to, QColor colour);
    void circle(runtime::PointF centre, float radius) override;
    void circle(QPointF centre, float radius);
    void print(std::string_view text) override;
    float textWidth(std::string_view text) const override;
    float textInkRight(std::string_view text) const override;

    void beginStroke() override { drawings_.beginStroke(); }
    void strokeLine(runtime::PointF from, runtime::PointF to, runtime::Colour colour) override;
    void strokeLine(QPointF from, QPointF to, QColor colour);
    bool undoStroke() override;
    bool redoStroke() override;
    void copyPicture() override;
    void setFocus() override { QWidget::setFocus(); }
    // How many drawings the picture is made of since the last Cls.
    std::size_t drawingCount() const { return drawings_.size(); }

    // Shown enlarged by scale, the image is kept and drawn again at that many more pixels.
    qreal displayScale() const { return displayScale_; }
    void setDisplayScale(qreal scale);
    // What the box shows, its controls included, at the resolution it is shown at.
    QImage shownPicture();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // What a circle looks like within its pixels; a run's dots come back to a few of them.
    struct CircleKey {
        QPointF centreInArea;
        float radius;
        int drawWidth;
        int fillStyle;
        bool operator==(const CircleKey &) const = default;
    };

    QFont printFont() const;
    void printText(const QString &text);
    void paintOnImage(const QRectF &touched, const std::function<void(QPainter &)> &draw);
    qreal imageRatio() const { return devicePixelRatioF() * displayScale_; }
    void prepareImage();
    DrawingList::Pen pen() const;
    void setPen(const DrawingList::Pen &pen);
    void record(DrawingList::Drawing drawing);
    // Draws the picture again from its drawings: all of it at the current resolution, or the
    // area of one stroke undone or redone.
    void redraw();
    bool redrawStroke(int stroke);
    void replay(const QRegion &area);
    bool paintOnDevicePixels(QPainter &painter, const QRect &rect) const;
    void drawCircle(QPainter &painter, QPointF centre, float radius) const;

    ItemLayer items_{*this};
    QImage image_;
    QColor backColor_;
    int drawWidth_ = 1;
    int fillStyle_ = Transparent;
    double fontSize_ = 9;
    float currentX_ = 0;
    float currentY_ = 0;
    Qt::MouseButtons held_;
    DrawingList drawings_;
    bool recordingStroke_ = false;
    QPainter *replayPainter_ = nullptr;
    qreal displayScale_ = 1;
    SpriteCache<CircleKey> circles_{8};
};

} // namespace ui
