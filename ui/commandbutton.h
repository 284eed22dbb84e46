#pragma once

#include <QPushButton>

namespace ui
{

// A graphical command button: its back colour fills the face whatever the widget style.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(QWidget *parent, const QString &caption, QColor backColor);

    QColor backColor() const { return backColor_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor backColor_;
};

} // namespace ui
