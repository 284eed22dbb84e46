#pragma once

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
// call repaints only the rectangle it touched.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    enum FillStyle { Solid = 0, Transparent = 1 };

    PictureBox(QWidget *parent, QSize clientSize, QColor backColor);

    ItemLayer &items() { return items_; }
    const QImage &image() const { return image_; }

    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int width) { drawWidth_ = width; }
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style) { fillStyle_ = style; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double points) { fontSize_ = points; }
    float currentX() const { return currentX_; }
    float currentY() const { return currentY_; }
    void setCurrentX(float x) { currentX_ = x; }
    void setCurrentY(float y) { currentY_ = y; }

    // Fills the image with the back colour.
    void cls();
    // A segment DrawWidth wide with round ends, so that chained segments join.
    void line(QPointF from, QPointF to, QColor colour);
    // A black circle with an outline DrawWidth wide, filled while FillStyle is Solid.
    void circle(QPointF centre, float radius);
    // Black text at FontSize with its top-left corner at (CurrentX, CurrentY); then, as the
    // classic print does, CurrentX goes back to 0 and CurrentY to the next line.
    void print(const QString &text);
    float textWidth(const QString &text) const;
    // How far right of CurrentX the ink of text would end: less than its width by the last
    // glyph's bearing.
    float textInkRight(const QString &text) const;

    // The user's strokes: lines drawn through strokeLine() after one beginStroke() are undone
    // and redone together; undoing brings back what the stroke covered. Cls forgets them all.
    void beginStroke() { drawings_.beginStroke(); }
    void strokeLine(QPointF from, QPointF to, QColor colour);
    bool undoStroke();
    bool redoStroke();
    // How many drawings the picture is made of since the last Cls.
    std::size_t drawingCount() const { return drawings_.size(); }

    // Shown enlarged by scale, the image is kept and drawn again at that many more pixels.
    qreal displayScale() const { return displayScale_; }
    void setDisplayScale(qreal scale);
    // What the box shows, its controls included, at the resolution it is shown at.
    QImage shownPicture();

signals:
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);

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
