// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"

#include <QComboBox>
#include <QTimer>

namespace ui
{

// An editable combo box whose text is what the user typed: the list only offers texts, nothing
// is completed or added to it. Full-width digits, point and minus and the ideographic space,
// which a Japanese input method produces, turn into their ASCII forms as they are entered, so
// that the text shown is the number that is read.
//
// While the user types, the box keeps counting the text it had before: a text the user types
// counts once Enter is pressed, the box loses the focus, or no key has come for half a second.
// A text chosen from the list or set by the program counts at once. So the "" or "0" on the
// way from "20" to "05" is never the box's value. Text an input method is still composing is not
// typed yet: the half second counts from its commit.
//
// The wheel changes the choice only while the box has the focus, so that a pointer passing over
// it leaves it alone.
class ComboBox : public QComboBox, public runtime::ComboBox
{
    Q_OBJECT

public:
    static constexpr int kTypingPauseMs = 500;

    ComboBox(QWidget *parent, const QString &text, const QStringList &items);

    std::string completedText() const override
    {
        return (typing_ ? completed_ : currentText()).toStdString();
    }

protected:
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void complete();

    bool typing_ = false;
    bool composing_ = false;
    QString completed_;
    QTimer typingPause_;
};

} // namespace ui
