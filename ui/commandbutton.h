#pragma once

#include "runtime/controls.h"
#include "ui/backcolor.h"

#include <QPushButton>

namespace ui
{

// A graphical command button: its back colour fills the face whatever the widget style.
class CommandButton : public QPushButton, public BackColor, public runtime::CommandButton
{
    Q_OBJECT

public:
    CommandButton(QWidget *parent, const QString &caption, QColor backColor);

    bool isEnabled() const override { return QPushButton::isEnabled(); }
    void setEnabled(bool enabled) override { QPushButton::setEnabled(enabled); }
    void click() override { QPushButton::click(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
