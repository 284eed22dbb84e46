#include "tests/support/formfixture.h"
#include "ui/presentation.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsView>
#include <QtTest>

// The speed list in full screen, on a real X server: while it is open its keys are its own.
class TestOpenList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void escInFullScreenClosesAnOpenListFirst();
};

// In full screen the speed list opens inside the view, from the keyboard as a teacher opens it:
// the first Esc closes the list, and only the next one leaves full screen.
void TestOpenList::escInFullScreenClosesAnOpenListFirst()
{
    FormFixture f;
    QWidget &window = f.form->window();
    window.show();
    // No window manager gives it the focus: it asks for it itself.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ui::Presentation &presentation = f.form->shortcuts().presentation();
    QComboBox *speeds = f.c().combo1;
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    press(Qt::Key_F11);
    QVERIFY(presentation.isActive());
    QVERIFY(QTest::qWaitForWindowActive(presentation.view()));
    speeds->setFocus();
    press(Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(speeds->view()->isVisible());

    press(Qt::Key_Escape);
    QTRY_VERIFY(!speeds->view()->isVisible());
    QVERIFY(presentation.isActive());
    QCOMPARE(speeds->currentText(), QString("20"));

    press(Qt::Key_Escape);
    QVERIFY(!presentation.isActive());
}

QTEST_MAIN(TestOpenList)
#include "tst_openlist.moc"
