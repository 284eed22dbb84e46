// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "ui/backcolor.h"
#include "ui/clicks.h"

#include <QCheckBox>

namespace ui
{

// A check box that shows only its box: the caption is kept (for reading) but never painted, as
// the narrow classic check boxes cut it off.
class CheckBox : public QCheckBox, public BackColor, public runtime::CheckBox
{
    Q_OBJECT

public:
    CheckBox(QWidget *parent, const QString &caption, QColor backColor)
        : QCheckBox(caption, parent), BackColor(backColor)
    {
        callOnClick(*this);
    }

    int value() const override { return isChecked() ? 1 : 0; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
