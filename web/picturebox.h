#pragma once

#include "runtime/controls.h"
#include "web/pagecontrol.h"

namespace web
{

// The picture box: the page keeps its retained image (and its list of drawings, for undo and for
// drawing it again at a new resolution); the pen state is kept here.
class PictureBox : public runtime::PictureBox, public PageControl
{
public:
    PictureBox(int id, double fontSize) : PageControl(id), fontSize_(fontSize) {}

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
    void circle(runtime::PointF centre, float radius) override;
    void print(std::string_view text) override;
    float textWidth(std::string_view text) const override;
    float textInkRight(std::string_view text) const override;

    void beginStroke() override;
    void strokeLine(runtime::PointF from, runtime::PointF to, runtime::Colour colour) override;
    bool undoStroke() override;
    bool redoStroke() override;
    void copyPicture() override;
    void setFocus() override;

    void handle(const PageEvent &event) override;

private:
    int drawWidth_ = 1;
    int fillStyle_ = Transparent;
    double fontSize_;
    float currentX_ = 0;
    float currentY_ = 0;
};

} // namespace web
