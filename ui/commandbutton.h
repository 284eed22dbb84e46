// SPDX-License-Identifier: GPL-3.0-or-later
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

    using runtime::CommandButton::isEnabled;
    using runtime::CommandButton::setEnabled;
    void click() override { QPushButton::click(); }

protected:
    void changed(runtime::Property) override { QPushButton::setEnabled(isEnabled()); }
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
