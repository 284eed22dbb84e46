// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"
#include "ui/combobox.h"

#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/textbox.h"

#include <QAccessible>
#include <QComboBox>
#include <QtTest>

namespace
{

// The moment at which a row's key is sent. Both moments inside a run fall on the step labelled
// 5.0: first its timed delay, then the wait without a deadline that follows.
enum class When { OutsideARun, InTheDelayOfTheFiveMinuteStep, InThePauseAtFiveMinutes };

} // namespace

// Lets a When travel through the test table's QVariant columns. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(When)

// What the classroom adds around the window: a presenter remote's keys and screen readers.
class TestClassroom : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void presenterKeysPressNextOnlyInAManualRun_data();
    void presenterKeysPressNextOnlyInAManualRun();
    void everyControlHasAJapaneseAccessibleName_data();
    void everyControlHasAJapaneseAccessibleName();
    void theWindowsDescriptionTellsTheLatestNewsFirst();
};

// Each entry of rows is tried at both moments of the 5.0 step, and two more rows cover the time
// outside a run: 11 * 2 + 2 = 24 cases.
void TestClassroom::presenterKeysPressNextOnlyInAManualRun_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<When>("when");
    QTest::addColumn<bool>("presses");

    struct Row {
        const char *name;
        Qt::Key key;
        const char *focus;
        bool presses;
        // Defaulted, so that only the rows about a held key or the keypad name a modifier.
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const Row rows[] = {
        {"Page Down", Qt::Key_PageDown, "gamen", true},
        {"Right", Qt::Key_Right, "gamen", true},
        {"Down on Command3", Qt::Key_Down, "Command3", true},
        {"Page Down typing in Text1", Qt::Key_PageDown, "Text1", true},
        {"Right typing in Text1", Qt::Key_Right, "Text1", false},
        {"Down typing in the speed box", Qt::Key_Down, "Combo1", false},
        {"Left", Qt::Key_Left, "gamen", false},
        {"Space on gamen", Qt::Key_Space, "gamen", false},
        // The clicker's key comes alone; held with another key it means something else.
        {"Page Down on the keypad", Qt::Key_PageDown, "gamen", true, Qt::KeypadModifier},
        {"Shift+Page Down", Qt::Key_PageDown, "gamen", false, Qt::ShiftModifier},
        {"Ctrl+Right", Qt::Key_Right, "gamen", false, Qt::ControlModifier},
    };
    // During the delay "次" is enabled as well, and a press there releases the coming pause.
    for (const Row &row : rows) {
        QTest::addRow("%s in the pause at 5.0", row.name)
            << int(row.key) << int(row.modifiers) << row.focus << When::InThePauseAtFiveMinutes
            << row.presses;
        QTest::addRow("%s in the 5.0 step's delay", row.name)
            << int(row.key) << int(row.modifiers) << row.focus
            << When::InTheDelayOfTheFiveMinuteStep << row.presses;
    }
    QTest::newRow("Page Down outside a run")
        << int(Qt::Key_PageDown) << int(Qt::NoModifier) << "gamen" << When::OutsideARun << false;
    QTest::newRow("Right outside a run")
        << int(Qt::Key_Right) << int(Qt::NoModifier) << "gamen" << When::OutsideARun << false;
}

void TestClassroom::presenterKeysPressNextOnlyInAManualRun()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, focus);
    QFETCH(When, when);
    QFETCH(bool, presses);

    FormFixture f;
    f.form->window().show();
    // Without an active window QApplication::focusWidget() may be null, and the keys below go to
    // whatever it returns.
    QVERIFY(QTest::qWaitForWindowActive(&f.form->window()));
    QWidget *target = f.widget(focus);
    target->setFocus();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);

    int nextClicks = 0;
    // Counts clicks of "次" itself, so a key that the program turns into a press shows up here just
    // like the mouse.
    QObject::connect(f.c().command[6], &QPushButton::clicked, [&] { ++nextClicks; });
    if (when == When::OutsideARun) {
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(nextClicks, 0);
        return;
    }

    // The run blocks inside the click() that starts it, so the key, the watching and the ending
    // must all happen in the pump hook. An empty keyAt means that the key has not been sent yet.
    QString keyAt;
    bool wentOn = false;
    int stillPaused = 0;
    f.pump.onPump = [&](int) {
        const bool atFive = textOf(*f.c().text1) == " 5.0";
        const bool inPause = f.pump.waitsWithoutDeadline();
        if (keyAt.isEmpty()) {
            // The 5.0 step's delay pumps first; its pause waits without a deadline after it.
            const bool now = when == When::InThePauseAtFiveMinutes ? atFive && inPause : atFive;
            if (now) {
                // Noted before the key goes out: should the key's handling pump again, the hook is
                // then already watching and does not send a second key.
                keyAt = textOf(*f.c().text1);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                                Qt::KeyboardModifiers(modifiers));
            }
            // The run can react only after the hook has returned, so watching starts with the next
            // pump.
            return;
        }
        // Then watch whether the run goes on past 5.0 by itself, and end it either way.
        wentOn = !atFive;
        // Going on shows as a new label: step 550 reads " 5.0", step 549 " 5.1". Staying put is
        // accepted after three pumps within the pause; pumps left over from the delay do not count
        // towards them.
        if (wentOn || (inPause && ++stillPaused == 3)) {
            // Both outcomes have to end the run, or the click() that started it would not return.
            // The speed goes to 0 first, so that no later wait takes time.
            f.c().combo1->setEditText("0");
            f.c().command[3]->click();
        }
    };
    // Reads as 1 ms. The delay must be positive, because a wait of 0 returns without pumping and
    // the hook would miss the 5.0 step's delay.
    f.c().combo1->setEditText("01");
    f.c().command[4]->click();
    // Fails if the key was never sent, in which case the two checks below would say nothing about
    // it.
    QCOMPARE(keyAt, QString(" 5.0"));
    QCOMPARE(nextClicks, presses ? 1 : 0);
    QCOMPARE(wentOn, presses);
}

void TestClassroom::everyControlHasAJapaneseAccessibleName_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Control, accessible name, description. The buttons of the automatic and the manual runs
    // share their names, so only the description tells Command1 from Command4 and Command2 from
    // Command5.
    const char *const rows[][3] = {
        {"end", "終了", ""},
        {"Command3", "初期画面", ""},
        {"Command1", "Ｐさん", "自動"},
        {"Command2", "Ｐさん・Ｑさん", "自動"},
        {"Command4", "Ｐさん", "手動"},
        {"Command5", "Ｐさん・Ｑさん", "手動"},
        {"Command6", "次", "手動"},
        {"Check5", "グラフ", ""},
        {"Check1", "位置", ""},
        {"Check2", "２人の差", ""},
        {"Check3", "時間", ""},
        {"Check6", "値（２人の差）", ""},
        {"Check4", "値（時間）", ""},
        {"Combo1", "表示速度", ""},
        {"Text1", "時間（分）", ""},
        {"Text2", "時間の値", ""},
        {"Text3", "２人の差の値", ""},
        {"gamen", "グラフ", ""},
        {"Frame1", "自動", ""},
        {"Frame2", "手動", ""},
        {"Option1(0)", "細字 赤", ""},
        {"Option1(1)", "細字 黄", ""},
        {"Option1(2)", "細字 青", ""},
        {"Option1(3)", "細字 消しゴム", ""},
        {"Option1(4)", "太字 赤", ""},
        {"Option1(5)", "太字 黄", ""},
        {"Option1(6)", "太字 青", ""},
        {"Option1(7)", "太字 消しゴム", ""},
        {"Option1(8)", "細字 緑", ""},
        {"Option1(9)", "細字 紫", ""},
        {"Option1(10)", "太字 緑", ""},
        {"Option1(11)", "太字 紫", ""},
    };
    for (const auto &row : rows) {
        // The control's own name also names the row, so a failure points straight at the control.
        // The Japanese texts are decoded from UTF-8 explicitly.
        QTest::newRow(row[0]) << row[0] << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2]);
    }
}

void TestClassroom::everyControlHasAJapaneseAccessibleName()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    FormFixture f;
    QWidget *widget = f.widget(control);
    QVERIFY(widget != nullptr);
    // The editable speed box is read through its text field.
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        widget = combo->lineEdit();
    }
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // An empty description in the table is checked too: such a control must report none.
    QCOMPARE(accessible->text(QAccessible::Description), description);
}

// Qt 6.4 has no call that makes a screen reader speak: the latest news goes into the window's
// description, ahead of the classroom keys (QWidget reports the change to screen readers).
void TestClassroom::theWindowsDescriptionTellsTheLatestNewsFirst()
{
    FormFixture f;
    // Taken from the program rather than written out, so the test fixes the order of the parts and
    // not the wording of the keys.
    const QString keys = QString::fromStdString(ClassroomKeys::spokenDescription());
    // Queries the window afresh at each call, since the text changes between the checks.
    const auto description = [&f] {
        return QAccessible::queryAccessibleInterface(&f.form->window())
            ->text(QAccessible::Description);
    };
    QCOMPARE(description(), keys);
    f.c().command[3]->click();
    QCOMPARE(description(), QString::fromUtf8("初期画面に戻りました。\n") + keys);
    f.c().combo1->setEditText("0");
    f.c().command[1]->click();
    // At speed 0 the run is over when click() returns. It ends at step 200: (600 - 200) / 10 =
    // 40.0 minutes and 8 * 400 = 3200 metres. The exact comparison also shows that the news of the
    // earlier reset has been replaced, not kept in front of the keys.
    QCOMPARE(description(),
             QString::fromUtf8("40.0分で、Ｐさんが3200メートル歩いて着きました。終わりです。\n") +
                 keys);
}

// Supplies main(). The moc include after it is needed because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestClassroom)
#include "tst_classroom.moc"
