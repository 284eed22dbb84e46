// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/keycounter.h"
#include "ui/appearance.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/textbox.h"

#include <QAbstractItemView>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QtTest>

#include <memory>
#include <vector>

// Sends key presses to a small form and checks which of them its onKey callback is shown, how each
// one reads, and whether the control still receives it. KeyForm builds the form and records the
// presses in seen; KeyCounter filters count what gets past the hook. Each test makes its own
// KeyForm and activates the window before sending keys. Declaring runtime::Key a metatype lets the
// data table hold it in a column and QFETCH read it back.
Q_DECLARE_METATYPE(runtime::Key)

// The window runtime's one key hook: which presses are the form's, and how the program reads
// them. A list needs a real X server to open, so the test runs in one.
class TestKeyHook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::applyClassicAppearance(); }
    void aPressReadsAsTheProgramKnowsIt_data();
    void aPressReadsAsTheProgramKnowsIt();
    void aTakenKeyNeverReachesTheControl_data();
    void aTakenKeyNeverReachesTheControl();
    void aKeyInAnotherWindowIsNotTheForms();
    void aKeyToAnOpenListIsTheLists();
    void inFullScreenTheViewsKeysAreTheForms();
    void inFullScreenAnOpenListKeepsItsKeys();
};

namespace
{

// A small form with a button, a text box and an editable combo box, whose onKey notes every
// press it is shown and takes them while takes is set.
struct KeyForm {
    // The form stays the first member: members are initialised in declaration order, and the
    // controls below are handed its address in their own initialisers.
    ui::Form form{"keys", QSize(400, 300), Qt::white};
    ui::CommandButton *button = new ui::CommandButton(&form, "OK", Qt::lightGray);
    ui::TextBox *text = new ui::TextBox(&form, "12", Qt::AlignRight, QRect(10, 50, 80, 30));
    ui::ComboBox *combo = new ui::ComboBox(&form, "20", {"01", "05", "20"});
    std::vector<runtime::KeyPress> seen;
    bool takes = false;

    KeyForm()
    {
        button->setGeometry(10, 10, 80, 30);
        combo->setGeometry(10, 90, 60, 24);
        // The callback keeps this, and notes the press before it answers, so a taken press is
        // recorded too.
        form.onKey = [this](const runtime::KeyPress &press) {
            seen.push_back(press);
            return takes;
        };
    }

    QWidget *widget(const QString &name) const
    {
        return name == "text"    ? static_cast<QWidget *>(text)
               : name == "combo" ? static_cast<QWidget *>(combo)
                                 : button;
    }
};

// Shown and active, as the teacher's window is; no window manager hands out the focus here.
bool showAndActivate(QWidget &window)
{
    window.show();
    window.activateWindow();
    // Activation comes through the event loop, so this waits for it and gives false on a timeout,
    // which callers turn into a failure with QVERIFY. Without an active window
    // QApplication::focusWidget() would be null.
    return QTest::qWaitForWindowActive(&window);
}

// Delivers a lone press straight to the widget and returns once it has been handled, which is why
// the event can live on the stack. QTest::keyClick sends a release as well and has no way to mark
// a press as auto-repeated.
void sendKey(QWidget *to, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(to, &press);
}

bool enterFullScreen(KeyForm &k)
{
    k.form.enterFullScreen();
    QGraphicsView *view = k.form.presentation().view();
    return view != nullptr && QTest::qWaitForWindowActive(view);
}

} // namespace

void TestKeyHook::aPressReadsAsTheProgramKnowsIt_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<runtime::Key>("reads");
    QTest::addColumn<int>("readModifiers"); // Qt's, for ctrl, shift, alt and meta
    QTest::addColumn<bool>("inTextField");

    using runtime::Key;
    // An int, because a value streamed into a row must have exactly the type its column was
    // declared with; the casts in the rows are there for the same reason.
    const int none = Qt::NoModifier;
    // clang-format off
    QTest::newRow("F11") << int(Qt::Key_F11) << none << false << "button" << Key::F11 << none << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << false << "button" << Key::Escape << none << false;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << false << "button" << Key::C << int(Qt::ControlModifier) << false;
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << false << "button" << Key::Z << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Alt+Y") << int(Qt::Key_Y) << int(Qt::AltModifier) << false << "button" << Key::Y << int(Qt::AltModifier) << false;
    // The keypad flag is not among the four modifiers compared, so this expects no modifier at
    // all, and the next row Shift alone.
    QTest::newRow("Page Down on the keypad") << int(Qt::Key_PageDown) << int(Qt::KeypadModifier) << false << "button" << Key::PageDown << none << false;
    QTest::newRow("Shift+Down on the keypad") << int(Qt::Key_Down) << int(Qt::KeypadModifier | Qt::ShiftModifier) << false << "button" << Key::Down << int(Qt::ShiftModifier) << false;
    QTest::newRow("Right held down") << int(Qt::Key_Right) << none << true << "button" << Key::Right << none << false;
    QTest::newRow("Meta+C") << int(Qt::Key_C) << int(Qt::MetaModifier) << false << "button" << Key::C << int(Qt::MetaModifier) << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << false << "button" << Key::Other << none << false;
    QTest::newRow("Right in a text box") << int(Qt::Key_Right) << none << false << "text" << Key::Right << none << true;
    QTest::newRow("Ctrl+Z in the speed box") << int(Qt::Key_Z) << int(Qt::ControlModifier) << false << "combo" << Key::Z << int(Qt::ControlModifier) << true;
    // clang-format on
}

void TestKeyHook::aPressReadsAsTheProgramKnowsIt()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(QString, focus);
    QFETCH(runtime::Key, reads);
    QFETCH(int, readModifiers);
    QFETCH(bool, inTextField);
    KeyForm k;
    QVERIFY(showAndActivate(k.form));
    k.widget(focus)->setFocus();
    // The key goes to the widget that really has the focus, which a focus proxy can make a
    // different one from the widget named in the row.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);

    sendKey(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers), autoRepeat);
    // QCOMPARE leaves the test when it fails, so front() below is never called on an empty vector.
    QCOMPARE(k.seen.size(), std::size_t(1));
    const runtime::KeyPress &press = k.seen.front();
    QCOMPARE(press.key, reads);
    QCOMPARE(press.ctrl, (readModifiers & Qt::ControlModifier) != 0);
    QCOMPARE(press.shift, (readModifiers & Qt::ShiftModifier) != 0);
    QCOMPARE(press.alt, (readModifiers & Qt::AltModifier) != 0);
    QCOMPARE(press.meta, (readModifiers & Qt::MetaModifier) != 0);
    QCOMPARE(press.autoRepeat, autoRepeat);
    QCOMPARE(press.inTextField, inTextField);
}

void TestKeyHook::aTakenKeyNeverReachesTheControl_data()
{
    QTest::addColumn<bool>("takes");
    QTest::addColumn<int>("reaching");
    QTest::newRow("taken") << true << 0;
    QTest::newRow("not taken") << false << 1;
}

void TestKeyHook::aTakenKeyNeverReachesTheControl()
{
    QFETCH(bool, takes);
    QFETCH(int, reaching);
    KeyForm k;
    k.takes = takes;
    QVERIFY(showAndActivate(k.form));
    KeyCounter button;
    KeyCounter form;
    // Event filters on an object run before its own handling, so a count of 0 means the press
    // stopped before it got to the object.
    k.button->installEventFilter(&button);
    k.form.installEventFilter(&form);
    // The button does nothing with F11, so a key it is left goes on to the form as well: the hook
    // still decides on it once.
    sendKey(k.button, Qt::Key_F11, Qt::NoModifier);
    QCOMPARE(k.seen.size(), std::size_t(1));
    QCOMPARE(button.presses, reaching);
    QCOMPARE(form.presses, reaching);
    sendKey(k.button, Qt::Key_F11, Qt::NoModifier);
    // An equal press sent later is a new one: recognising the press passed on from button to form
    // must not swallow it.
    QCOMPARE(k.seen.size(), std::size_t(2));
}

void TestKeyHook::aKeyInAnotherWindowIsNotTheForms()
{
    KeyForm k;
    QWidget other;
    auto *button = new ui::CommandButton(&other, "OK", Qt::lightGray);
    other.resize(100, 50);
    QVERIFY(showAndActivate(k.form));
    QVERIFY(showAndActivate(other));
    QTest::keyClick(button, Qt::Key_F11);
    // This would hold for a hook that never fires too, so the next key goes to the form's own
    // button. The other window is still the active one there: what counts is the window the key is
    // sent to.
    QVERIFY(k.seen.empty());
    QTest::keyClick(k.button, Qt::Key_F11);
    QCOMPARE(k.seen.size(), std::size_t(1));
}

void TestKeyHook::aKeyToAnOpenListIsTheLists()
{
    KeyForm k;
    QVERIFY(showAndActivate(k.form));
    k.combo->setFocus();
    k.combo->showPopup();
    QAbstractItemView *list = k.combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(k.seen.empty());
    // The list may close a little later than the key that closes it, so this polls; only then is
    // the next key the form's again.
    QTRY_VERIFY(!list->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(k.seen.size(), std::size_t(1));
}

void TestKeyHook::inFullScreenTheViewsKeysAreTheForms()
{
    KeyForm k;
    QVERIFY(showAndActivate(k.form));
    // Set before full screen, so that the view has a focused control to pass keys to.
    k.text->setFocus();
    QVERIFY(enterFullScreen(k));
    KeyCounter text;
    k.text->installEventFilter(&text);
    // The view hands the key on to the text box, which the hook sees again; it counts once.
    QTest::keyClick(k.form.presentation().view(), Qt::Key_Right);
    QCOMPARE(k.seen.size(), std::size_t(1));
    QCOMPARE(k.seen.front().key, runtime::Key::Right);
    QVERIFY(k.seen.front().inTextField);
    QCOMPARE(text.presses, 1);
    // Sent straight to a control of the form, as the form's focused control gets it.
    QTest::keyClick(k.text, Qt::Key_Right);
    QCOMPARE(k.seen.size(), std::size_t(2));
    QCOMPARE(text.presses, 2);
    k.form.leaveFullScreen();
}

void TestKeyHook::inFullScreenAnOpenListKeepsItsKeys()
{
    KeyForm k;
    QVERIFY(showAndActivate(k.form));
    k.combo->setFocus();
    QVERIFY(enterFullScreen(k));
    QGraphicsView *view = k.form.presentation().view();
    QTest::keyClick(view, Qt::Key_F4); // opens the list, inside the view
    QTRY_VERIFY(k.form.presentation().hasOpenPopup());
    // Drops whatever F4 left in seen, so the check below speaks of Escape alone.
    k.seen.clear();
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(k.seen.empty());
    QTRY_VERIFY(!k.form.presentation().hasOpenPopup());
    // The same key as before, now with the list closed: it is the open list that decides, not the
    // key.
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(k.seen.size(), std::size_t(1));
    k.form.leaveFullScreen();
}

QTEST_MAIN(TestKeyHook)
#include "tst_keyhook.moc"
