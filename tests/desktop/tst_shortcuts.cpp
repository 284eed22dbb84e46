// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/classroomkeys.h"
#include "tests/support/formfixture.h"
#include "tests/support/keycounter.h"
#include "ui/keyhook.h"
#include "ui/picturebox.h"
#include "ui/presentation.h"

#include <QAccessible>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QtTest>

// The classroom keys: each one told to screen readers, and each one acting once per press.
class TestShortcuts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void everyKeyIsToldWithItsMeaning_data();
    void everyKeyIsToldWithItsMeaning();
    void keysReachTheControlsOnlyWhenNotOurs_data();
    void keysReachTheControlsOnlyWhenNotOurs();
    void f11HeldDownSwitchesOnce();
    void ctrlZHeldDownUndoesStrokeAfterStroke();
};

namespace
{

// Returns false if the window does not become active before Qt's timeout; callers verify the
// result before they send keys.
bool showAndActivate(FormFixture &f)
{
    f.form->window().show();
    return QTest::qWaitForWindowActive(&f.form->window());
}

// Builds the event by hand so that the auto-repeat flag can be set, which is how a held key is
// played. No release is sent. sendEvent delivers before it returns and does not take ownership, so
// the event can live on the stack and the effect can be checked at once.
void sendKey(QWidget *to, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(to, &press);
}

// Draws a horizontal stroke from x 100 to 400 by calling the mouse handlers directly, in the order
// down, move, up. Strokes at different y values leave different pictures.
void stroke(ui::PictureBox &gamen, float y)
{
    gamen.onMouseDown(1, 0, 100, y);
    gamen.onMouseMove(1, 0, 400, y);
    gamen.onMouseUp(1, 0, 400, y);
}

} // namespace

void TestShortcuts::everyKeyIsToldWithItsMeaning_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("F11") << QKeySequence(Qt::Key_F11);
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+C") << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

void TestShortcuts::everyKeyIsToldWithItsMeaning()
{
    QFETCH(QKeySequence, key);
    FormFixture f;
    // The key as the window runtime hands it to the lesson.
    const QKeyEvent event(QEvent::KeyPress, key[0].key(), key[0].keyboardModifiers());
    const runtime::KeyPress press = ui::KeyHook::keyPress(event, false);
    const ClassroomKeys::Row *found = nullptr;
    for (const ClassroomKeys::Row &row : ClassroomKeys::rows()) {
        for (const ClassroomKeys::Chord &chord : row.chords) {
            if (chord.key == press.key && chord.ctrl == press.ctrl && chord.shift == press.shift) {
                // The search goes on after a match, so a chord listed twice fails here, whether in
                // one row or in two.
                QVERIFY(found == nullptr);
                found = &row;
            }
        }
    }
    QVERIFY(found != nullptr);
    // Japanese, not a placeholder: both texts hold kana or kanji.
    for (const QString &text :
         {QString::fromUtf8(found->name), QString::fromUtf8(found->description)}) {
        // One character above U+3000 is enough; a text in plain ASCII fails.
        QVERIFY2(
            std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x3000; }),
            qPrintable(text));
    }
    // The interface belongs to Qt's accessibility cache and must not be deleted here.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&f.form->window());
    QVERIFY(window != nullptr);
    const QString told = window->text(QAccessible::Description);
    // The full-width bracket after the name ties the search to the place where the key list opens,
    // not to a mere mention of the name.
    const QString line = QString::fromUtf8(found->name) + "（";
    QVERIFY2(told.contains(line), qPrintable(told));
    const QString rest = told.mid(told.indexOf(line));
    // The key must stand on the same line as its name. For the last line indexOf gives -1, and
    // left(-1) returns the whole rest, so a missing line break does no harm.
    QVERIFY(rest.left(rest.indexOf('\n')).contains(key.toString(QKeySequence::NativeText)));
    QVERIFY(rest.left(rest.indexOf('\n')).endsWith(QString::fromUtf8(found->description)));
}

void TestShortcuts::keysReachTheControlsOnlyWhenNotOurs_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The number of presses the control itself should see: 0 when the window keeps the key, 1 when
    // it passes it on.
    QTest::addColumn<int>("reaching");
    QTest::newRow("F11") << int(Qt::Key_F11) << int(Qt::NoModifier) << 0;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << 0;
    // Esc is among the classroom keys, but this window is not in full screen, so the key goes
    // through to the control.
    QTest::newRow("Esc, not in full screen") << int(Qt::Key_Escape) << int(Qt::NoModifier) << 1;
    QTest::newRow("Z alone") << int(Qt::Key_Z) << int(Qt::NoModifier) << 1;
    // Alt added to a classroom key makes it a different key, which the control must receive.
    QTest::newRow("Ctrl+Alt+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::AltModifier)
                                << 1;
}

void TestShortcuts::keysReachTheControlsOnlyWhenNotOurs()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, reaching);
    FormFixture f;
    QVERIFY(showAndActivate(f));
    KeyCounter counter;
    // The filter sits on the control, so it counts just the presses that get as far as gamen. Qt
    // drops the filter when the counter is destroyed, which happens before the form goes.
    f.c().gamen->installEventFilter(&counter);
    sendKey(f.c().gamen, Qt::Key(key), Qt::KeyboardModifiers(modifiers), false);
    QCOMPARE(counter.presses, reaching);
}

void TestShortcuts::f11HeldDownSwitchesOnce()
{
    FormFixture f;
    QVERIFY(showAndActivate(f));
    ui::Presentation &presentation = f.form->window().presentation();
    sendKey(f.c().gamen, Qt::Key_F11, {}, false);
    QVERIFY(presentation.isActive());
    // The odd count matters: if each repeat switched, five of them would end outside the
    // presentation and the check below would fail, while an even number would end where it began.
    for (int i = 0; i < 5; ++i) {
        sendKey(presentation.view(), Qt::Key_F11, {}, true);
    }
    QVERIFY(presentation.isActive());
    // A press without the repeat flag counts as a new one and switches back.
    sendKey(presentation.view(), Qt::Key_F11, {}, false);
    QVERIFY(!presentation.isActive());
}

void TestShortcuts::ctrlZHeldDownUndoesStrokeAfterStroke()
{
    FormFixture f;
    QVERIFY(showAndActivate(f));
    ui::PictureBox &gamen = *f.c().gamen;
    // The pictures before and after the first stroke are kept as the marks that the undo steps
    // must reach.
    const QImage none = gamen.image();
    stroke(gamen, 150);
    const QImage one = gamen.image();
    stroke(gamen, 250);
    stroke(gamen, 350);
    sendKey(&gamen, Qt::Key_Z, Qt::ControlModifier, false);
    // Three strokes stand at this point. The press takes away the one at 350 and the first repeat
    // the one at 250, which leaves the picture with one stroke; the next repeat clears that too.
    // Unlike F11, a repeat acts here.
    sendKey(&gamen, Qt::Key_Z, Qt::ControlModifier, true);
    QCOMPARE(gamen.image(), one);
    sendKey(&gamen, Qt::Key_Z, Qt::ControlModifier, true);
    QCOMPARE(gamen.image(), none);
}

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"
