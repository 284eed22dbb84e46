// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"

#include "ui/picturebox.h"

#include <QtTest>

// On a projector or a high-density screen at twice the pixel ratio the window keeps its layout
// and gamen's image is kept at full resolution, so lines and texts are not blurred by scaling.
class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void gamenIsDrawnAtTheDevicePixelRatio();
};

void TestHiDpi::gamenIsDrawnAtTheDevicePixelRatio()
{
    FormFixture f;
    f.form->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form->window()));
    QCOMPARE(f.form->window().devicePixelRatioF(), 2.0);
    QCOMPARE(f.form->window().size(), QSize(1024, 687));
    ui::PictureBox *gamen = f.c().gamen;
    QCOMPARE(gamen->image().size(), QSize(1450, 1146));

    const QImage grab = gamen->grab().toImage();
    QCOMPARE(grab.size(), QSize(1450, 1146));
    // The 2-px grid line at y 304 is 4 device pixels of grey, with white on both sides.
    const int x = 2 * 345;
    int grey = 0;
    for (int y = 2 * 300; y < 2 * 308; ++y) {
        const QColor colour = grab.pixelColor(x, y);
        if (colour == QColor(192, 192, 192)) {
            ++grey;
        } else {
            QCOMPARE(colour, QColor(Qt::white));
        }
    }
    QCOMPARE(grey, 4);
}

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
