// SPDX-License-Identifier: GPL-3.0-or-later
// What the window loads at start: the landscape from its pixmap, and the one face every text is
// drawn in, which must hold every character the window shows, since no other face stands in.
#include "lesson/layout.h"
#include "ui/appearance.h"
#include "ui/classicfont.h"
#include "ui/portablepixmap.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

class TestStartupAssets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::applyClassicAppearance(); }

    void readsPixmaps_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QSize>("size");
        const QByteArray pixels("\x10\x20\x30\xff\x00\x80", 6);
        QTest::newRow("plain") << "P6\n2 1\n255\n" + pixels << QSize(2, 1);
        QTest::newRow("comments and blanks")
            << "P6 # made here\n 2\t1\r\n# depth\n255 " + pixels << QSize(2, 1);
        QTest::newRow("trailing bytes") << "P6\n2 1\n255\n" + pixels + "xx" << QSize(2, 1);
        QTest::newRow("ASCII pixmap") << QByteArray("P3\n2 1\n255\n1 2 3 4 5 6\n") << QSize();
        QTest::newRow("two bytes a channel") << "P6\n1 1\n65535\n" + pixels << QSize();
        QTest::newRow("pixels cut short") << "P6\n2 1\n255\n" + pixels.left(5) << QSize();
        QTest::newRow("no blank after the depth") << "P6\n2 1\n255" + pixels << QSize();
        QTest::newRow("no width") << "P6\n\n" + pixels << QSize();
        QTest::newRow("zero height") << QByteArray("P6\n2 0\n255\n") << QSize();
        QTest::newRow("huge width") << "P6\n99999999999 1\n255\n" + pixels << QSize();
        QTest::newRow("empty") << QByteArray() << QSize();
    }

    void readsPixmaps()
    {
        QFETCH(QByteArray, data);
        QFETCH(QSize, size);
        const QImage image = ui::readPortablePixmap(data);
        QCOMPARE(image.size(), size.isValid() ? size : QSize(0, 0));
        QCOMPARE(image.isNull(), !size.isValid());
        if (!image.isNull()) {
            QCOMPARE(image.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
            QCOMPARE(image.pixel(1, 0), qRgb(0xff, 0x00, 0x80));
        }
    }

    void landscapeIsShipped()
    {
        QFile file(":/landscape.ppm");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QImage landscape = ui::readPortablePixmap(file.readAll());
        QCOMPARE(landscape.size(), QSize(120, 71));
        // A white sky, green hills and blue water, from top to bottom: rows in their order.
        QCOMPARE(landscape.pixel(0, 0), qRgb(255, 255, 255));
        const QRgb hill = landscape.pixel(40, 28);
        QVERIFY(qGreen(hill) > qRed(hill) && qGreen(hill) > qBlue(hill));
        const QRgb water = landscape.pixel(60, 70);
        QVERIFY(qBlue(water) > qRed(water) && qGreen(water) > qRed(water));
    }

    void classicTextsUseTheSubstituteFace()
    {
        QCOMPARE(QFontInfo(ui::classicFont(12)).family(), QString("IPAPGothic"));
        // Fonts are matched against that face's files alone, which is what makes the start quick:
        // whatever family is asked for, one of them answers.
        QStringList asked = QFontDatabase::families();
        asked << "DejaVu Sans";
        for (const QString &family : asked) {
            QVERIFY2(QFontInfo(QFont(family)).family().startsWith("IPA"), qPrintable(family));
        }
    }

    void everyShownCharacterIsInTheFace()
    {
        QString shown = QString::fromUtf8(layout::kForm1Caption) + "0123456789.(m)(分)Ｏ";
        for (const layout::ControlDesign &design : layout::form1Layout()) {
            shown += QString::fromUtf8(design.caption) + QString::fromUtf8(design.listItems);
        }
        for (const bool bold : {false, true}) {
            const QFontMetrics metrics(ui::classicFont(12, bold));
            for (const QChar c : shown) {
                QVERIFY2(c.isSpace() || metrics.inFont(c), qPrintable(QString(c)));
            }
        }
    }
};

QTEST_MAIN(TestStartupAssets)
#include "tst_startupassets.moc"
