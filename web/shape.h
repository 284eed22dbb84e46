/*
 * Keeps a shape's box and visibility, so reading them needs no call to the page. The setters store
 * a value and send it only if it differs from the kept one. The constructor sends nothing, so its
 * numbers must match what the page already shows.
 */
#pragma once

#include "runtime/controls.h"
#include "web/pagecontrol.h"

namespace web
{

// A rectangle or circle the page draws on its container's canvas.
class Shape : public runtime::Shape, public PageControl
{
public:
    Shape(int id, float left, float top, float width, float height)
        : PageControl(id), left_(left), top_(top), width_(width), height_(height)
    {
    }

    float left() const override { return left_; }
    float top() const override { return top_; }
    float width() const override { return width_; }
    float height() const override { return height_; }
    void setLeft(float left) override { assign(left_, left, Property::Left); }
    void setTop(float top) override { assign(top_, top, Property::Top); }
    void setWidth(float width) override { assign(width_, width, Property::Width); }
    bool isVisible() const override { return visible_; }
    void setVisible(bool visible) override { assign(visible_, visible, Property::Visible); }

private:
    float left_;
    float top_;
    float width_;
    float height_;
    // Starts out true, so a first setVisible(true) sends nothing, while setVisible(false) does.
    bool visible_ = true;
};

} // namespace web
