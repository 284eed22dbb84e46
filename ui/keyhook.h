// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/window.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QKeyEvent;

namespace ui
{

class Form;

// The one place that decides which key presses are the form's: those on their way to the form at
// design size or to its full-screen view, while no list of it is open. Each is handed to
// Form::onKey once, before the focused control sees it; a true return takes the key.
class KeyHook : public QObject
{
public:
    explicit KeyHook(Form &form);

    // The press as the program reads it.
    static runtime::KeyPress keyPress(const QKeyEvent &event, bool inTextField);
    // Whether the keyboard's focus is in a text field (a text box or an editable combo box), also
    // inside the full-screen view.
    static bool textFieldHasFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isTheFormsKey(const QWidget &widget) const;
    // Whether the press is one already decided on, on its way on: up to the parents of a control
    // that ignores it, or in full screen from the view to the form's focused control.
    bool isOnItsWay(const QEvent *event, const QWidget &to) const;

    Form &form_;
    // The press last left to the controls, and where; any other event since but a shortcut check
    // (the release, a press of another key) ends its way.
    const QEvent *decided_ = nullptr;
    QPointer<QWidget> decidedAt_;
};

} // namespace ui
