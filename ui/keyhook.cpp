// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyhook.h"

#include "ui/form.h"

#include <QApplication>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <utility>

namespace ui
{
namespace
{

runtime::Key keyOf(int key)
{
    using runtime::Key;
    static constexpr std::array<std::pair<int, Key>, 8> kKeys = {{
        {Qt::Key_F11, Key::F11},
        {Qt::Key_Escape, Key::Escape},
        {Qt::Key_C, Key::C},
        {Qt::Key_Z, Key::Z},
        {Qt::Key_Y, Key::Y},
        {Qt::Key_PageDown, Key::PageDown},
        {Qt::Key_Right, Key::Right},
        {Qt::Key_Down, Key::Down},
    }};
    const auto *found = std::find_if(kKeys.begin(), kKeys.end(),
                                     [key](const auto &entry) { return entry.first == key; });
    return found == kKeys.end() ? Key::Other : found->second;
}

} // namespace

KeyHook::KeyHook(Form &form) : form_(form)
{
    qApp->installEventFilter(this);
}

runtime::KeyPress KeyHook::keyPress(const QKeyEvent &event, bool inTextField)
{
    // The keypad's keys are the same keys: a presenter remote may send its Page Down from there.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return {.key = keyOf(event.key()),
            .ctrl = (modifiers & Qt::ControlModifier) != 0,
            .shift = (modifiers & Qt::ShiftModifier) != 0,
            .alt = (modifiers & Qt::AltModifier) != 0,
            .autoRepeat = event.isAutoRepeat(),
            .inTextField = inTextField,
            .meta = (modifiers & Qt::MetaModifier) != 0};
}

bool KeyHook::textFieldHasFocus()
{
    QWidget *focus = QApplication::focusWidget();
    // In full screen the view has the focus, and the window it shows keeps its own.
    if (const auto *view = qobject_cast<QGraphicsView *>(focus); view && view->scene()) {
        const auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(view->scene()->focusItem());
        focus = proxy != nullptr && proxy->widget() != nullptr ? proxy->widget()->focusWidget()
                                                               : nullptr;
    }
    const auto *combo = qobject_cast<QComboBox *>(focus);
    return qobject_cast<QLineEdit *>(focus) != nullptr || (combo != nullptr && combo->isEditable());
}

bool KeyHook::isTheFormsKey(const QWidget &widget) const
{
    // While a list is open its keys are its own, in full screen as at design size, where it is
    // a window of its own. In full screen the view takes the keys and hands them on to the form's
    // focused control.
    const Presentation &presentation = form_.presentation();
    return !presentation.hasOpenPopup() &&
           (widget.window() == &form_ ||
            (presentation.isActive() && widget.window() == presentation.view()));
}

bool KeyHook::isOnItsWay(const QEvent *event, const QWidget &to) const
{
    if (event != decided_ || decidedAt_ == nullptr) {
        return false;
    }
    return (&to != decidedAt_ && to.isAncestorOf(decidedAt_)) ||
           (decidedAt_ == form_.presentation().view() && to.window() == &form_);
}

bool KeyHook::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        return false; // sent ahead of a press, also of one the view hands on
    }
    if (event->type() != QEvent::KeyPress) {
        decided_ = nullptr;
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget == nullptr || !form_.onKey || !isTheFormsKey(*widget) ||
        isOnItsWay(event, *widget)) {
        return false;
    }
    const runtime::KeyPress press = keyPress(*static_cast<QKeyEvent *>(event), textFieldHasFocus());
    if (form_.onKey(press)) {
        decided_ = nullptr;
        return true;
    }
    decided_ = event;
    decidedAt_ = widget;
    return false;
}

} // namespace ui
