#pragma once

#include "ui/backcolor.h"

#include <QPushButton>

namespace ui
{

// A graphical command button: its back colour fills the face whatever the widget style.
class CommandButton : public QPushButton, public BackColor
{
    Q_OBJECT

public:
    CommandButton(QWidget *parent, const QString &caption, QColor backColor);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
