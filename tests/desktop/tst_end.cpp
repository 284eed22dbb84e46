// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"

#include "ui/commandbutton.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QtTest>

// "終了" and closing the window end everything at once, also from handlers nested in a run.
class TestEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void endOutsideARunClosesTheWindow();
    void endDuringAWaitStopsTheRunAtOnce_data();
    void endDuringAWaitStopsTheRunAtOnce();
    void endInsideANestedRunStopsBothRuns();
    void endDuringAManualPauseStopsTheRun();
};

void TestEnd::endOutsideARunClosesTheWindow()
{
    FormFixture f;
    f.form->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form->window()));
    QTest::mouseClick(f.c().end, Qt::LeftButton);
    QVERIFY(f.form->window().isEnded());
    QVERIFY(!f.form->window().isVisible());

    // A click that was already on its way, on a run button, runs nothing.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.c().command[1], &press);
    QApplication::sendEvent(f.c().command[1], &release);
    QCOMPARE(textOf(*f.c().text1), QString("0.0"));
    QCOMPARE(f.pump.pumps(), 0);
}

void TestEnd::endDuringAWaitStopsTheRunAtOnce_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("終了") << false;
    QTest::newRow("closing the window") << true;
}

void TestEnd::endDuringAWaitStopsTheRunAtOnce()
{
    QFETCH(bool, byClosing);
    FormFixture f;
    f.form->window().show();
    f.pump.onPump = [&](int pump) {
        if (pump == 40) {
            byClosing ? void(f.form->window().close()) : f.c().end->click();
        }
    };
    f.c().command[2]->click();
    QVERIFY(f.form->window().isEnded());
    QVERIFY(!f.form->window().isVisible());
    // Step 40 (stepY 561) waited and was the last: nothing moved or pumped afterwards.
    QCOMPARE(f.pump.pumps(), 40);
    QCOMPARE(textOf(*f.c().text1), QString(" 3.9"));
    QCOMPARE(f.c().shape1[0]->top(), 561.0f);
    QCOMPARE(f.state().stepY, 561);
}

void TestEnd::endInsideANestedRunStopsBothRuns()
{
    FormFixture f;
    f.pump.onPump = [&](int pump) {
        if (pump == 10) {
            f.c().command[1]->click(); // a run inside the run
        } else if (pump == 25) {
            f.c().end->click();
        }
    };
    f.c().command[2]->click();
    QVERIFY(f.form->window().isEnded());
    QCOMPARE(f.pump.pumps(), 25);
    QCOMPARE(textOf(*f.c().text1), QString(" 1.4")); // the inner run's 15th step
    QCOMPARE(f.c().shape1[1]->top(), 600.0f);        // the inner run's reset put Q back
}

void TestEnd::endDuringAManualPauseStopsTheRun()
{
    FormFixture f;
    int pausedPumps = 0;
    f.pump.onPump = [&](int) {
        if (f.c().command[6]->isEnabled() && textOf(*f.c().text1) == " 5.0" && ++pausedPumps == 3) {
            f.c().end->click();
        }
    };
    f.c().command[5]->click();
    QVERIFY(f.form->window().isEnded());
    QCOMPARE(textOf(*f.c().text1), QString(" 5.0"));
    QCOMPARE(f.state().stepY, 550);
    QVERIFY(!f.pump.exhausted());
}

QTEST_MAIN(TestEnd)
#include "tst_end.moc"
