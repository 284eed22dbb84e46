/*
 * Writes text straight to the page without keeping a copy, but keeps the position and sends a
 * coordinate only when it changes.
 */
#include "textbox.h"

#include <string>

namespace web
{

void TextBox::setText(std::string_view text)
{
    page_setText(id(), std::string(text).c_str());
}

void TextBox::setLeft(float left)
{
    if (left != left_) {
        left_ = left;
        set(Property::Left, left);
    }
}

void TextBox::setTop(float top)
{
    if (top != top_) {
        top_ = top;
        set(Property::Top, top);
    }
}

} // namespace web
