/*
 * Keeps a line's two end points so that the getters need no call to the page. Each setter passes
 * one coordinate through assign, which drops unchanged values: moving an end from (10, 0) to (10,
 * 5) sends only the new y.
 */
#pragma once

#include "runtime/controls.h"
#include "web/pagecontrol.h"

namespace web
{

// A line the page draws on its container's canvas.
class LineControl : public runtime::LineControl, public PageControl
{
public:
    LineControl(int id, float x1, float y1, float x2, float y2)
        : PageControl(id), x1_(x1), y1_(y1), x2_(x2), y2_(y2)
    {
    }

    float x1() const override { return x1_; }
    float y1() const override { return y1_; }
    float x2() const override { return x2_; }
    float y2() const override { return y2_; }
    void setX1(float value) override { assign(x1_, value, Property::X1); }
    void setY1(float value) override { assign(y1_, value, Property::Y1); }
    void setX2(float value) override { assign(x2_, value, Property::X2); }
    void setY2(float value) override { assign(y2_, value, Property::Y2); }

private:
    float x1_;
    float y1_;
    float x2_;
    float y2_;
};

} // namespace web
