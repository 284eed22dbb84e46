#include "textbox.h"

#include <cmath>

namespace ui
{

TextBox::TextBox(QWidget *parent, const QString &text, Qt::Alignment alignment)
    : QLineEdit(text, parent)
{
    setAlignment(alignment | Qt::AlignVCenter);
    setTextMargins(0, 0, 0, 0);
}

void TextBox::setLeft(float left)
{
    left_ = left;
    move(int(std::lround(left)), pos().y());
}

void TextBox::setTop(float top)
{
    top_ = top;
    move(pos().x(), int(std::lround(top)));
}

void TextBox::place(QRectF geometry)
{
    left_ = float(geometry.left());
    top_ = float(geometry.top());
    setGeometry(geometry.toRect());
}

} // namespace ui
