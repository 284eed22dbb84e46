#pragma once

#include <QLineEdit>

namespace ui
{

// A single-line text box with the classic sunken edge, whose Left and Top are single-precision
// pixels, read back as written.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    TextBox(QWidget *parent, const QString &text, Qt::Alignment alignment);

    float left() const { return left_; }
    float top() const { return top_; }
    void setLeft(float left);
    void setTop(float top);
    void place(QRectF geometry);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void moveTo(QPoint topLeft);

    float left_ = 0;
    float top_ = 0;
};

} // namespace ui
