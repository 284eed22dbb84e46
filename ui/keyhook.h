#pragma once

#include "runtime/window.h"

#include <QObject>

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

    // The press as the program reads it; keys with the Meta modifier mean nothing to it.
    static runtime::KeyPress keyPress(const QKeyEvent &event, bool inTextField);
    // Whether the keyboard's focus is in a text field (a text box or an editable combo box), also
    // inside the full-screen view.
    static bool textFieldHasFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isTheFormsKey(QObject *watched) const;

    Form &form_;
    // The press last decided on: a key the focused control ignores goes on to its parents, and
    // each of them would show it to the hook again.
    const QEvent *decided_ = nullptr;
};

} // namespace ui
