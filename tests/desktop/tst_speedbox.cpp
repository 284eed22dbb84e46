// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"

#include "app/toolkittexts.h"
#include "ui/combobox.h"
#include "ui/picturebox.h"
#include "ui/textbox.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

// The speed box and the text boxes as a teacher uses them: a typed speed counts once it is
// complete, the wheel turns the speed only where the teacher is typing, and the menus of the
// boxes speak Japanese.
class TestSpeedBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aTypedSpeedCountsOnceItIsComplete_data();
    void aTypedSpeedCountsOnceItIsComplete();
    void aSpeedSetByTheProgramCountsAtOnce();
    void aSpeedStillBeingComposedNeverCounts();
    void theWheelTurnsTheSpeedOnlyWhenTheBoxHasTheFocus_data();
    void theWheelTurnsTheSpeedOnlyWhenTheBoxHasTheFocus();
    void theMenusOfTheTextBoxesAreInJapanese();
};

namespace
{

// A wheel notch over the speed box, as the box receives it.
void turnWheelOver(ui::ComboBox *box, int notches)
{
    const QPointF at = QRectF(box->rect()).center();
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
}

// The speed box's field, focused with its text selected, as a teacher about to type a speed.
QLineEdit *selectAllOf(ui::ComboBox *box)
{
    QLineEdit *field = box->lineEdit();
    field->setFocus();
    field->selectAll();
    return field;
}

} // namespace

void TestSpeedBox::initTestCase()
{
    FormFixture::setUpApplication();
    QVERIFY2(installJapaneseToolkitTexts(), "the toolkit's Japanese translations are missing");
}

void TestSpeedBox::aTypedSpeedCountsOnceItIsComplete_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("counts");
    QTest::newRow("Enter") << "enter"
                           << "05";
    QTest::newRow("the focus leaving the box") << "focus"
                                               << "05";
    QTest::newRow("half a second without a key") << "pause"
                                                 << "05";
    // The arrow key chooses the entry after the box's first one, "20".
    QTest::newRow("an entry chosen from the list") << "list"
                                                   << "40";
}

void TestSpeedBox::aTypedSpeedCountsOnceItIsComplete()
{
    QFETCH(QString, how);
    QFETCH(QString, counts);
    FormFixture f;
    QVERIFY(showWindow(f));
    QVERIFY(QTest::qWaitForWindowActive(&f.form->window()));
    ui::ComboBox *box = f.c().combo1;
    QLineEdit *field = selectAllOf(box);
    // On the way from 20 to 05 the box shows "" and "0": neither counts.
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(QString::fromStdString(box->completedText()), QString("20"));
    QTest::keyClicks(field, "0");
    QCOMPARE(QString::fromStdString(box->completedText()), QString("20"));
    QTest::keyClicks(field, "5");
    QCOMPARE(field->text(), QString("05"));
    QCOMPARE(QString::fromStdString(box->completedText()), QString("20"));

    if (how == "enter") {
        QTest::keyClick(field, Qt::Key_Return);
    } else if (how == "focus") {
        f.c().gamen->setFocus();
    } else if (how == "pause") {
        // No event has been handled since the last key, so the half second cannot have passed.
        QCOMPARE(QString::fromStdString(box->completedText()), QString("20"));
        QTRY_COMPARE(QString::fromStdString(box->completedText()), counts);
    } else {
        QTest::keyClick(field, Qt::Key_Down);
    }
    QCOMPARE(QString::fromStdString(box->completedText()), counts);
    QCOMPARE(box->currentText(), counts);
}

void TestSpeedBox::aSpeedSetByTheProgramCountsAtOnce()
{
    FormFixture f;
    f.c().combo1->setEditText("05");
    QCOMPARE(f.c().combo1->completedText(), std::string("05"));
}

void TestSpeedBox::aSpeedStillBeingComposedNeverCounts()
{
    FormFixture f;
    QVERIFY(showWindow(f));
    QVERIFY(QTest::qWaitForWindowActive(&f.form->window()));
    ui::ComboBox *box = f.c().combo1;
    QLineEdit *field = selectAllOf(box);
    // The input method's unconfirmed text replaces the selection, which leaves the field empty.
    QInputMethodEvent preEdit(QStringLiteral("４"), {});
    QApplication::sendEvent(field, &preEdit);
    QCOMPARE(field->text(), QString());
    QTest::qWait(ui::ComboBox::kTypingPauseMs + 200);
    QCOMPARE(QString::fromStdString(box->completedText()), QString("20"));

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("４"));
    QApplication::sendEvent(field, &commit);
    QCOMPARE(field->text(), QString("4"));
    QCOMPARE(QString::fromStdString(box->completedText()), QString("20"));
    QTRY_COMPARE(QString::fromStdString(box->completedText()), QString("4"));
}

void TestSpeedBox::theWheelTurnsTheSpeedOnlyWhenTheBoxHasTheFocus_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("the pointer passing over the box") << false;
    QTest::newRow("the box being used") << true;
}

void TestSpeedBox::theWheelTurnsTheSpeedOnlyWhenTheBoxHasTheFocus()
{
    QFETCH(bool, focused);
    FormFixture f;
    QVERIFY(showWindow(f));
    QVERIFY(QTest::qWaitForWindowActive(&f.form->window()));
    ui::ComboBox *box = f.c().combo1;
    if (focused) {
        box->lineEdit()->setFocus();
    }
    // The toolkit gives the focus to a box under a turning wheel only if it asks for that.
    QVERIFY((box->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus);
    QCOMPARE(box->hasFocus(), focused);
    turnWheelOver(box, -1); // towards the user: the next entry, 40
    QCOMPARE(box->hasFocus(), focused);
    QCOMPARE(QString::fromStdString(box->completedText()), QString(focused ? "40" : "20"));
}

void TestSpeedBox::theMenusOfTheTextBoxesAreInJapanese()
{
    FormFixture f;
    const QRegularExpression japanese("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]");
    const QRegularExpression latinWord("[A-Za-z]{2,}");
    for (QLineEdit *field :
         {static_cast<QLineEdit *>(f.c().text1), static_cast<QLineEdit *>(f.c().text2),
          static_cast<QLineEdit *>(f.c().text3), f.c().combo1->lineEdit()}) {
        const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        int entries = 0;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            ++entries;
            // The shortcut after the tab and the accelerator in brackets stay as they are.
            QString name = action->text().section(QLatin1Char('\t'), 0, 0);
            name.remove(QRegularExpression("\\(&.\\)"));
            QVERIFY2(japanese.match(name).hasMatch() && !latinWord.match(name).hasMatch(),
                     qPrintable(action->text()));
        }
        QVERIFY(entries >= 7); // undo, redo, cut, copy, paste, delete, select all
    }
}

QTEST_MAIN(TestSpeedBox)
#include "tst_speedbox.moc"
