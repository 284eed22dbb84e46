// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"
#include "ui/backcolor.h"

#include <QWidget>

namespace ui
{

// A frame that groups buttons: its back colour, an etched border and the caption at the top
// left, drawn the same on every style.
class Frame : public QWidget, public BackColor, public runtime::Control
{
    Q_OBJECT

public:
    Frame(QWidget *parent, QString caption, QColor backColor);

    const QString &caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};

} // namespace ui
