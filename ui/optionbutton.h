// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "ui/backcolor.h"

#include <QRadioButton>

namespace ui
{

// A member of an option-button array. All option buttons of one container form one group. As a
// classic option button, its whole box is its own: a left press anywhere in it selects it, and no
// press inside it ever reaches the container.
class OptionButton : public QRadioButton, public BackColor, public runtime::OptionButton
{
    Q_OBJECT

public:
    OptionButton(QWidget *parent, const QString &caption, int index, QColor backColor);

    int index() const { return index_; }
    bool value() const override { return isChecked(); }
    void setValue(bool chosen) override { setChecked(chosen); }

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    int index_;
};

} // namespace ui
