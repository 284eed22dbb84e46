// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"
#include "ui/combobox.h"

#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/linecontrol.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QtTest>

// "初期画面" and the start-up reset: one way back to a clean screen, the same every time.
class TestReset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void resetTwiceLeavesWhatResetOnceLeaves();
    void resetRestoresTheRestPositions();
    void resetKeepsTicksAndSpeedAndRestoresValueTexts();
    void resetSelectsTheThinRedPenWhateverWasChosen_data();
    void resetSelectsTheThinRedPenWhateverWasChosen();
    void resetLeavesTheCounterAtFive();
};

namespace
{

// Collects what the tests expect a reset to put back, so two moments can be compared as a whole.
// Ticks, the speed and the value boxes' texts are absent: they have their own test.
struct Snapshot {
    QImage image;
    QString text1;
    std::int16_t stepY, nextFlag, penColor;
    int drawWidth;
    bool command6, shape3;
    QList<float> positions;

    static Snapshot of(FormFixture &f)
    {
        const QtControls &c = f.c();
        // Aggregate initialisation goes by position, so a field added to the struct must be added
        // here at the same place. The empty braces leave positions to be filled below.
        Snapshot s{c.gamen->image(),          textOf(*c.text1),      f.state().stepY,
                   f.state().nextFlag,        f.state().penColor,    c.gamen->drawWidth(),
                   c.command[6]->isEnabled(), c.shape3->isVisible(), {}};
        // Six lines with four coordinates each give 24 numbers, and the boxes and markers add six
        // more. The order is free as long as each snapshot uses the same one.
        for (ui::LineControl *line :
             {c.line3[0], c.line3[1], c.line4[0], c.line4[1], c.line5, c.line6}) {
            s.positions << line->x1() << line->y1() << line->x2() << line->y2();
        }
        s.positions << c.text2->left() << c.text2->top() << c.text3->left() << c.text3->top()
                    << c.shape1[0]->top() << c.shape1[1]->top();
        return s;
    }

    // Compares member by member, the picture included, so a new field takes part without further
    // code.
    bool operator==(const Snapshot &) const = default;
};

} // namespace

void TestReset::resetTwiceLeavesWhatResetOnceLeaves()
{
    FormFixture f;
    f.c().command[3]->click();
    // Taken after a first reset and not from the fresh form: the test shows that repeating a reset
    // changes nothing, not that it equals the start-up screen.
    const Snapshot once = Snapshot::of(f);
    f.c().command[3]->click();
    QVERIFY(Snapshot::of(f) == once);

    // Dirty the screen in every way a reset undoes, then reset again.
    f.c().gamen->line(QPointF(100, 100), QPointF(300, 300), Qt::red);
    f.c().text1->setText(" 12.5");
    f.c().shape1[0]->setTop(300);
    f.c().line5->setX1(10);
    f.c().option1[7]->click();
    f.c().command[6]->setEnabled(true);
    // A reset leaves 1 here, so 0 is a difference the last comparison would notice.
    f.state().nextFlag = 0;
    f.c().command[3]->click();
    QVERIFY(Snapshot::of(f) == once);
}

void TestReset::resetRestoresTheRestPositions()
{
    FormFixture f;
    const QtControls &c = f.c();
    c.text3->setTop(300);
    c.line4[0]->setX1(10);
    c.line3[1]->setX1(10);
    c.line6->setY2(400);
    // Calls the lesson directly, without going through command[3] as the test above does.
    f.form->lesson().reset();
    QCOMPARE(c.text3->top(), 15.0f);
    QCOMPARE(c.text3->left(), 648.0f);
    QCOMPARE(c.line4[0]->x1(), 468.0f);
    QCOMPARE(c.line3[1]->x1(), 425.0f);
    QCOMPARE(QLineF(c.line6->x1(), c.line6->y1(), c.line6->x2(), c.line6->y2()),
             QLineF(520, 32, 544, 32));
    // The integer widget position has to agree with the float coordinates checked before.
    QCOMPARE(c.text3->pos(), QPoint(648, 15));
}

void TestReset::resetKeepsTicksAndSpeedAndRestoresValueTexts()
{
    FormFixture f;
    const QtControls &c = f.c();
    c.check[5]->setChecked(true);
    // Differs from the initial speed of 20, so a reset that put the speed back would fail here.
    c.combo1->setEditText("05");
    c.text2->setText(" 40.0");
    c.text3->setText(" 800");
    f.form->lesson().reset();
    QCOMPARE(c.check[5]->value(), 1);
    QCOMPARE(c.combo1->currentText(), QString("05"));
    // The value boxes are overlays too: at rest they show their initial texts, not a stale value.
    QCOMPARE(textOf(*c.text2), QString("0.0"));
    QCOMPARE(textOf(*c.text3), QString("000"));
}

void TestReset::resetSelectsTheThinRedPenWhateverWasChosen_data()
{
    QTest::addColumn<int>("chosen");
    // Row 0 covers the case where the pen to be restored is already the chosen one.
    for (int index : {0, 3, 7, 10}) {
        QTest::addRow("Option1(%d)", index) << index;
    }
}

void TestReset::resetSelectsTheThinRedPenWhateverWasChosen()
{
    QFETCH(int, chosen);
    FormFixture f;
    const QtControls &c = f.c();
    c.option1[std::size_t(chosen)]->click();
    f.form->lesson().reset();
    QVERIFY(c.option1[0]->isChecked());
    QCOMPARE(f.state().penColor, 12);
    QCOMPARE(c.gamen->drawWidth(), 3);
    QVERIFY(!c.shape3->isVisible());
}

void TestReset::resetLeavesTheCounterAtFive()
{
    FormFixture f;
    // Any value but 5 would do; it keeps the check from passing on a counter that already stood at
    // 5.
    f.state().stepY = 321;
    f.form->lesson().reset();
    QCOMPARE(f.state().stepY, 5);
    QCOMPARE(f.c().gamen->fontSize(), 18.0);
}

// Supplies main(), which creates the application before initTestCase runs. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestReset)
#include "tst_reset.moc"
