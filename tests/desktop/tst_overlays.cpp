// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/expectedoverlays.h"
#include "tests/support/formfixture.h"
#include "tests/support/gamenorigin.h"
#include "tests/support/overlaysnapshot.h"

#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/linecontrol.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QComboBox>
#include <QPainter>
#include <QtTest>

// The overlays that a run keeps up to date at every step while their boxes are ticked.
class TestOverlays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }
    void eachStepPlacesTheTickedOverlays_data();
    void eachStepPlacesTheTickedOverlays();
    void aManualRunDrawsWhatItsAutomaticTwinDraws_data();
    void aManualRunDrawsWhatItsAutomaticTwinDraws();
    void aFinishedRunShowsBothGraphsTheGapAndTheLastTime();
    void overlaysLieOverGridAndDotsButUnderTheTextBoxes();
    void aBoxTickedDuringARunDrawsNoDotsForEarlierSteps();
    void aBoxClearedDuringARunStaysParkedUntilTickedAgain();
    void theThickEraserChosenDuringARunWidensTheFollowingDots();
    void dotsAreFilledOnceARunSaysSo_data();
    void dotsAreFilledOnceARunSaysSo();
    void dotsAreSolidDiscsAsWideAsTheirOutline_data();
    void dotsAreSolidDiscsAsWideAsTheirOutline();
    void eachOverlayLineIsDrawnThreePixelsWide_data();
    void eachOverlayLineIsDrawnThreePixelsWide();
};

namespace
{

void tickAll(const QtControls &c)
{
    for (int n = 1; n <= 6; ++n) {
        c.check[std::size_t(n)]->click();
    }
}

// The pump number of a step in an automatic run: one pump per step, phase 2 beginning again at
// stepY 200.
int automaticStep(int phase, int stepY)
{
    return phase == 1 ? 601 - stepY : 602 - stepY;
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 96;
}

int blackPixelsIn(const QImage &image, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += isBlack(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The length of the unbroken black run through (x, y), horizontally or vertically.
int blackRunThrough(const QImage &image, int x, int y, bool horizontal)
{
    const QPoint step = horizontal ? QPoint(1, 0) : QPoint(0, 1);
    if (!isBlack(image.pixel(x, y))) {
        return 0;
    }
    int run = 1;
    for (QPoint p = QPoint(x, y) + step; image.valid(p) && isBlack(image.pixel(p)); p += step) {
        ++run;
    }
    for (QPoint p = QPoint(x, y) - step; image.valid(p) && isBlack(image.pixel(p)); p -= step) {
        ++run;
    }
    return run;
}

// The length of the unbroken run of colour through (x, y), across or down.
int colourRunThrough(const QImage &image, QPoint at, bool horizontal, QColor colour)
{
    const QPoint step = horizontal ? QPoint(1, 0) : QPoint(0, 1);
    const auto is = [&](QPoint p) { return image.valid(p) && image.pixelColor(p) == colour; };
    if (!is(at)) {
        return 0;
    }
    int run = 1;
    for (QPoint p = at + step; is(p); p += step) {
        ++run;
    }
    for (QPoint p = at - step; is(p); p -= step) {
        ++run;
    }
    return run;
}

} // namespace

void TestOverlays::eachStepPlacesTheTickedOverlays_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QList<int>>("boxes");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("stepY");
    QTest::addColumn<QString>("label");
    QTest::addColumn<Overlays>("expected");

    using expected::Piece;
    const QList<int> all = {1, 2, 3, 4, 5, 6};
    QTest::newRow("P and Q, first step") << 2 << all << 1 << 600 << " 0.0" << expected::atStart();
    QTest::newRow("P and Q, 5.0 minutes")
        << 2 << all << 1 << 550 << " 5.0" << expected::atFiveMinutes();
    QTest::newRow("P and Q, P arrives at 40.0")
        << 2 << all << 1 << 200 << " 40.0" << expected::atPArrival();
    QTest::newRow("P and Q, 40.0 again as Q walks on alone")
        << 2 << all << 2 << 200 << " 40.0" << expected::atPArrival();
    // P's lines, the gap and its value keep the arrival; Q and the time go on.
    QTest::newRow("P and Q, 48.0 as Q walks on alone")
        << 2 << all << 2 << 120 << " 48.0" << expected::whileQWalksOnAlone();
    QTest::newRow("P and Q, last step")
        << 2 << all << 2 << 67 << " 53.3" << expected::atQLastStep();
    // One box at a time: each piece follows its own box and no other, both walkers on their way
    // and Q walking on alone.
    const auto alone = [](const char *name, int box, std::initializer_list<Piece> pieces) {
        QTest::addRow("P and Q, 5.0, only %s", name)
            << 2 << QList<int>{box} << 1 << 550 << " 5.0"
            << expected::only(expected::atFiveMinutes(), pieces);
        QTest::addRow("P and Q, 48.0, only %s", name)
            << 2 << QList<int>{box} << 2 << 120 << " 48.0"
            << expected::only(expected::whileQWalksOnAlone(), pieces);
    };
    alone("位置", 1, {Piece::PLines, Piece::QLines});
    alone("２人の差", 2, {Piece::GapSegment});
    alone("時間", 3, {Piece::TimeCursor});
    alone("値（時間）", 4, {Piece::TimeValue});
    alone("グラフ", 5, {});
    alone("値（２人の差）", 6, {Piece::GapValue});
    // Alone, P has no Q lines, gap segment or gap value to move: they stay parked.
    const auto pAlone = {Piece::PLines, Piece::TimeCursor, Piece::TimeValue};
    QTest::newRow("P alone, 5.0 minutes")
        << 1 << all << 1 << 550 << " 5.0" << expected::only(expected::atFiveMinutes(), pAlone);
    QTest::newRow("P alone, arrival")
        << 1 << all << 1 << 200 << " 40.0" << expected::only(expected::atPArrival(), pAlone);
}

void TestOverlays::eachStepPlacesTheTickedOverlays()
{
    QFETCH(int, command);
    QFETCH(QList<int>, boxes);
    QFETCH(int, phase);
    QFETCH(int, stepY);
    QFETCH(QString, label);
    QFETCH(Overlays, expected);

    FormFixture f;
    for (int box : boxes) {
        f.c().check[std::size_t(box)]->click();
    }
    std::optional<Overlays> seen;
    QString seenLabel;
    int seenStepY = 0;
    f.pump.onPump = [&](int pump) {
        if (pump == automaticStep(phase, stepY)) {
            seen = Overlays::of(f.c());
            seenLabel = textOf(*f.c().text1);
            seenStepY = f.state().stepY;
        }
    };
    f.c().command[std::size_t(command)]->click();

    QVERIFY(seen.has_value());
    QCOMPARE(seenLabel, label);
    QCOMPARE(seenStepY, stepY);
    QCOMPARE(*seen, expected);
}

void TestOverlays::aManualRunDrawsWhatItsAutomaticTwinDraws_data()
{
    QTest::addColumn<int>("automatic");
    QTest::addColumn<int>("manual");
    QTest::newRow("P alone") << 1 << 4;
    QTest::newRow("P and Q") << 2 << 5;
}

void TestOverlays::aManualRunDrawsWhatItsAutomaticTwinDraws()
{
    QFETCH(int, automatic);
    QFETCH(int, manual);

    FormFixture a;
    tickAll(a.c());
    a.c().command[std::size_t(automatic)]->click();

    FormFixture m;
    tickAll(m.c());
    m.pump.onPump = [&](int) { pressNextWhenPaused(m); };
    m.c().command[std::size_t(manual)]->click();

    QCOMPARE(Overlays::of(m.c()), Overlays::of(a.c()));
    QCOMPARE(m.c().gamen->image(), a.c().gamen->image());
    QVERIFY(Overlays::of(a.c()) != Overlays::atRest());
}

void TestOverlays::aFinishedRunShowsBothGraphsTheGapAndTheLastTime()
{
    FormFixture f;
    f.form->window().show();
    tickAll(f.c());
    f.c().command[2]->click();
    const QImage shown = f.c().gamen->grab().toImage();

    // P's dot at (graphX, stepY - 96) for stepY 600 down to 200; Q's at (graphX, qTop - 96)
    // for stepY 600 down to 67.
    const QList<QPoint> dots = {{70, 504},  {170, 404}, {170, 429}, {195, 379},
                                {195, 410}, {370, 204}, {370, 279}, {570, 129}};
    for (const QPoint &dot : dots) {
        QVERIFY2(isBlack(shown.pixel(dot)),
                 qPrintable(QString("no dot at %1,%2").arg(dot.x()).arg(dot.y())));
    }
    QVERIFY(!isBlack(shown.pixel(195, 395))); // between the two graphs

    const QColor red = f.c().line5->colour();
    for (int y : {104, 150, 202}) {
        QCOMPARE(shown.pixelColor(470, y), red);
    }
    for (const QPoint &beside : {QPoint(470, 98), QPoint(470, 208), QPoint(465, 150)}) {
        QVERIFY(shown.pixelColor(beside) != red);
    }

    const QColor green = f.c().line6->colour();
    for (int y : {56, 300, 502}) {
        QCOMPARE(shown.pixelColor(603, y), green);
    }
    QVERIFY(shown.pixelColor(603, 50) != green);
    QVERIFY(shown.pixelColor(598, 300) != green);

    QCOMPARE(textOf(*f.c().text2), QString(" 53.3"));
    QCOMPARE(f.c().text2->pos(), QPoint(573, 510));
    QCOMPARE(textOf(*f.c().text3), QString(" 800"));
    QCOMPARE(f.c().text3->pos(), QPoint(475, 140));
}

void TestOverlays::overlaysLieOverGridAndDotsButUnderTheTextBoxes()
{
    FormFixture f;
    f.form->window().show();
    tickAll(f.c());
    QImage shown;
    QImage retained;
    f.pump.onPump = [&](int pump) {
        if (pump == automaticStep(2, 150)) {
            shown = f.c().gamen->grab().toImage();
            retained = f.c().gamen->image();
        }
    };
    f.c().command[2]->click();
    QVERIFY(!shown.isNull());

    // At 45.0 minutes the cursor at x 520 crosses the gap value left at 40.0 minutes.
    const QColor green = f.c().line6->colour();
    QCOMPARE(f.c().text3->geometry(), QRect(475, 140, 49, 28));
    QCOMPARE(shown.pixelColor(520, 100), green);
    QCOMPARE(shown.pixelColor(520, 172), green);
    for (int y = 142; y <= 165; ++y) {
        QVERIFY2(shown.pixelColor(520, y) != green, qPrintable(QString("cursor at y %1").arg(y)));
    }

    // The grid line at y 454 and the dot of 40.0 minutes lie under the lines.
    QVERIFY(retained.pixelColor(520, 454) != green);
    QCOMPARE(shown.pixelColor(520, 454), green);
    QVERIFY(isBlack(retained.pixel(467, 103)));
    QCOMPARE(shown.pixelColor(467, 103), f.c().line3[1]->colour());
}

void TestOverlays::aBoxTickedDuringARunDrawsNoDotsForEarlierSteps()
{
    FormFixture f;
    f.form->window().show();
    f.pump.onPump = [&](int pump) {
        if (pump == automaticStep(1, 521)) {
            f.c().check[5]->click();
        }
    };
    f.c().command[2]->click();
    const QImage shown = f.c().gamen->grab().toImage();

    QCOMPARE(blackPixelsIn(shown, QRect(QPoint(75, 55), QPoint(145, 500))), 0);
    QVERIFY(isBlack(shown.pixel(150, 424))); // P at stepY 520, the next step
    QVERIFY(isBlack(shown.pixel(150, 444))); // Q at stepY 520
    QVERIFY(isBlack(shown.pixel(603, 104)));
}

void TestOverlays::aBoxClearedDuringARunStaysParkedUntilTickedAgain()
{
    FormFixture f;
    tickAll(f.c());
    const QLineF parked(520, 32, 544, 32);
    QList<QLineF> cursorAt;
    f.pump.onPump = [&](int pump) {
        const QtControls &c = f.c();
        if (pump == 100 || pump == 300) {
            c.check[3]->click();
        }
        if (pump == 100 || pump == 101 || pump == 299 || pump == 300 || pump == 301) {
            cursorAt << Overlays::lineOf(c.line6);
        }
    };
    f.c().command[2]->click();

    const QList<QLineF> expected = {
        parked,                    // cleared at stepY 501: parked at once
        parked,                    // and not moved by the next step
        parked,                    // nor 198 steps later
        QLineF(369, 55, 369, 503), // ticked again at stepY 301: drawn at once
        QLineF(370, 55, 370, 503), // and moved by the next step
    };
    QCOMPARE(cursorAt, expected);
    QCOMPARE(Overlays::lineOf(f.c().line6), QLineF(603, 55, 603, 503));
    QCOMPARE(Overlays::lineOf(f.c().line5), QLineF(470, 103, 470, 203));
}

void TestOverlays::theThickEraserChosenDuringARunWidensTheFollowingDots()
{
    FormFixture f;
    f.form->window().show();
    f.c().check[5]->click();
    f.pump.onPump = [&](int pump) {
        if (pump == automaticStep(1, 201)) {
            f.c().option1[7]->click();
        }
    };
    f.c().command[1]->click();
    QCOMPARE(f.c().gamen->drawWidth(), 25);
    const QImage shown = f.c().gamen->grab().toImage();

    // Only P's last dot, at (470, 104), was drawn after the choice: black, not the eraser's white.
    for (bool horizontal : {true, false}) {
        const int width = blackRunThrough(shown, 470, 104, horizontal);
        QVERIFY2(width >= 25 && width <= 28, qPrintable(QString::number(width)));
    }
    const int thin = blackRunThrough(shown, 320, 254, true); // stepY 350, drawn with the thin pen
    QVERIFY2(thin >= 3 && thin < 12, qPrintable(QString::number(thin)));
}

void TestOverlays::dotsAreFilledOnceARunSaysSo_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("dots");
    QTest::addColumn<int>("fillStyle"); // from the first step on, and after the run

    // A P run fills at every step whatever the boxes show, a P-and-Q run only in its P dots.
    const int solid = ui::PictureBox::Solid;
    const int open = ui::PictureBox::Transparent;
    QTest::newRow("P alone, no dots") << 1 << false << solid;
    QTest::newRow("P alone, dots") << 1 << true << solid;
    QTest::newRow("P and Q, no dots") << 2 << false << open;
    QTest::newRow("P and Q, dots") << 2 << true << solid;
}

void TestOverlays::dotsAreFilledOnceARunSaysSo()
{
    QFETCH(int, command);
    QFETCH(bool, dots);
    QFETCH(int, fillStyle);
    FormFixture f;
    QCOMPARE(f.c().gamen->fillStyle(), int(ui::PictureBox::Transparent));
    if (dots) {
        f.c().check[5]->click();
    }
    std::optional<int> atFirstStep;
    f.pump.onPump = [&](int pump) {
        if (pump == 1) {
            atFirstStep = f.c().gamen->fillStyle();
        }
    };
    f.c().command[std::size_t(command)]->click();
    QCOMPARE(atFirstStep, std::optional<int>(fillStyle));
    QCOMPARE(f.c().gamen->fillStyle(), fillStyle);
    // Nothing sets it back, not even the reset.
    f.c().command[3]->click();
    QCOMPARE(f.c().gamen->fillStyle(), fillStyle);
}

void TestOverlays::dotsAreSolidDiscsAsWideAsTheirOutline_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("fillStyle");
    // The thin pen's width, which the dots have after every reset, and the erasers' widths.
    for (const int width : {3, 15, 25}) {
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            for (const int fill : {int(ui::PictureBox::Solid), int(ui::PictureBox::Transparent)}) {
                QTest::addRow("%d px, scale %g, %s", width, scale,
                              fill == ui::PictureBox::Solid ? "solid" : "open")
                    << width << scale << fill;
            }
        }
    }
}

// A dot's outline is wider than the dot itself: whatever the fill, the teacher sees a black disc
// as wide as the outline, at design size and enlarged alike. Q's dots stand at quarter pixels.
void TestOverlays::dotsAreSolidDiscsAsWideAsTheirOutline()
{
    QFETCH(int, width);
    QFETCH(qreal, scale);
    QFETCH(int, fillStyle);
    const QSize size(40, 30);
    ui::PictureBox box(nullptr, size, Qt::white);
    box.setDisplayScale(scale);
    box.setDrawWidth(width);
    box.setFillStyle(fillStyle);
    for (const QPointF centre : {QPointF(20, 15), QPointF(20, 15.25), QPointF(20, 15.5)}) {
        box.cls();
        box.circle(centre, 1);
        QImage disc(box.image().size(), box.image().format());
        disc.setDevicePixelRatio(box.image().devicePixelRatio());
        disc.fill(Qt::white);
        {
            QPainter painter(&disc);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            const qreal reach = 1 + width / 2.0;
            painter.drawEllipse(centre, reach, reach);
        }
        QVERIFY2(box.image() == disc,
                 qPrintable(QString("dot at %1,%2").arg(centre.x()).arg(centre.y())));
    }
}

void TestOverlays::eachOverlayLineIsDrawnThreePixelsWide_data()
{
    QTest::addColumn<bool>("atFiveMinutes"); // or parked, after the start-up reset
    QTest::addColumn<QPoint>("through");     // a point of the line's middle, window pixels
    QTest::addColumn<bool>("upright");       // the line runs up and down, so its width is across
    QTest::addColumn<QColor>("colour");

    const QColor olive(128, 128, 0);
    const QColor blue(0, 0, 255);
    const QColor red(255, 0, 0);
    const QColor green(0, 192, 0);
    QTest::newRow("Line3(0) parked") << false << QPoint(444, 88) << false << olive;
    QTest::newRow("Line4(0) parked") << false << QPoint(478, 88) << false << blue;
    QTest::newRow("Line3(1) parked") << false << onWindow({436, 32}) << false << olive;
    QTest::newRow("Line4(1) parked") << false << onWindow({468, 32}) << false << blue;
    QTest::newRow("Line5 parked") << false << onWindow({500, 32}) << false << red;
    QTest::newRow("Line6 parked") << false << onWindow({532, 32}) << false << green;
    // Clear of the markers, the grid's labels and the dots.
    QTest::newRow("Line3(0) at 5.0") << true << QPoint(265, 551) << false << olive;
    QTest::newRow("Line4(0) at 5.0") << true << QPoint(265, 563) << false << blue;
    QTest::newRow("Line3(1) at 5.0") << true << onWindow({40, 453}) << false << olive;
    QTest::newRow("Line4(1) at 5.0") << true << onWindow({40, 465}) << false << blue;
    QTest::newRow("Line5 at 5.0") << true << onWindow({120, 459}) << true << red;
    QTest::newRow("Line6 at 5.0") << true << onWindow({120, 300}) << true << green;
}

void TestOverlays::eachOverlayLineIsDrawnThreePixelsWide()
{
    QFETCH(bool, atFiveMinutes);
    QFETCH(QPoint, through);
    QFETCH(bool, upright);
    QFETCH(QColor, colour);
    FormFixture f;
    QImage shown = f.grabWindow();
    if (atFiveMinutes) {
        tickAll(f.c());
        shown = QImage();
        f.pump.onPump = [&](int pump) {
            if (pump == automaticStep(1, 550)) {
                shown = f.grabWindow();
            }
        };
        f.c().command[2]->click();
        QVERIFY(!shown.isNull());
    }
    QCOMPARE(colourRunThrough(shown, through, upright, colour), 3);
    // And it is as long as it should be, not a dot of that width.
    QVERIFY(colourRunThrough(shown, through, !upright, colour) > 10);
}

QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
