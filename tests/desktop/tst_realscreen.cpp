// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/presentation.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsView>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

// Full screen on a real X server, for what the offscreen platform does not show as a screen does:
// an open list, and the pixels that reach the screen.
class TestRealScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void escInFullScreenClosesAnOpenListFirst();
    void theScreenShowsWhatFullScreenDrawsAfterStepsAndAReset();
};

namespace
{

// Asks for the focus itself, since no window manager gives it, and enters full screen by F11.
bool enterFullScreen(FormFixture &f)
{
    QWidget &window = f.form->window();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    ui::Presentation &presentation = f.form->window().presentation();
    return presentation.isActive() && QTest::qWaitForWindowActive(presentation.view());
}

// The pixels of the screen that differ from painting the view afresh by more than the shade that
// smoothing a picture within a smaller area gives at a fractional scale.
int stalePixels(QWidget &view)
{
    const QImage screen =
        view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (screen.size() != fresh.size()) {
        return -1;
    }
    int stale = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb a = screen.pixel(x, y);
            const QRgb b = fresh.pixel(x, y);
            const int apart =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
            stale += apart > 8 ? 1 : 0;
        }
    }
    return stale;
}

} // namespace

// In full screen the speed list opens inside the view, from the keyboard as a teacher opens it:
// the first Esc closes the list, and only the next one leaves full screen.
void TestRealScreen::escInFullScreenClosesAnOpenListFirst()
{
    FormFixture f;
    QVERIFY(enterFullScreen(f));
    ui::Presentation &presentation = f.form->window().presentation();
    QComboBox *speeds = f.c().combo1;
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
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

// Steps that each reach the screen on their own, then a reset: what the screen shows is what
// painting the view afresh gives, with no marker, disc or line left where it was.
void TestRealScreen::theScreenShowsWhatFullScreenDrawsAfterStepsAndAReset()
{
    FormFixture f;
    QVERIFY(enterFullScreen(f));
    QGraphicsView &view = *f.form->window().presentation().view();
    const QtControls &c = f.c();
    c.check[1]->click(); // the projection lines follow the markers
    for (int stepY = 600; stepY >= 560; stepY -= 8) {
        f.state().stepY = walk::StepY(stepY);
        f.form->lesson().showStep(walk::StepForm::TwoWalkerPhase1, walk::minutesLabel(stepY));
        QTest::qWait(20);
    }
    QTRY_COMPARE(stalePixels(view), 0);
    f.form->lesson().reset();
    QTRY_COMPARE(stalePixels(view), 0);
}

QTEST_MAIN(TestRealScreen)
#include "tst_realscreen.moc"
