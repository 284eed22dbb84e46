#pragma once

#include "runtime/controls.h"

#include <QLineEdit>

namespace ui
{

// A single-line text box with the classic sunken edge, whose Left and Top are single-precision
// pixels, read back as written. Its text is UTF-8 through the runtime's face; QLineEdit::text()
// and setText() still give and take the toolkit's strings.
class TextBox : public QLineEdit, public runtime::TextBox
{
    Q_OBJECT

public:
    TextBox(QWidget *parent, const QString &text, Qt::Alignment alignment);

    std::string text() const override { return QLineEdit::text().toStdString(); }
    void setText(std::string_view text) override
    {
        QLineEdit::setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }
    float left() const override { return left_; }
    float top() const override { return top_; }
    void setLeft(float left) override;
    void setTop(float top) override;
    void place(QRectF geometry);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void moveTo(QPoint topLeft);

    float left_ = 0;
    float top_ = 0;
};

} // namespace ui
