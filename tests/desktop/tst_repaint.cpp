// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"
#include "ui/combobox.h"

#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/itemlayer.h"
#include "ui/linecontrol.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"

#include <QPainter>

#include <QScreen>
#include <QtTest>

// Each step repaints only what it changed. Whatever it leaves out must not have changed: what the
// screen shows after any step equals the whole window painted afresh.
class TestRepaint : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the windows made in the tests
    // below find the application already set up.
    void initTestCase() { FormFixture::setUpApplication(); }
    void theScreenShowsWhatAFreshPaintShows_data();
    void theScreenShowsWhatAFreshPaintShows();
    void aStraightLineCoversThePixelsItsStrokeCovers_data();
    void aStraightLineCoversThePixelsItsStrokeCovers();
    void eachDrawingRepaintsEveryPixelItChanges_data();
    void eachDrawingRepaintsEveryPixelItChanges();
};

namespace
{

// Each value is one row of the first test. It decides which run is started, whether the six boxes
// begin ticked, and what happens to the window while the run is under way.
enum class Scenario {
    OneWalkerEveryOverlay,
    TwoWalkersEveryOverlay,
    TwoWalkersNoOverlay,
    BoxesClearedAndTickedAgain,
    ResetMidway,
    PensAndEraserMidway,
};

// A comparison grabs the whole window twice, so only pumps whose number divides by four are
// compared. Pumps 100, 120 and 300, where a scenario acts, are compared at once. Pump 150 is not,
// so what the reset leaves is judged by the comparison after the run.
constexpr int kComparedEvery = 4;

// Reads back the pixels the screen already holds, without asking the window to paint, so an area
// that missed its repaint still shows its old content here.
QImage screenOf(QWidget &window)
{
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// grab() makes the window and its children paint themselves whole into a pixmap, which gives the
// reference for screenOf. Both convert to the same 32-bit format, because differences() compares
// raw pixel values.
QImage freshPaintOf(QWidget &window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Empty when both are equal; otherwise where they differ.
QString differences(const QImage &screen, const QImage &fresh)
{
    // This has to come first: the loops below take their bounds from one image and read both.
    if (screen.size() != fresh.size()) {
        return QStringLiteral("sizes differ");
    }
    QRect area;
    for (int y = 0; y < screen.height(); ++y) {
        // Reading a scan line as QRgb needs 32 bits per pixel. The callers pass either RGB32 or
        // ARGB32_Premultiplied images, and the same format on both sides.
        const auto *a = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(fresh.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if (a[x] != b[x]) {
                // The rectangle starts null and grows to bound every differing pixel, so equal
                // pixels may lie inside it. Differences at 3,5 and 10,7 are reported as 3,5 8x3.
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    if (area.isNull()) {
        return {};
    }
    return QStringLiteral("pixels differ in %1,%2 %3x%4")
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// The regions a widget is asked to paint.
class PaintedRegions : public QObject
{
public:
    QRegion painted;

protected:
    // Adds up the paint regions in the watched widget's own coordinates until the test clears
    // them. Returning false lets the event go on, so the widget still paints.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent *>(event)->region();
        }
        return false;
    }
};

void setAllBoxes(const QtControls &c, bool ticked)
{
    for (int n = 1; n <= 6; ++n) {
        // A click toggles a box, so one that already has the wanted state must be left alone.
        if (c.check[std::size_t(n)]->isChecked() != ticked) {
            QTest::mouseClick(c.check[std::size_t(n)], Qt::LeftButton);
        }
    }
}

// A thick eraser wiped across the graph, then a thick blue stroke, the pointer left over gamen.
void drawWithPens(FormFixture &f)
{
    // The mouse events go to the native window, which exists only once the window has been shown.
    // Their positions therefore count from the window's corner, and each point in gamen is shifted
    // by where gamen lies.
    QWindow *window = f.form->window().windowHandle();
    const QPoint gamen = f.c().gamen->mapTo(&f.form->window(), QPoint(0, 0));
    QTest::mouseClick(f.c().option1[7], Qt::LeftButton);
    QTest::mouseMove(window, gamen + QPoint(150, 300));
    QTest::mousePress(window, Qt::LeftButton, {}, gamen + QPoint(150, 300));
    QTest::mouseMove(window, gamen + QPoint(260, 250));
    QTest::mouseRelease(window, Qt::LeftButton, {}, gamen + QPoint(260, 250));
    QTest::mouseClick(f.c().option1[6], Qt::LeftButton);
    QTest::mousePress(window, Qt::LeftButton, {}, gamen + QPoint(300, 400));
    QTest::mouseMove(window, gamen + QPoint(420, 120));
    QTest::mouseRelease(window, Qt::LeftButton, {}, gamen + QPoint(420, 120));
    QTest::mouseClick(f.c().option1[7], Qt::LeftButton);
    // No button is down for this move, so it draws no stroke; it only leaves the pointer inside
    // gamen, with option 7 chosen again, while the run continues.
    QTest::mouseMove(window, gamen + QPoint(500, 200));
}

} // namespace

void TestRepaint::theScreenShowsWhatAFreshPaintShows_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::newRow("P alone, every overlay") << Scenario::OneWalkerEveryOverlay;
    QTest::newRow("P and Q, every overlay") << Scenario::TwoWalkersEveryOverlay;
    QTest::newRow("P and Q, no overlay") << Scenario::TwoWalkersNoOverlay;
    QTest::newRow("P and Q, boxes cleared and ticked again")
        << Scenario::BoxesClearedAndTickedAgain;
    QTest::newRow("P and Q, reset midway") << Scenario::ResetMidway;
    QTest::newRow("P and Q, pens and eraser midway") << Scenario::PensAndEraserMidway;
}

void TestRepaint::theScreenShowsWhatAFreshPaintShows()
{
    QFETCH(Scenario, scenario);
    FormFixture f;
    QWidget &window = f.form->window();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    setAllBoxes(f.c(), scenario != Scenario::TwoWalkersNoOverlay);
    // With a delay at its steps the run waits at each, and those waits are what call the hook
    // below.
    f.c().combo1->setEditText("1");
    QCoreApplication::processEvents();

    // Keeps the first difference found. A QVERIFY inside the hook would only leave the hook and
    // let the run go on, so the verdict is given after the run.
    QString stale;
    f.pump.onPump = [&](int pump) {
        if (scenario == Scenario::BoxesClearedAndTickedAgain && (pump == 120 || pump == 300)) {
            // The boxes start ticked: pump 120 passes false and clears them, pump 300 passes true
            // and ticks them again.
            setAllBoxes(f.c(), pump == 300);
        } else if (scenario == Scenario::ResetMidway && pump == 150) {
            QTest::mouseClick(f.c().command[3], Qt::LeftButton);
        } else if (scenario == Scenario::PensAndEraserMidway && pump == 100) {
            drawWithPens(f);
        }
        // What the step changed reaches the screen here, as it does in the real wait.
        QCoreApplication::processEvents();
        if (stale.isEmpty() && pump % kComparedEvery == 0) {
            const QString found = differences(screenOf(window), freshPaintOf(window));
            if (!found.isEmpty()) {
                stale = QStringLiteral("after pump %1: %2").arg(pump).arg(found);
            }
        }
    };
    // The run takes place within this click, calling the hook as it goes, so the hook must be in
    // place beforehand.
    QTest::mouseClick(f.c().command[scenario == Scenario::OneWalkerEveryOverlay ? 1 : 2],
                      Qt::LeftButton);
    QCoreApplication::processEvents();

    // The reset at pump 150 ends the run there.
    const int leastPumps = scenario == Scenario::ResetMidway ? 150 : 250;
    // Had the run not waited, the hook would have compared nothing and an empty result would pass
    // unnoticed.
    QVERIFY2(f.pump.pumps() >= leastPumps, "the run did not wait at its steps");
    QVERIFY2(stale.isEmpty(), qPrintable(stale));
    // Covers whatever changed after the last compared pump.
    const QString atEnd = differences(screenOf(window), freshPaintOf(window));
    QVERIFY2(atEnd.isEmpty(), qPrintable(atEnd));
}

void TestRepaint::aStraightLineCoversThePixelsItsStrokeCovers_data()
{
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("forwards");
    QTest::addColumn<int>("width");
    for (const bool across : {true, false}) {
        for (const bool forwards : {true, false}) {
            for (const int width : {1, 3, 5}) {
                QTest::addRow("%s %s, %d px", across ? "across" : "down",
                              forwards ? "forwards" : "backwards", width)
                    << across << forwards << width;
            }
        }
    }
}

// Every length up to a long one, with both ends and the line itself at each quarter of a pixel.
void TestRepaint::aStraightLineCoversThePixelsItsStrokeCovers()
{
    QFETCH(bool, across);
    QFETCH(bool, forwards);
    QFETCH(int, width);
    QWidget owner;
    ui::ItemLayer layer(owner);
    const QColor colour(0, 0, 255);
    // The longest line ends at 12 + 64 + 0.75 = 76.75, and the widest pen adds 2.5 on each side,
    // so no stroke is cut off by the image's edge.
    const QSize size = across ? QSize(96, 24) : QSize(24, 96);
    int compared = 0;
    // Lengths go 0 to 24 one by one, then 44 and 64, which makes 27.
    for (int length = 0; length <= 64; length += length < 24 ? 1 : 20) {
        for (int start = 0; start < 4; ++start) {
            for (int end = 0; end < 4; ++end) {
                for (int side = 0; side < 4; ++side) {
                    double u1 = 12 + start / 4.0;
                    // With length 0 the end can lie before the start, as 12.75 to 12, or on it, so
                    // single points and tiny reversed lines are tried too.
                    double u2 = 12 + length + end / 4.0;
                    if (!forwards) {
                        std::swap(u1, u2);
                    }
                    const double v = 10 + side / 4.0;
                    const QLineF geometry = across ? QLineF(u1, v, u2, v) : QLineF(v, u1, v, u2);
                    ui::LineControl line(layer, "line", geometry, colour, width);
                    QImage painted(size, QImage::Format_ARGB32_Premultiplied);
                    painted.fill(Qt::transparent);
                    // Copied after the fill, so both images start out transparent and the
                    // comparison covers alpha as well as colour.
                    QImage stroked = painted;
                    {
                        QPainter painter(&painted);
                        line.paint(painter, painted.rect());
                    }
                    {
                        // The reference is QPainter's own stroke with round caps. Each painter has
                        // its own block so that it has finished before the images are read.
                        QPainter painter(&stroked);
                        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
                        painter.drawLine(geometry);
                    }
                    const QString found = differences(painted, stroked);
                    QVERIFY2(found.isEmpty(),
                             qPrintable(QStringLiteral("line from (%1, %2) to (%3, %4): %5")
                                            .arg(geometry.x1())
                                            .arg(geometry.y1())
                                            .arg(geometry.x2())
                                            .arg(geometry.y2())
                                            .arg(found)));
                    ++compared;
                }
            }
        }
    }
    // 27 lengths times 4 starts, 4 ends and 4 sides: proves that no combination was skipped.
    QCOMPARE(compared, 27 * 64);
}

void TestRepaint::eachDrawingRepaintsEveryPixelItChanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("scale");
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        for (const int width : {1, 2, 3, 6, 15, 25}) {
            QTest::addRow("line %d px, scale %g", width, scale) << "line" << width << scale;
            QTest::addRow("circle %d px, scale %g", width, scale) << "circle" << width << scale;
        }
        QTest::addRow("print, scale %g", scale) << "print" << 1 << scale;
    }
}

// Drawn at every quarter of a pixel, each drawing's pixels, wherever its pen or its glyphs reach,
// fall inside what it asks to be repainted; nothing else would bring them to the screen.
void TestRepaint::eachDrawingRepaintsEveryPixelItChanges()
{
    QFETCH(QString, kind);
    QFETCH(int, width);
    QFETCH(qreal, scale);
    ui::PictureBox box(nullptr, QSize(160, 120), Qt::white);
    box.setDisplayScale(scale);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Lets the first full paint pass before the filter is installed, so that it is not counted as
    // a drawing's repaint.
    QCoreApplication::processEvents();
    PaintedRegions regions;
    box.installEventFilter(&regions);
    box.setDrawWidth(width);
    box.setFillStyle(ui::PictureBox::Solid);
    int drawn = 0;
    for (int dx = 0; dx < 4; ++dx) {
        for (int dy = 0; dy < 4; ++dy) {
            const QPointF at(60 + dx / 4.0, 50 + dy / 4.0);
            box.cls();
            // Clearing the box causes a repaint of its own. It is handled here and the regions are
            // emptied below; otherwise it could hide a drawing that asks for too little.
            QCoreApplication::processEvents();
            const QImage before = box.image();
            regions.painted = QRegion();
            if (kind == "line") {
                // The far end shifts with the position too, so the slope varies: for dx 3 and dy 1
                // the line runs from (60.75, 50.25) to (83.25, 64.5).
                box.line(at, at + QPointF(23.5 - dy, 11.25 + dx), Qt::red);
            } else if (kind == "circle") {
                box.circle(at, 4);
            } else {
                box.setFontSize(21);
                box.setCurrentX(float(at.x()));
                box.setCurrentY(float(at.y()));
                box.print("(分)Ｏ800");
            }
            // Paint events arrive only when events are handled; without this the recorded region
            // could still be empty.
            QCoreApplication::processEvents();
            const QImage after = box.image();
            for (int y = 0; y < after.height(); ++y) {
                for (int x = 0; x < after.width(); ++x) {
                    if (after.pixel(x, y) == before.pixel(x, y)) {
                        continue;
                    }
                    // The image counts device pixels, the paint region logical ones. At a ratio of
                    // 1.5, image pixel 100 lies in logical pixel 66.
                    const QPoint logical(int(x / after.devicePixelRatio()),
                                         int(y / after.devicePixelRatio()));
                    // At a fractional ratio the image has a pixel beyond the box, shown only
                    // where the box's edge reaches into it; the box repaints up to its edge.
                    if (!box.rect().contains(logical)) {
                        continue;
                    }
                    QVERIFY2(regions.painted.contains(logical),
                             qPrintable(QStringLiteral("drawn at (%1, %2): pixel %3,%4 changed "
                                                       "outside the repainted area")
                                            .arg(at.x())
                                            .arg(at.y())
                                            .arg(logical.x())
                                            .arg(logical.y())));
                    ++drawn;
                }
            }
        }
    }
    // Fails if the sixteen positions together changed no pixel, since the check above would then
    // never have run.
    QVERIFY(drawn > 0);
}

QTEST_MAIN(TestRepaint)
#include "tst_repaint.moc"
