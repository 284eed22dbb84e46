// SPDX-License-Identifier: GPL-3.0-or-later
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
    TextBox(QWidget *parent, const QString &text, Qt::Alignment alignment, QRect geometry);

    std::string text() const override { return QLineEdit::text().toStdString(); }
    void setText(std::string_view text) override
    {
        QLineEdit::setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    }

protected:
    void changed(runtime::Property property, double value, const runtime::Geometry &) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
