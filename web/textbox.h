#pragma once

#include "runtime/controls.h"
#include "web/pagecontrol.h"

namespace web
{

// A text field of the page. The position is kept here as written, the text in the field.
class TextBox : public runtime::TextBox, public PageControl
{
public:
    TextBox(int id, float left, float top) : PageControl(id), left_(left), top_(top) {}

    std::string text() const override { return takeText(page_text(id())); }
    void setText(std::string_view text) override;
    float left() const override { return left_; }
    float top() const override { return top_; }
    void setLeft(float left) override;
    void setTop(float top) override;

private:
    float left_;
    float top_;
};

} // namespace web
