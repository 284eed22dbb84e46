#include "shape.h"

namespace web
{

void Shape::assign(float &kept, float value, Property property)
{
    // A step sets every marker; the page redraws only what moved.
    if (value != kept) {
        kept = value;
        set(property, value);
    }
}

void Shape::setVisible(bool visible)
{
    if (visible != visible_) {
        visible_ = visible;
        set(Property::Visible, visible);
    }
}

} // namespace web
