/*
 * Answers a fixed table of key combinations for the whole application. The constructor fills the
 * table, spells it out in the window's accessible description and installs the object as a filter
 * on the application. Each key press then passes through eventFilter, which looks the combination
 * up and asks applies whether its scope holds at that moment. The handlers hand the work on to the
 * presentation, the picture box or the clipboard.
 */
#include "classroomshortcuts.h"

#include "app/textfocus.h"
#include "ui/form.h"
#include "ui/picturebox.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsView>
#include <QKeyEvent>

ClassroomShortcuts::ClassroomShortcuts(ui::Form &window, ui::PictureBox &gamen)
    : window_(window), gamen_(gamen), presentation_(window, window.backColor())
{
    using Self = ClassroomShortcuts;
    const auto key = [](QKeyCombination combination) { return QKeySequence(combination); };
    const auto text = [](const char *utf8) { return QString::fromUtf8(utf8); };
    // clang-format off
    shortcuts_ = {
        {{key(Qt::Key_F11)}, text("全画面表示"),
         text("画面いっぱいに大きく表示します。もう一度押すと元の大きさに戻ります。"),
         Scope::Everywhere, false, &Self::togglePresentation},
        {{key(Qt::Key_Escape)}, text("全画面表示を終わる"), text("元の大きさに戻ります。"),
         Scope::InFullScreen, false, &Self::leavePresentation},
        {{key(Qt::CTRL | Qt::Key_C)}, text("グラフをコピー"),
         text("グラフを画像としてコピーします。プリントやスライドに貼り付けられます。"),
         Scope::OutsideTextFields, false, &Self::copyGraph},
        {{key(Qt::CTRL | Qt::Key_Z)}, text("元に戻す"),
         text("最後にかいた線（ペン・消しゴム）を取り消します。"),
         Scope::OutsideTextFields, true, &Self::undoStroke},
        {{key(Qt::CTRL | Qt::Key_Y), key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}, text("やり直し"),
         text("取り消した線をもう一度かきます。"),
         Scope::OutsideTextFields, true, &Self::redoStroke},
    };
    // clang-format on
    QStringList spoken;
    // Each shortcut becomes one line of the description, its alternative keys joined inside the
    // brackets, for example "やり直し（Ctrl+Y、Ctrl+Shift+Z）: ...".
    for (const Shortcut &shortcut : shortcuts_) {
        QStringList keys;
        for (const QKeySequence &sequence : shortcut.keys) {
            keys << sequence.toString(QKeySequence::NativeText);
        }
        spoken << QStringLiteral("%1（%2）: %3")
                      .arg(shortcut.name, keys.join(QStringLiteral("、")), shortcut.description);
    }
    window_.setAccessibleDescription(spoken.join(QLatin1Char('\n')).toStdString());
    qApp->installEventFilter(this);
}

bool ClassroomShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    // While a list is open its keys are its own, in full screen as at design size, where it is
    // a window of its own.
    auto *widget = qobject_cast<QWidget *>(watched);
    // The application's filter also sees objects that are not widgets, such as the QWindow a press
    // passes through first; those go on untouched. The full-screen view is a window of its own, so
    // it has to be accepted beside window_.
    if (widget == nullptr ||
        (widget->window() != &window_ && widget->window() != presentation_.view()) ||
        presentation_.hasOpenPopup()) {
        return false;
    }
    const auto *press = static_cast<QKeyEvent *>(event);
    // Only the keypad flag is dropped. The other modifiers must match exactly, so Ctrl+Shift+C
    // does not count as Ctrl+C.
    const QKeySequence pressed(
        QKeyCombination(press->modifiers() & ~Qt::KeypadModifier, Qt::Key(press->key())));
    for (const Shortcut &shortcut : shortcuts_) {
        // A shortcut whose scope does not hold is treated as no match, so Ctrl+C in a text field
        // travels on and copies the field's text.
        if (shortcut.keys.contains(pressed) && applies(shortcut)) {
            // The repeats of a held key are swallowed even where they do not act: holding F11
            // switches once, and the focused control sees none of the presses.
            if (shortcut.repeats || !press->isAutoRepeat()) {
                (this->*shortcut.handler)();
            }
            return true;
        }
    }
    return false;
}

bool ClassroomShortcuts::applies(const Shortcut &shortcut) const
{
    switch (shortcut.scope) {
    case Scope::Everywhere:
        return true;
    case Scope::OutsideTextFields:
        return !textFieldHasFocus();
    case Scope::InFullScreen:
        return presentation_.isActive();
    }
    return false;
}

void ClassroomShortcuts::togglePresentation()
{
    presentation_.isActive() ? presentation_.leave() : presentation_.enter();
}

void ClassroomShortcuts::leavePresentation()
{
    presentation_.leave();
}

void ClassroomShortcuts::copyGraph()
{
    QGuiApplication::clipboard()->setImage(gamen_.shownPicture());
}

void ClassroomShortcuts::undoStroke()
{
    gamen_.undoStroke();
}

void ClassroomShortcuts::redoStroke()
{
    gamen_.redoStroke();
}
