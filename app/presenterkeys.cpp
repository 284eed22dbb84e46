/*
 * Turns the forward keys of a presenter remote into clicks on the button it is given, by filtering
 * key presses at the application before the focused widget gets them.
 */
#include "presenterkeys.h"

#include "app/textfocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

PresenterKeys::PresenterKeys(QWidget &window, QAbstractButton &next) : window_(window), next_(next)
{
    qApp->installEventFilter(this);
}

bool PresenterKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !next_.isEnabled()) {
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr || widget->window() != &window_) {
        return false;
    }
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool advances =
        key->key() == Qt::Key_PageDown ||
        (!textFieldHasFocus() && (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down));
    // Ctrl+Right and the like pass through; arrows on the numeric pad carry only the keypad flag
    // and still count.
    if (!advances || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    next_.click();
    return true;
}
