// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/picturebox.h"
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
    PictureBox(QWidget *parent, QSize clientSize, QColor backColor, double fontSize = 9);

    ItemLayer &items() { return items_; }
    const QImage &image() const { return image_; }

    using runtime::PictureBox::circle;
    using runtime::PictureBox::line;
    // In the toolkit's points and colours, for its own tests.
    void line(QPointF from, QPointF to, QColor colour);
    void circle(QPointF centre, float radius) { circle(toPointF(centre), radius); }
    float textWidth(std::string_view text) const override;
    float textInkRight(std::string_view text) const override;
    void copyPicture() override;
    void setFocus() override { QWidget::setFocus(); }

    // Shown enlarged by scale, the image is kept and drawn again at that many more pixels.
    qreal displayScale() const { return displayScale_; }
    void setDisplayScale(qreal scale);
    // What the box shows, its controls included, at the resolution it is shown at.
    QImage shownPicture();

protected:
    void cleared() override;
    void draw(const Drawing &drawing) override;
    void redraw(const Area &area) override;
    TextExtent measure(const Drawing &text) const override;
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

    static runtime::PointF toPointF(QPointF point) { return {point.x(), point.y()}; }
    qreal imageRatio() const { return devicePixelRatioF() * displayScale_; }
    void prepareImage();
    // Draws the picture again from its drawings, all of it at the current resolution, or inside
    // area only.
    void redrawAll();
    void replay(const Area &area);
    void paint(QPainter &painter, const Drawing &drawing);
    void paintCircle(QPainter &painter, const Drawing &circle);
    bool paintOnDevicePixels(QPainter &painter, const QRect &rect) const;
    static void drawCircle(QPainter &painter, const Drawing &circle);

    ItemLayer items_{*this};
    QImage image_;
    QColor backColor_;
    Qt::MouseButtons held_;
    qreal displayScale_ = 1;
    SpriteCache<CircleKey> circles_{8};
};

} // namespace ui
