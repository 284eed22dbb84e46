// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"
#include "tests/support/gamenorigin.h"
#include "tests/support/geometry.h"

#include "ui/commandbutton.h"
#include "ui/label.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

// Freehand pens and erasers: the teacher draws on gamen with the mouse or a finger.
class TestPens : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test. Every test builds its own FormFixture after
    // that, so no state of the form carries over from one test to the next.
    void initTestCase() { FormFixture::setUpApplication(); }

    // QtTest pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there. Renaming one without the other breaks the pair, and QFETCH then finds no
    // data.
    void dragDrawsOneStrokeInThePensColourAndWidth_data();
    void dragDrawsOneStrokeInThePensColourAndWidth();
    void movingWithoutALeftPressDrawsNothing();
    void pressAndReleaseThemselvesDrawNothing();
    void releasingAnotherButtonLiftsThePen_data();
    void releasingAnotherButtonLiftsThePen();
    void rightPressDuringAStrokeResetsAndGoesOnInThinRed();

    void cursorIsCentredOnThePointer_data();
    void cursorIsCentredOnThePointer();
    void choosingAColourHidesTheEraser_data();
    void choosingAColourHidesTheEraser();
    void rightPressResetHidesTheEraserAndSelectsThinRed();

    void strokeLeavingGamenIsCutAtTheEdge_data();
    void strokeLeavingGamenIsCutAtTheEdge();
    void strokesNeverCoverTheControlsInsideGamen();

    void drawingDuringARunLeavesTheStrokeAndTheRunGoesOn();
    void rightPressDuringARunActsAsInitialScreen();

    void fingerDragDrawsWhatAMouseDragDraws();
};

namespace
{

// Compared with image pixels for exact equality. A stroke smoothed at its edges would leave shades
// between these and the paper, and strokeProblem would report them.
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kPurple(255, 0, 255);
const QColor kWhite(255, 255, 255);

// A user's mouse over gamen, in gamen's pixels. The events enter through the window as the
// platform delivers them, so a press grabs the mouse and the controls inside gamen take their
// share; buttons still held at the end are released, so that no test leaks a pressed button.
class Mouse
{
public:
    // Qt drops a move to where the pointer already is, so the pointer starts off gamen: the first
    // move over gamen is then always delivered, wherever an earlier test left the pointer.
    explicit Mouse(FormFixture &f) : window_(f.form->window().windowHandle())
    {
        // The window must be shown before a Mouse is built, because windowHandle() is null until
        // the widget has a native window. last_ already holds its default here, since members are
        // initialised before the body runs.
        QTest::mouseMove(window_, last_);
    }
    // Runs too when a failed QVERIFY returns early from a test. The tests declare the Mouse after
    // the fixture, so it is destroyed first, while the window still exists.
    ~Mouse()
    {
        // QTest keeps one button state for the whole process, so a button left down here would
        // still count as held in the next test's moves.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (held_.testFlag(button)) {
                QTest::mouseRelease(window_, button, {}, last_);
            }
        }
    }
    // A copy would hold the same buttons and release them a second time.
    Mouse(const Mouse &) = delete;
    Mouse &operator=(const Mouse &) = delete;

    // Positions are gamen's pixels in all three methods. onWindow turns them into the window's,
    // and last_ keeps the converted point for the release in the destructor.
    void press(Qt::MouseButton button, QPoint at)
    {
        held_.setFlag(button);
        last_ = onWindow(at);
        QTest::mousePress(window_, button, {}, last_);
    }
    void move(QPoint at)
    {
        last_ = onWindow(at);
        // The move names no button: QTest sends it with the buttons pressed so far. The same call
        // therefore draws after a left press and only moves the pointer otherwise.
        QTest::mouseMove(window_, last_);
    }
    void release(Qt::MouseButton button, QPoint at)
    {
        held_.setFlag(button, false);
        last_ = onWindow(at);
        QTest::mouseRelease(window_, button, {}, last_);
    }
    // Left press at the first point, moves through the others, release at the last.
    void drag(const QList<QPoint> &path)
    {
        // The path needs at least one point, since first() and last() fail on an empty list. The
        // release comes where the last move ended, so a path of n points gives n - 1 moves.
        press(Qt::LeftButton, path.first());
        for (qsizetype i = 1; i < path.size(); ++i) {
            move(path[i]);
        }
        release(Qt::LeftButton, path.last());
    }

private:
    // Not owned: the window belongs to the fixture's form, which must outlive this object.
    QWindow *window_;
    Qt::MouseButtons held_;
    // In window pixels, unlike the points passed to the methods.
    QPoint last_{1, 1};
};

// The distance to the nearest segment of the path, which must not be empty.
double distanceToPath(QPointF p, const QList<QPoint> &path)
{
    // A segment of no length at the first point gives best a start value, and makes a path of a
    // single point work as well.
    double best = distanceToSegment(p, path.first(), path.first());
    for (qsizetype i = 1; i < path.size(); ++i) {
        best = std::min(best, distanceToSegment(p, path[i - 1], path[i]));
    }
    return best;
}

// Empty when after is before with one unbroken stroke along path: every pixel near the path is
// in the colour, and nothing changed beyond the stroke's width or took another colour.
QString strokeProblem(const QImage &before, const QImage &after, const QList<QPoint> &path,
                      QColor colour, int width)
{
    // Pixels between inner and outer may be either coloured or untouched, which leaves room for
    // how the edge is rounded. Width 3 gives 0.5 and 2.5, width 6 gives 2 and 4, width 25 gives
    // 11.5 and 13.5.
    const double inner = std::max(width / 2.0 - 1, 0.5);
    const double outer = width / 2.0 + 1;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const double d = distanceToPath(QPointF(x, y), path);
            const QRgb now = after.pixel(x, y);
            // Called only on a failure, so the text is not built for every pixel of the image.
            const auto where = [&] {
                return QString("(%1, %2), %3 px from the path").arg(x).arg(y).arg(d);
            };
            // This catches gaps in the stroke. White paper under the eraser passes it without
            // being touched, so for white only the grid lines prove anything, and the caller
            // counts pixels across them as well.
            if (d <= inner && now != colour.rgb()) {
                return where() + " is " + QColor(now).name() + ", not " + colour.name();
            }
            // Compared with before and not with the paper colour, so grid lines and earlier
            // strokes may stay as they were. Both images must have the same size.
            if (now != before.pixel(x, y)) {
                if (d > outer) {
                    return where() + " changed outside the stroke";
                }
                if (now != colour.rgb()) {
                    return where() + " took " + QColor(now).name();
                }
            }
        }
    }
    return {};
}

// How many pixels in colour lie on the n pixels from start on in steps of step.
int countAlong(const QImage &image, QPoint start, QPoint step, int n, QColor colour)
{
    int count = 0;
    // The last pixel read is start + (n - 1) * step, and it must lie inside the image. From (170,
    // 259) down with n = 41 the pixels run from y 259 to 299, centred on the path at y 279.
    for (QPoint p = start; n > 0; p += step, --n) {
        count += image.pixel(p) == colour.rgb() ? 1 : 0;
    }
    return count;
}

// The box of gamen's on-screen pixels near at that differ from its retained image: what the
// windowless controls draw there over it.
QRect paintedOverImage(const FormFixture &f, QPoint at)
{
    // The grab contains what is painted over the image, while image() holds only the retained
    // drawing. Both need the same format, or equal colours could compare as different.
    const QImage shown = f.c().gamen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage &image = f.c().gamen->image();
    QRect box;
    // A square of 61 pixels centred on at, cut to the image so that pixel() stays in range. The
    // widest cursor, 25 pixels, reaches only 12 to either side, but any other control within 30
    // pixels would be counted too.
    const QRect near = QRect(at - QPoint(30, 30), QSize(61, 61)) & image.rect();
    for (int y = near.top(); y <= near.bottom(); ++y) {
        for (int x = near.left(); x <= near.right(); ++x) {
            if (shown.pixel(x, y) != image.pixel(x, y)) {
                // Uniting with an empty QRect gives the other one, so box needs no special first
                // case and stays empty when nothing differs.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// A drag crossing the grid: along a grid row's gap over the vertical line at 170, down over the
// horizontal line at 304, then slanting away.
const QList<QPoint> kGridPath = {{130, 279}, {190, 279}, {240, 279}, {240, 330}, {300, 380}};

} // namespace

void TestPens::dragDrawsOneStrokeInThePensColourAndWidth_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("width");
    // The first value is the index in option1, which does not follow the order of the rows: 3 and
    // 7 are the erasers, and green and purple sit at 8 to 11.
    QTest::newRow("thin red") << 0 << kRed << 3;
    QTest::newRow("thin yellow") << 1 << kYellow << 3;
    QTest::newRow("thin blue") << 2 << kBlue << 3;
    QTest::newRow("thin green") << 8 << kGreen << 3;
    QTest::newRow("thin purple") << 9 << kPurple << 3;
    QTest::newRow("thin eraser") << 3 << kWhite << 15;
    QTest::newRow("thick red") << 4 << kRed << 6;
    QTest::newRow("thick yellow") << 5 << kYellow << 6;
    QTest::newRow("thick blue") << 6 << kBlue << 6;
    QTest::newRow("thick green") << 10 << kGreen << 6;
    QTest::newRow("thick purple") << 11 << kPurple << 6;
    QTest::newRow("thick eraser") << 7 << kWhite << 25;
}

void TestPens::dragDrawsOneStrokeInThePensColourAndWidth()
{
    QFETCH(int, option);
    QFETCH(QColor, colour);
    QFETCH(int, width);
    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    f.c().option1[std::size_t(option)]->click();
    // A copy and not a reference, because the drag changes gamen's image. QImage's implicit
    // sharing keeps these pixels as they were.
    const QImage before = f.c().gamen->image();
    const QColor grey(192, 192, 192);
    // Both places that are counted below must be grey at first, or white found there would say
    // nothing about the eraser.
    QCOMPARE(before.pixelColor(170, 279), grey);
    QCOMPARE(before.pixelColor(240, 304), grey);

    mouse.drag(kGridPath);

    const QImage &after = f.c().gamen->image();
    const QString problem = strokeProblem(before, after, kGridPath, colour, width);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Across the stroke over a grid line, where even the eraser's white shows.
    QCOMPARE(countAlong(after, QPoint(170, 259), QPoint(0, 1), 41, colour), width);
    // Reads x 220 to 260 along the line at y 304, centred on the downward part at x 240. With the
    // thick eraser 25 of the 41 pixels must be white and the rest still grey.
    QCOMPARE(countAlong(after, QPoint(220, 304), QPoint(1, 0), 41, colour), width);
}

void TestPens::movingWithoutALeftPressDrawsNothing()
{
    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    const QImage initial = f.c().gamen->image();
    for (QPoint at : kGridPath) {
        mouse.move(at);
    }
    QCOMPARE(f.c().gamen->image(), initial);

    // After a stroke, moving on with the button up adds nothing to it.
    mouse.drag({{100, 100}, {150, 150}});
    const QImage stroked = f.c().gamen->image();
    // Without this the comparisons below would also pass if drawing did not work at all.
    QVERIFY(stroked != initial);
    for (QPoint at : kGridPath) {
        mouse.move(at);
    }
    QCOMPARE(f.c().gamen->image(), stroked);

    // The middle button only moves the pointer.
    mouse.press(Qt::MiddleButton, kGridPath.first());
    for (QPoint at : kGridPath) {
        mouse.move(at);
    }
    mouse.release(Qt::MiddleButton, kGridPath.last());
    QCOMPARE(f.c().gamen->image(), stroked);
}

void TestPens::pressAndReleaseThemselvesDrawNothing()
{
    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    // Thick red occurs nowhere on the empty grid, so even a single dot would change the image.
    f.c().option1[4]->click();
    const QImage initial = f.c().gamen->image();
    mouse.press(Qt::LeftButton, QPoint(200, 200));
    // The press only puts the pen down. The drawing is done by the moves that follow.
    QVERIFY(f.state().penDown);
    QCOMPARE(f.c().gamen->image(), initial);
    mouse.release(Qt::LeftButton, QPoint(200, 200));
    QCOMPARE(f.c().gamen->image(), initial);
}

void TestPens::releasingAnotherButtonLiftsThePen_data()
{
    QTest::addColumn<Qt::MouseButton>("other");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestPens::releasingAnotherButtonLiftsThePen()
{
    QFETCH(Qt::MouseButton, other);
    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    mouse.press(Qt::LeftButton, QPoint(130, 200));
    mouse.move(QPoint(200, 200));
    // The left button is still held here, so the pen goes up although its own button has not been
    // released.
    mouse.press(other, QPoint(200, 200));
    mouse.release(other, QPoint(200, 200));
    QVERIFY(!f.state().penDown);
    // Taken after the other button, because a right press also resets the picture. From here on
    // both rows only need the image to stay as it is.
    const QImage lifted = f.c().gamen->image();
    mouse.move(QPoint(300, 250));
    mouse.move(QPoint(350, 150));
    QCOMPARE(f.c().gamen->image(), lifted);
    // The left button has to go up before drag() can press it again.
    mouse.release(Qt::LeftButton, QPoint(350, 150));

    // The next left press puts the pen down again, where it is pressed.
    mouse.drag({{350, 150}, {400, 150}});
    // No pen is chosen in this test, so the stroke must come in thin red, whether the right press
    // has reset the form or not.
    const QString problem =
        strokeProblem(lifted, f.c().gamen->image(), {{350, 150}, {400, 150}}, kRed, 3);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPens::rightPressDuringAStrokeResetsAndGoesOnInThinRed()
{
    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    const QtControls &c = f.c();
    const QImage initial = c.gamen->image();
    // Thick blue differs from thin red in both colour and width, so a reset that missed either
    // would show.
    c.option1[6]->click();
    mouse.press(Qt::LeftButton, QPoint(130, 200));
    mouse.move(QPoint(200, 200));
    QVERIFY(c.gamen->image() != initial);

    mouse.press(Qt::RightButton, QPoint(250, 230));
    QCOMPARE(c.gamen->image(), initial);
    QVERIFY(c.option1[0]->isChecked());
    QCOMPARE(f.state().penColor, 12);
    QCOMPARE(c.gamen->drawWidth(), 3);

    // The list starts where the right press came, not at (200, 200) where the blue stroke had got
    // to: the first move after the reset must draw from the point of that press.
    const QList<QPoint> onwards = {{250, 230}, {320, 260}, {320, 330}};
    mouse.move(onwards[1]);
    mouse.move(onwards[2]);
    // Compared with the image from before the blue stroke, so any blue that the reset left behind
    // fails too.
    const QString problem = strokeProblem(initial, c.gamen->image(), onwards, kRed, 3);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    mouse.release(Qt::RightButton, onwards[2]);
    mouse.release(Qt::LeftButton, onwards[2]);
    QVERIFY(!f.state().penDown);
}

void TestPens::cursorIsCentredOnThePointer_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<float>("width");
    QTest::addColumn<bool>("shown");
    // The hidden rows still have a box, 33 by 25, whose position is checked like that of the shown
    // ones.
    QTest::newRow("thin red, hidden") << 0 << 33.0f << false;
    QTest::newRow("thick blue, hidden") << 6 << 33.0f << false;
    QTest::newRow("thin eraser") << 3 << 15.0f << true;
    QTest::newRow("thick eraser") << 7 << 25.0f << true;
}

void TestPens::cursorIsCentredOnThePointer()
{
    QFETCH(int, option);
    QFETCH(float, width);
    QFETCH(bool, shown);
    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    // A reference, so each check below reads the shape as it is at that moment.
    const ui::Shape &cursor = *f.c().shape3;
    f.c().option1[std::size_t(option)]->click();
    QCOMPARE(cursor.isVisible(), shown);

    // Two positions, so that a cursor which is placed once and then stays behind is noticed.
    for (QPoint at : {QPoint(400, 150), QPoint(433, 267)}) {
        mouse.move(at);
        QCOMPARE(cursor.width(), width);
        QCOMPARE(cursor.height(), 25.0f);
        // At (400, 150) the top is 137.5 for each pen. The left is 387.5 for the thick eraser,
        // 392.5 for the thin one and 383.5 for a hidden box 33 wide.
        QCOMPARE(cursor.top(), float(at.y()) - 12.5f);
        QCOMPARE(cursor.left(), float(at.x()) - width / 2);
        // On screen: a circle as wide as the eraser around the pointer, or nothing.
        const QRect outline = paintedOverImage(f, at);
        if (shown) {
            // The thin eraser's box is 15 by 25, yet the circle drawn in it must be 15 both ways.
            // An odd size also gives the outline a middle pixel, so its centre can equal the
            // pointer exactly.
            QCOMPARE(outline.size(), QSize(int(width), int(width)));
            QCOMPARE(outline.center(), at);
        } else {
            QVERIFY(outline.isEmpty());
        }
    }
}

void TestPens::choosingAColourHidesTheEraser_data()
{
    QTest::addColumn<int>("option");
    // Indexed by option. The empty names at 3 and 7 stand for the erasers and keep the later names
    // in step; the loop leaves those two out.
    const char *names[] = {"thin red",   "thin yellow",  "thin blue",   "",
                           "thick red",  "thick yellow", "thick blue",  "",
                           "thin green", "thin purple",  "thick green", "thick purple"};
    for (int option = 0; option < 12; ++option) {
        if (option != 3 && option != 7) {
            QTest::newRow(names[option]) << option;
        }
    }
}

void TestPens::choosingAColourHidesTheEraser()
{
    QFETCH(int, option);
    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    f.c().option1[7]->click();
    mouse.move(QPoint(400, 150));
    // Proves that the eraser was on screen first, so that its absence below means something.
    QVERIFY(!paintedOverImage(f, QPoint(400, 150)).isEmpty());
    f.c().option1[std::size_t(option)]->click();
    QVERIFY(!f.c().shape3->isVisible());
    // click() does not move the pointer. Since each move places the cursor anew, one more move has
    // to show that it does not bring the eraser back.
    mouse.move(QPoint(410, 160));
    QVERIFY(!f.c().shape3->isVisible());
    QVERIFY(paintedOverImage(f, QPoint(410, 160)).isEmpty());
}

void TestPens::rightPressResetHidesTheEraserAndSelectsThinRed()
{
    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    const QtControls &c = f.c();
    c.option1[3]->click();
    mouse.drag({{300, 300}, {350, 300}});
    QVERIFY(c.shape3->isVisible());

    mouse.press(Qt::RightButton, QPoint(400, 150));
    mouse.release(Qt::RightButton, QPoint(400, 150));
    // As with a chosen colour, the move after the reset must leave the eraser hidden.
    mouse.move(QPoint(410, 160));
    QVERIFY(!c.shape3->isVisible());
    QVERIFY(paintedOverImage(f, QPoint(410, 160)).isEmpty());
    QVERIFY(c.option1[0]->isChecked());
    QCOMPARE(f.state().penColor, 12);
    QCOMPARE(c.gamen->drawWidth(), 3);
}

void TestPens::strokeLeavingGamenIsCutAtTheEdge_data()
{
    // Inside, out across one edge, along it outside, and back in.
    QTest::addColumn<QList<QPoint>>("path");
    // Gamen's own pixels, so negative values lie left of or above it. The first and last points
    // are inside and the two between them outside.
    QTest::newRow("left") << QList<QPoint>{{60, 300}, {-40, 300}, {-40, 350}, {60, 350}};
    QTest::newRow("top") << QList<QPoint>{{450, 60}, {450, -40}, {500, -40}, {500, 60}};
    QTest::newRow("right") << QList<QPoint>{{660, 300}, {735, 300}, {735, 350}, {660, 350}};
    QTest::newRow("bottom") << QList<QPoint>{{300, 520}, {300, 585}, {350, 585}, {350, 520}};
}

void TestPens::strokeLeavingGamenIsCutAtTheEdge()
{
    QFETCH(QList<QPoint>, path);
    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    const ui::Shape &cursor = *f.c().shape3;
    f.c().option1[4]->click();
    const QImage before = f.c().gamen->image();

    mouse.press(Qt::LeftButton, path[0]);
    // The press has grabbed the mouse, so gamen gets moves from outside too, and the cursor must
    // follow the pointer there.
    for (QPoint at : {path[1], path[2], path[3]}) {
        mouse.move(at);
        QCOMPARE(cursor.top(), float(at.y()) - 12.5f);
        QCOMPARE(cursor.left(), float(at.x()) - cursor.width() / 2);
    }
    mouse.release(Qt::LeftButton, path[3]);

    const QImage &after = f.c().gamen->image();
    // Only pixels of the image are visited, but their distance is taken to the whole path, so the
    // parts outside count for the pixels along the edge.
    const QString problem = strokeProblem(before, after, path, kRed, 6);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Where the stroke went out and came back in, the edge pixels are red.
    const QRect inside = after.rect();
    for (QPoint outside : {path[1], path[2]}) {
        // Clamping moves the outside point straight back to the border: (-40, 300) becomes (0,
        // 300), where the path crosses. right() and bottom() are the last pixels inside, so the
        // point is always readable.
        const QPoint edge(std::clamp(outside.x(), inside.left(), inside.right()),
                          std::clamp(outside.y(), inside.top(), inside.bottom()));
        QCOMPARE(after.pixelColor(edge), kRed);
    }
}

void TestPens::strokesNeverCoverTheControlsInsideGamen()
{
    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    const QtControls &c = f.c();
    // Both rows of pens, their labels and Text2 lie across this path.
    const QList<QPoint> path = {{60, 16}, {350, 20}, {700, 20}};
    QList<std::pair<QString, QRect>> controls = {{"Text2", c.text2->geometry()}};
    for (const ui::OptionButton *option : c.option1) {
        controls.append({QString("Option1(%1)").arg(option->index()), option->geometry()});
    }
    for (int row : {1, 2}) {
        const ui::Label *label = f.control<ui::Label>("Label4", row);
        controls.append({QString("Label4(%1)").arg(row), label->bounds().toRect()});
    }
    // Taken before any stroke, as the picture each control must still give afterwards.
    QList<QImage> shown;
    for (const auto &[name, area] : controls) {
        shown << c.gamen->grab(area).toImage();
    }
    const QPoint beneathPen = c.option1[4]->geometry().center();
    const QPoint beneathText = c.text2->geometry().center();

    // Red first, then the eraser over it. The retained image takes both beneath the controls,
    // while the grabs of the controls must not change.
    for (auto [option, colour] : {std::pair(4, kRed), std::pair(7, kWhite)}) {
        c.option1[std::size_t(option)]->click();
        mouse.drag(path);
        mouse.move(QPoint(600, 300)); // the eraser cursor out of the way
        QCOMPARE(c.gamen->image().pixelColor(beneathPen), colour);
        QCOMPARE(c.gamen->image().pixelColor(beneathText), colour);
        // Clicking option button 4 and then 7 changes which one looks chosen.
        c.option1[0]->setChecked(true);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QVERIFY2(c.gamen->grab(controls[i].second).toImage() == shown[i],
                     qPrintable(controls[i].first));
        }
    }
}

void TestPens::drawingDuringARunLeavesTheStrokeAndTheRunGoesOn()
{
    // Far from P's graph, which runs from the origin up to the right.
    const QList<QPoint> path = {{500, 400}, {560, 400}, {650, 400}, {650, 480}};
    FormFixture undisturbed;
    // The run goes on inside the button's handler, so click() returns only when the run has ended.
    undisturbed.c().command[1]->click();

    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    // The pump calls this while the run waits: press at 50, moves to path[1] to path[3] at 51 to
    // 53, release at 54. The Mouse and the path outlive the click below, which the captured
    // references need.
    f.pump.onPump = [&](int pump) {
        if (pump == 50) {
            mouse.press(Qt::LeftButton, path[0]);
        } else if (pump > 50 && pump < 54) {
            mouse.move(path[pump - 50]);
        } else if (pump == 54) {
            mouse.release(Qt::LeftButton, path[3]);
        }
    };
    f.c().command[1]->click();

    // The same number of pumps means that the stroke neither lengthened nor shortened the run.
    QCOMPARE(f.pump.pumps(), undisturbed.pump.pumps());
    QCOMPARE(textOf(*f.c().text1), textOf(*undisturbed.c().text1));
    // Where a finished run leaves the shape; after the reset in the next test its top is 600.
    QCOMPARE(f.c().shape1[0]->top(), 200.0f);
    const QString problem =
        strokeProblem(undisturbed.c().gamen->image(), f.c().gamen->image(), path, kRed, 3);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestPens::rightPressDuringARunActsAsInitialScreen()
{
    FormFixture byButton;
    // The button is clicked from within the run, at the same pump as the right press below, so
    // both resets interrupt the same step.
    byButton.pump.onPump = [&](int pump) {
        if (pump == 50) {
            byButton.c().command[3]->click();
        }
    };
    byButton.c().command[1]->click();

    FormFixture f;
    QVERIFY(showWindow(f));
    Mouse mouse(f);
    const QImage initial = f.c().gamen->image();
    f.pump.onPump = [&](int pump) {
        if (pump == 50) {
            mouse.press(Qt::RightButton, QPoint(400, 300));
            mouse.release(Qt::RightButton, QPoint(400, 300));
        }
    };
    f.c().command[1]->click();

    // The reset left stepY at 5, so the run ended after the step it interrupted.
    QCOMPARE(f.pump.pumps(), 50);
    QCOMPARE(textOf(*f.c().text1), QString("0.0"));
    QCOMPARE(f.c().shape1[0]->top(), 600.0f);
    QCOMPARE(f.c().gamen->image(), initial);
    // Whatever the fixed values above do not cover must at least agree with the reset by button.
    QCOMPARE(f.pump.pumps(), byButton.pump.pumps());
    QCOMPARE(f.state().stepY, byButton.state().stepY);
    QCOMPARE(f.c().gamen->image(), byButton.c().gamen->image());
}

void TestPens::fingerDragDrawsWhatAMouseDragDraws()
{
    FormFixture byMouse;
    QVERIFY(showWindow(byMouse));
    const QImage initial = byMouse.c().gamen->image();
    // The temporary Mouse lives until the end of this statement, and drag() has released the
    // button by then.
    Mouse(byMouse).drag(kGridPath);
    QVERIFY(byMouse.c().gamen->image() != initial);

    FormFixture f;
    QVERIFY(showWindow(f));
    QWidget &window = f.form->window();
    // Owned here: the test's device would otherwise outlive the test as a leak.
    const std::unique_ptr<QPointingDevice> touch(QTest::createTouchDevice());
    // Each touchEvent() sequence is sent when its temporary is destroyed at the end of the
    // statement, so every line is one event. The id 0 stays the same throughout, which makes it
    // one finger.
    QTest::touchEvent(&window, touch.get()).press(0, onWindow(kGridPath.first()));
    for (qsizetype i = 1; i < kGridPath.size(); ++i) {
        QTest::touchEvent(&window, touch.get()).move(0, onWindow(kGridPath[i]));
    }
    QTest::touchEvent(&window, touch.get()).release(0, onWindow(kGridPath.last()));

    QVERIFY(!f.state().penDown);
    // Equal in every pixel, so a finger may neither add a dot nor lose a segment.
    QCOMPARE(f.c().gamen->image(), byMouse.c().gamen->image());
}

QTEST_MAIN(TestPens)
#include "tst_pens.moc"
