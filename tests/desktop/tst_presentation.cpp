// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/layout.h"
#include "sim/walkmodel.h"
#include "tests/support/formfixture.h"
#include "tests/support/geometry.h"
#include "tests/support/pointer.h"
#include "ui/checkbox.h"
#include "ui/commandbutton.h"
#include "ui/lightweight.h"
#include "ui/optionbutton.h"
#include "ui/palette.h"
#include "ui/picturebox.h"
#include "ui/presentation.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QClipboard>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QScreen>
#include <QtTest>
#include <cmath>

// Full screen on a projector: the whole window scaled uniformly to the screen it is on, drawn at
// the screen's own resolution and fully usable, and exactly its design self again afterwards.
// Also the copy of the graph, at the resolution it is shown at. The screens are virtual ones of
// the offscreen platform, set up in support/screens.json.
class TestPresentation : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before all tests, when main() has already chosen the platform and created
    // the application.
    void initTestCase() { FormFixture::setUpApplication(); }

    // Tests that run on the three common screens share one table through these wrappers. A test
    // that needs only the screen leaves the scale column unread.
    void fillsTheScreenScaledAndCentred_data() { screens(); }
    void fillsTheScreenScaledAndCentred();
    void drawsAtTheScreensResolution_data() { screens(); }
    void drawsAtTheScreensResolution();
    void gamenFillsItsPlace_data();
    void gamenFillsItsPlace();
    void drawsEachControlAtScale_data();
    void drawsEachControlAtScale();
    void clickOnAScaledRunButtonStartsTheRun_data() { screens(); }
    void clickOnAScaledRunButtonStartsTheRun();
    void strokeFollowsThePointer_data() { screens(); }
    void strokeFollowsThePointer();
    void eraserCursorSitsUnderThePointer();
    void leavingGivesBackTheDesignWindow_data();
    void leavingGivesBackTheDesignWindow();
    void strokesDrawnInFullScreenStayAtDesignSize();
    void runGoesOnWhileTheModeChanges();
    void switchingDuringAStrokeEndsIt();
    void leavingDuringARunStartedInFullScreen_data();
    void leavingDuringARunStartedInFullScreen();
    void leavingDuringAStrokeInARun_data();
    void leavingDuringAStrokeInARun();
    void closingTheFullScreenEndsTheProgram();
    void aStepRepaintsOnlyWhatChanged_data() { screens(); }
    void aStepRepaintsOnlyWhatChanged();
    void undoInFullScreenRedrawsOnlyWhatChanges_data() { screens(); }
    void undoInFullScreenRedrawsOnlyWhatChanges();

    void copyHoldsWhatGamenShows_data();
    void copyHoldsWhatGamenShows();
    void copyInATextFieldCopiesItsText_data();
    void copyInATextFieldCopiesItsText();

private:
    // Not a slot, so QtTest does not take it for a test.
    static void screens();
};

namespace
{

const QColor kMargin(192, 255, 192);
const QColor kRed(255, 0, 0);
const QColor kGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);

// Never returns null: an unknown name ends the program through qFatal, so callers use the result
// directly. The names come from the screen configuration that main() gives to the platform.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    qFatal("no screen %s", qPrintable(name));
}

ui::Presentation &presentation(FormFixture &f)
{
    return f.form->window().presentation();
}

// Sees gamen's presses (down) and moves after the program's own handlers; null sees none.
void watchMouse(ui::PictureBox &gamen, runtime::PictureBox::MouseHandler down,
                runtime::PictureBox::MouseHandler move)
{
    // Wraps one handler, and is used for both below. An empty watch leaves the program's handler
    // as it is.
    const auto before = [](runtime::PictureBox::MouseHandler &handler,
                           runtime::PictureBox::MouseHandler watch) {
        if (watch) {
            // own is a copy of the program's handler, made before the assignment replaces it;
            // without the copy the new handler would call itself. Whatever watch refers to must
            // live as long as events can still arrive.
            handler = [watch, own = handler](int button, int shift, float x, float y) {
                own(button, shift, x, y);
                watch(button, shift, x, y);
            };
        }
    };
    before(gamen.onMouseDown, std::move(down));
    before(gamen.onMouseMove, std::move(move));
}

// Only for use in full screen, because view() is null at design size.
QGraphicsView &view(FormFixture &f)
{
    return *presentation(f).view();
}

// The window at design size on the named screen, with the keyboard's focus.
bool showOn(FormFixture &f, const QString &screen)
{
    QWidget &window = f.form->window();
    // The offset puts the window well inside the named screen, and full screen then uses the
    // screen the window is on.
    window.move(screenNamed(screen)->geometry().topLeft() + QPoint(40, 30));
    window.show();
    // Keys go to the focused widget, and there is none until the window is active.
    return QTest::qWaitForWindowActive(&window);
}

// The teacher presses the key, which goes to whatever has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // focusWidget() is null while no window of the program is active, so showOn() or one of the
    // two functions below must have succeeded first.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

bool enterFullScreen(FormFixture &f)
{
    press(Qt::Key_F11);
    // The order matters: view(f) may be used only once isActive() has shown that there is a view.
    return presentation(f).isActive() && QTest::qWaitForWindowActive(&view(f));
}

bool leaveFullScreen(FormFixture &f, Qt::Key key)
{
    press(key);
    return !presentation(f).isActive() && QTest::qWaitForWindowActive(&f.form->window());
}

// Where a point of a control (in its own design pixels) shows in full screen, in the view's
// pixels, which are the screen's.
QPointF shownAt(FormFixture &f, const QWidget *control, QPointF at = {})
{
    // The proxy exists only in full screen, so neither this nor shownPixel() can be used at design
    // size. The control's corner is mapped in whole design pixels and the offset is added
    // afterwards, which keeps its fraction.
    const QWidget &window = f.form->window();
    return window.graphicsProxyWidget()->mapToScene(QPointF(control->mapTo(&window, QPoint())) +
                                                    at);
}

QPoint shownPixel(FormFixture &f, const QWidget *control, QPointF at)
{
    // Rounded to a whole pixel, as a pointer position must be. A test that needs the exact design
    // position has to work back from this rounded point.
    return shownAt(f, control, at).toPoint();
}

// The largest difference of the two colours' red, green and blue.
int colourDistance(QRgb a, QRgb b)
{
    // One channel that is off by 8 counts the same as three that are.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

QImage grabView(FormFixture &f)
{
    // Has the pixels of the screen, not of the view's coordinates: at pixel ratio 2 a view of 1920
    // x 1080 gives an image of 3840 x 2160. The format lets single pixels be compared with gamen's
    // image.
    return view(f).grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor pixelAt(const QImage &grab, QPointF at)
{
    // Takes a point in the view's coordinates and rounds down, which gives the pixel that contains
    // it: x 10.6 at ratio 2 is 21.2, so column 21.
    const qreal ratio = grab.devicePixelRatio();
    return grab.pixelColor(int(std::floor(at.x() * ratio)), int(std::floor(at.y() * ratio)));
}

// Gamen's part of the design picture: a run of P with the graph dots, and a red stroke.
void drawSomething(FormFixture &f)
{
    f.c().check[5]->click();
    f.c().command[1]->click();
    ui::PictureBox &gamen = *f.c().gamen;
    // Calls the handlers directly in design pixels, so the picture does not depend on the mode,
    // the screen or the pointer. The run has ended by then, since the click above returns only
    // after it.
    gamen.onMouseDown(1, 0, 300, 200);
    gamen.onMouseMove(1, 0, 420, 260);
    gamen.onMouseMove(1, 0, 480, 180);
    gamen.onMouseUp(1, 0, 480, 180);
}

// What the teacher does after leaving full screen in the middle of a run.
enum class Then { Nothing, Reset, RightPress, AnotherRun, ReleaseTheStop, EnterAgain };

// A teacher who starts a run in full screen, by a click or by Space on the focused button,
// leaves full screen by key while it runs, then does something at design size. Without full
// screen the same teacher does the same at the same moments.
struct Teacher {
    // The struct stays an aggregate: the tests build it with braces and also, as C++20 allows for
    // aggregates, with parentheses. The order of these members is therefore the order of the
    // arguments.
    FormFixture &f;
    // False for the teacher who stays at design size and gives the result to compare with.
    bool presents;
    bool byKey;
    Qt::Key leaveKey;
    Then then;
    // 0 until the moment of leaving full screen, 1 after it, 2 when the later action has begun. It
    // also advances for the teacher without full screen, so both act at the same moments.
    int phase = 0;

    // The way a real key or click comes: through the window system to the window shown.
    QWindow *shown() const
    {
        // Asked anew for every event, since the window that is shown changes in the middle of the
        // run.
        return presentation(f).isActive() ? view(f).windowHandle()
                                          : f.form->window().windowHandle();
    }
    void key(Qt::Key key) const { QTest::keyClick(shown(), key); }
    void click(const QWidget *control, Qt::MouseButton button = Qt::LeftButton) const
    {
        const QPointF centre(control->width() / 2.0, control->height() / 2.0);
        // In full screen the centre goes through the proxy's scaling; at design size it is only
        // moved to the window's coordinates. Both hit the same spot of the control.
        const QPoint at = presentation(f).isActive()
                              ? shownPixel(f, control, centre)
                              : control->mapTo(&f.form->window(), centre.toPoint());
        // The pointer arrives before it clicks, as a real one does.
        QTest::mouseMove(shown(), at);
        QTest::mouseClick(shown(), button, {}, at);
    }

    // Called by the pump each time the run waits.
    void act(int pump)
    {
        const bool manual = then == Then::ReleaseTheStop;
        // At least 20 and not exactly 20, because a manual stop may begin later. With
        // ReleaseTheStop, full screen is left only while the run waits for the teacher without a
        // deadline.
        if (phase == 0 && pump >= 20 && (!manual || f.pump.waitsWithoutDeadline())) {
            // Set before the key is sent, so that a further call while the key is handled does not
            // send it again.
            phase = 1;
            if (presents) {
                key(leaveKey);
            }
        } else if (phase == 1 && manual) {
            // Stays in phase 1 and clicks at every wait without a deadline, so a run with several
            // such stops gets through all of them.
            if (f.pump.waitsWithoutDeadline()) {
                click(f.c().command[6]);
            }
        } else if (phase == 1 && pump >= 40) {
            // Advanced before the click, because another run pumps inside that click and comes
            // back here; in phase 1 it would then click again.
            phase = 2;
            switch (then) {
            case Then::Reset:
                click(f.c().command[3]);
                break;
            case Then::RightPress:
                click(f.c().gamen, Qt::RightButton);
                break;
            case Then::AnotherRun:
                click(f.c().command[2]);
                break;
            case Then::EnterAgain:
                // Without full screen there is nothing to enter again, so the other teacher lets
                // this moment pass.
                if (presents) {
                    key(Qt::Key_F11);
                }
                break;
            // Nothing needs no action, and ReleaseTheStop has been dealt with in the branch above.
            default:
                break;
            }
        }
    }

    void startRun()
    {
        ui::CommandButton *button = f.c().command[then == Then::ReleaseTheStop ? 4 : 1];
        // Captures this, so it must not stay in the pump longer than the Teacher lives; it is
        // cleared after the run.
        f.pump.onPump = [this](int pump) { act(pump); };
        if (byKey) {
            // The focus is set at design size, before full screen is entered, and must still be on
            // the button when Space arrives.
            button->setFocus();
        }
        if (presents) {
            QVERIFY(enterFullScreen(f));
        }
        if (byKey) {
            key(Qt::Key_Space);
        } else {
            // Returns when the run is over. All calls of act() happen inside this click, or inside
            // the key press above.
            click(button);
        }
        f.pump.onPump = nullptr;
        QVERIFY(!f.pump.exhausted());
        // A run that ended before pump 20 would leave phase at 0, and the test would have shown
        // nothing about leaving full screen.
        QVERIFY(phase > 0);
    }
};

} // namespace

void TestPresentation::screens()
{
    // Each test that uses this table gets three runs, with the scale worked out from the screen's
    // size and not taken from the program.
    QTest::addColumn<QString>("screen");
    QTest::addColumn<double>("scale");
    // The smaller of screen width / 1024 and screen height / 687.
    QTest::newRow("projector 1920 x 1080") << "projector" << std::min(1920 / 1024.0, 1080 / 687.0);
    // 1280 / 1024 is 1.25 and 800 / 687 about 1.164, so the height decides. It does on the
    // projector too, with 1.875 against about 1.572, which is why the margins lie left and right.
    QTest::newRow("laptop 1280 x 800") << "laptop" << std::min(1280 / 1024.0, 800 / 687.0);
    QTest::newRow("1920 x 1080 at pixel ratio 2")
        << "high-density" << std::min(1920 / 1024.0, 1080 / 687.0);
}

void TestPresentation::fillsTheScreenScaledAndCentred()
{
    QFETCH(QString, screen);
    QFETCH(double, scale);
    FormFixture f;
    QVERIFY(showOn(f, screen));
    QVERIFY(enterFullScreen(f));

    const QRect area = screenNamed(screen)->geometry();
    QVERIFY(view(f).isFullScreen());
    QCOMPARE(view(f).geometry(), area);
    QCOMPARE(presentation(f).scale(), scale);
    // On the projector 1024 * 1.572 is about 1609.8, which leaves 155.1 on either side and nothing
    // above or below.
    const QPointF margin((area.width() - 1024 * scale) / 2, (area.height() - 687 * scale) / 2);
    // One screen pixel in the view's coordinates: 1, or 0.5 at pixel ratio 2.
    const qreal pixel = 1 / view(f).devicePixelRatioF();
    for (const char *name : {"Command1", "end", "gamen", "Text1", "Option1(7)"}) {
        const QWidget *control = f.widget(name);
        const QPointF expected =
            margin + QPointF(control->mapTo(&f.form->window(), QPoint())) * scale;
        const QPointF shown = shownAt(f, control);
        // Half a screen pixel of play lets the window be placed on whole pixels.
        QVERIFY2(std::abs(shown.x() - expected.x()) <= pixel / 2 &&
                     std::abs(shown.y() - expected.y()) <= pixel / 2,
                 name);
        const QPointF farCorner = shownAt(f, control, QPointF(control->width(), control->height()));
        // A shift of the whole window cancels out in the difference, so the size must match the
        // scale without that play.
        QCOMPARE(farCorner - shown, QPointF(control->width(), control->height()) * scale);
    }

    const QImage grab = grabView(f);
    // At half height, close to the left and right edges, both points fall in the margins and not
    // on the scaled window.
    QCOMPARE(pixelAt(grab, QPointF(1, area.height() / 2.0)), kMargin);
    QCOMPARE(pixelAt(grab, QPointF(area.width() - 1, area.height() / 2.0)), kMargin);
    const QWidget *command1 = f.c().command[1];
    // The expected colour comes from the design data, so the scaled button must show it unchanged.
    QCOMPARE(pixelAt(grab, shownAt(f, command1, QPointF(8, 8))),
             ui::bgr(layout::design("Command1").backColor));
}

void TestPresentation::drawsAtTheScreensResolution()
{
    QFETCH(QString, screen);
    QFETCH(double, scale);
    FormFixture f;
    QVERIFY(showOn(f, screen));
    QVERIFY(enterFullScreen(f));
    const ui::PictureBox *gamen = f.c().gamen;
    // Image pixels for each design pixel: about 1.572 on the projector and 3.144 on the screen
    // with pixel ratio 2.
    const qreal ratio = scale * view(f).devicePixelRatioF();
    QCOMPARE(gamen->image().devicePixelRatio(), ratio);
    // At least as large as the box shown, and a pixel more for the box's fractional edges.
    const QSizeF exact = QSizeF(gamen->size()) * ratio;
    QVERIFY(gamen->image().width() >= exact.width() && gamen->image().width() <= exact.width() + 2);
    QVERIFY(gamen->image().height() >= exact.height() &&
            gamen->image().height() <= exact.height() + 2);

    // The image is shown one pixel per screen pixel: a block of the empty grid on screen is the
    // image's own pixels, neither resampled nor shifted.
    const QImage grab = grabView(f);
    // Where the image's pixel (0, 0) lands in the grab, rounded to a whole pixel.
    const QPoint corner = (shownAt(f, gamen) * view(f).devicePixelRatioF()).toPoint();
    // Given in design pixels and rounded to image pixels: on the projector it starts at (314, 236)
    // and is 393 by 314. It must lie where no control covers the grid.
    const QRect block(QPoint(200, 150) * ratio, QSize(250, 200) * ratio);
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            // Exact equality: resampling would blur the grid lines and a shift would move them,
            // and either fails here.
            if (grab.pixel(corner + QPoint(x, y)) != gamen->image().pixel(x, y)) {
                QFAIL(qPrintable(QString("image pixel (%1, %2) is not on screen").arg(x).arg(y)));
            }
        }
    }
    // Repainting a small part, as a stroke does, shows the same pixels as repainting it all.
    for (const QRect part :
         {QRect(500, 300, 7, 9), QRect(633, 411, 20, 3), QRect(801, 602, 5, 40)}) {
        const QImage repainted = view(f).grab(part).toImage().convertToFormat(QImage::Format_RGB32);
        // grab(part) takes the view's coordinates but returns screen pixels, so the corner is
        // scaled before the same piece is cut from the full grab.
        const QPoint topLeft = part.topLeft() * view(f).devicePixelRatioF();
        QCOMPARE(repainted, grab.copy(QRect(topLeft, repainted.size())));
    }
    // Across the 2-px grid line at y 304: only grey and white, the grey as wide as the line.
    int grey = 0;
    for (int y = int(290 * ratio); y < int(318 * ratio); ++y) {
        // The column at x 345 has to run between two vertical grid lines; on one of them every
        // pixel would be grey.
        const QColor colour = gamen->image().pixelColor(int(345 * ratio), y);
        if (colour == kGrey) {
            ++grey;
        } else {
            QCOMPARE(colour, kWhite);
        }
    }
    // The line may cover a fraction of a pixel. On the projector 2 * 1.572 is 3.14, so 3 or 4 grey
    // pixels pass and 2 or 5 do not.
    QVERIFY2(std::abs(grey - 2 * ratio) <= 1, qPrintable(QString::number(grey)));
}

void TestPresentation::gamenFillsItsPlace_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("projector 1920 x 1080") << "projector";
    QTest::newRow("laptop 1280 x 800") << "laptop";
    QTest::newRow("laptop 1366 x 768") << "small laptop";
    QTest::newRow("1920 x 1080 at pixel ratio 2") << "high-density";
}

void TestPresentation::gamenFillsItsPlace()
{
    QFETCH(QString, screen);
    FormFixture f;
    QVERIFY(showOn(f, screen));
    QVERIFY(enterFullScreen(f));
    const ui::PictureBox *gamen = f.c().gamen;
    const QImage &image = gamen->image();
    const QImage grab = grabView(f);
    const qreal ratio = view(f).devicePixelRatioF();
    // The edges may fall within a pixel. With a left edge of 100.3 the first column is ceil(99.8)
    // = 100, whose centre at 100.5 is inside; with 100.7 it is 101.
    const QPointF from = shownAt(f, gamen) * ratio;
    const QPointF to = shownAt(f, gamen, QPointF(gamen->width(), gamen->height())) * ratio;
    // The screen pixels whose centres lie inside the box, and where the picture's corner is.
    const QRect place(QPoint(int(std::ceil(from.x() - 0.5)), int(std::ceil(from.y() - 0.5))),
                      QPoint(int(std::ceil(to.x() - 0.5)) - 1, int(std::ceil(to.y() - 0.5)) - 1));
    // The picture starts on a whole pixel although the box need not. A box from 100.3 to 500.7 is
    // 400.4 wide but covers the centres of columns 100 to 500, so the image must have 401 columns.
    const QPoint corner(int(std::round(from.x())), int(std::round(from.y())));
    const auto showsThePicture = [&](QPoint at) {
        const QPoint inImage = at - corner;
        // The bounds come first, because QImage::pixel() gives no usable colour outside the image.
        // A picture that is too small therefore fails here as well.
        return image.rect().contains(inImage) && grab.pixel(at) == image.pixel(inImage);
    };
    // Each edge of the box, away from the controls inside it, shows the picture to its last pixel.
    for (int y = place.top() + place.height() / 4; y < place.bottom() - place.height() / 8; ++y) {
        QVERIFY2(showsThePicture({place.left(), y}), qPrintable(QString("left, %1").arg(y)));
        QVERIFY2(showsThePicture({place.right(), y}), qPrintable(QString("right, %1").arg(y)));
    }
    // The whole bottom row, both corners included, where a picture one pixel short would show what
    // lies beneath it.
    for (int x = place.left(); x <= place.right(); ++x) {
        QVERIFY2(showsThePicture({x, place.bottom()}), qPrintable(QString("bottom, %1").arg(x)));
    }
}

void TestPresentation::drawsEachControlAtScale_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("over"); // a control over a corner of it, hidden meanwhile
    // The second name is empty when nothing covers the control. Line2 crosses Image1, so the
    // comparison of Image1 has to be made without it.
    const std::pair<const char *, const char *> controls[] = {
        {"Shape1(0)", ""}, {"Shape1(1)", ""},   {"Line4(0)", ""}, {"Line2", ""},
        {"Line3(1)", ""},  {"Image1", "Line2"}, {"Label6", ""},   {"Label1", ""},
        {"Label4(1)", ""}, {"Text1", ""}};
    for (const char *screen : {"projector", "high-density"}) {
        for (const auto &[control, over] : controls) {
            // The row's name carries the control and the screen, for example "Text1 on the
            // projector", so that a failure tells which picture is wrong.
            QTest::addRow("%s on the %s", control, screen) << screen << control << over;
        }
    }
}

void TestPresentation::drawsEachControlAtScale()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QString, over);
    FormFixture f;
    QVERIFY(showOn(f, screen));
    QVERIFY(enterFullScreen(f));
    // Hidden for all the grabs below, so it appears neither in the shown picture nor in the drawn
    // one.
    if (!over.isEmpty()) {
        f.item(over)->setVisible(false);
    }
    // A name belongs either to a windowless control or to a widget. A null item means a widget,
    // and every choice below depends on that.
    ui::Lightweight *item = f.item(control);
    QWidget *widget = f.widget(control);
    // A windowless control is painted by the widget whose layer it is on, and its bounds are in
    // that widget's coordinates; a widget is its own owner.
    QWidget *owner = item != nullptr ? &item->layer().owner() : widget;
    const QRectF area = item != nullptr ? item->bounds() : QRectF(widget->rect());
    const auto setVisible = [&](bool visible) {
        item != nullptr ? item->setVisible(visible) : widget->setVisible(visible);
    };

    // Grabbed with the control, then without it for what lies beneath. The control is drawn onto
    // the second grab, and the result must look like the first.
    const QImage shown = grabView(f);
    setVisible(false);
    QImage drawn = grabView(f);
    setVisible(true);
    // Makes sure the control shows at all; otherwise two equal pictures would prove nothing.
    QVERIFY(drawn != shown);
    // The same control drawn directly over what lies beneath it, at the scale it is shown at.
    const qreal ratio = view(f).devicePixelRatioF();
    const qreal scale = presentation(f).scale();
    // Makes one unit of the painter one design pixel, so the control draws itself with its design
    // coordinates at the full resolution of the screen.
    drawn.setDevicePixelRatio(scale * ratio);
    {
        // The braces end the painter before the pixels of drawn are read below.
        QPainter painter(&drawn);
        // shownAt() gives view coordinates, which are scale times the painter's units, hence the
        // division.
        painter.translate(shownAt(f, owner) / scale);
        if (item != nullptr) {
            // Cuts the drawing at the owner's edge, as the owner's own painting would.
            painter.setClipRect(owner->rect());
            item->paint(painter, owner->rect());
        } else {
            widget->render(&painter);
        }
    }
    // toAlignedRect() rounds outwards, so pixels that are only partly covered are compared as
    // well; the cut keeps the loops inside the image.
    const QRect pixels = QRectF(shownAt(f, owner, area.topLeft()) * ratio,
                                shownAt(f, owner, area.bottomRight()) * ratio)
                             .toAlignedRect()
                             .intersected(shown.rect());
    // The window's transform is composed in another order than this one, so a sub-pixel position
    // may round a shade apart where the drawing is smoothed; a stretched copy is far off.
    qsizetype differing = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            // A difference of up to 8 in each channel passes as rounding. Beyond that, not a
            // single pixel may differ.
            differing += colourDistance(shown.pixel(x, y), drawn.pixel(x, y)) > 8 ? 1 : 0;
        }
    }
    QCOMPARE(differing, 0);
}

void TestPresentation::clickOnAScaledRunButtonStartsTheRun()
{
    QFETCH(QString, screen);
    FormFixture f;
    QVERIFY(showOn(f, screen));
    QVERIFY(enterFullScreen(f));
    Pointer pointer(view(f).windowHandle());
    const QWidget *command1 = f.c().command[1];

    // Just left of the button, where the form shows at its design size, nothing happens.
    pointer.click(shownPixel(f, command1, QPointF(-4, 20)));
    QCOMPARE(f.pump.pumps(), 0);
    // Four design pixels inside the button's left edge, which is about 6 screen pixels on the
    // projector. The click returns after the run, so Text1 already holds its end value.
    pointer.click(shownPixel(f, command1, QPointF(4, 20)));
    QVERIFY(f.pump.pumps() > 0);
    QCOMPARE(textOf(*f.c().text1), QString(" 40.0"));
    QVERIFY(presentation(f).isActive());
}

void TestPresentation::strokeFollowsThePointer()
{
    QFETCH(QString, screen);
    QFETCH(double, scale);
    FormFixture f;
    QVERIFY(showOn(f, screen));
    QVERIFY(enterFullScreen(f));
    QList<QPointF> seen;
    // Only moves with the left button are kept; the pointer's way to the start of the stroke does
    // not count.
    watchMouse(*f.c().gamen, nullptr, [&](int button, int, float x, float y) {
        if (button == 1) {
            seen << QPointF(x, y);
        }
    });

    // Screen pixels, which fall between gamen's design pixels.
    const QList<QPoint> path = {
        shownPixel(f, f.c().gamen, {150, 250}), shownPixel(f, f.c().gamen, {260, 330}),
        shownPixel(f, f.c().gamen, {330, 200}), shownPixel(f, f.c().gamen, {420, 420})};
    Pointer pointer(view(f).windowHandle());
    pointer.drag(path);

    // The handlers see design pixels.
    const QPointF origin = shownAt(f, f.c().gamen);
    // The first point is only pressed, so the four points give three moves.
    QCOMPARE(seen.size(), path.size() - 1);
    for (qsizetype i = 0; i < seen.size(); ++i) {
        // The reverse of shownAt(), starting from the rounded screen pixel that was really used
        // and not from the design position asked for above.
        const QPointF expected = (QPointF(path[i + 1]) - origin) / scale;
        // Positions rounded to whole design pixels could be off by up to 0.5, so this tolerance
        // shows that the fractions reach the handlers.
        QVERIFY(std::abs(seen[i].x() - expected.x()) < 1e-3);
        QVERIFY(std::abs(seen[i].y() - expected.y()) < 1e-3);
    }
    // On screen the stroke, 3 design pixels wide, lies under the pointer's path and only there.
    const QImage grab = grabView(f);
    for (qsizetype i = 1; i < path.size(); ++i) {
        const QPointF a = path[i - 1];
        const QPointF b = path[i];
        // A vector of length 1 at right angles to the segment; for one that runs to the right it
        // is (0, -1).
        const QPointF across =
            QPointF(b.y() - a.y(), a.x() - b.x()) / std::hypot(b.x() - a.x(), b.y() - a.y());
        // Steps of a fiftieth of the segment, so a gap of any length shows up at some sample.
        for (double t = 0; t <= 1; t += 0.02) {
            const QPointF on = a + t * (b - a);
            QCOMPARE(pixelAt(grab, on), kRed);
            // The stroke reaches 1.5 design pixels from its middle, so a point 3.5 away is clear
            // of its edge by 2.
            const QPointF off = on + across * 3.5 * scale;
            // Near a corner of the path the point beside one segment can lie on the next or the
            // previous one, where red is right. Such points are left out.
            const bool nearOtherSegment =
                (i > 1 && distanceToSegment(off, path[i - 2], a) < 3 * scale) ||
                (i + 1 < path.size() && distanceToSegment(off, b, path[i + 1]) < 3 * scale);
            if (!nearOtherSegment) {
                QVERIFY(pixelAt(grab, off) != kRed);
            }
        }
    }
}

void TestPresentation::eraserCursorSitsUnderThePointer()
{
    FormFixture f;
    QVERIFY(showOn(f, "projector"));
    QVERIFY(enterFullScreen(f));
    Pointer pointer(view(f).windowHandle());
    const ui::PictureBox *gamen = f.c().gamen;
    const ui::OptionButton *thickEraser = f.c().option1[7];
    pointer.click(shownPixel(f, thickEraser, QPointF(5, 8)));
    QVERIFY(thickEraser->isChecked());

    // The rounded screen pixel rarely matches a whole design pixel, so a cursor placed in whole
    // design pixels would miss the pointer.
    const QPoint at = shownPixel(f, f.c().gamen, {333.3, 222.2});
    pointer.move(at);
    const ui::Shape &cursor = *f.c().shape3;
    QVERIFY(cursor.isVisible());
    // The middle of the shape's box, taken from design pixels back to the screen.
    const QPointF centre = shownAt(
        f, gamen, QPointF(cursor.left() + cursor.width() / 2, cursor.top() + cursor.height() / 2));
    QVERIFY(std::abs(centre.x() - at.x()) < 1e-3);
    QVERIFY(std::abs(centre.y() - at.y()) < 1e-3);
}

void TestPresentation::leavingGivesBackTheDesignWindow_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("key");
    QTest::newRow("projector, F11") << "projector" << int(Qt::Key_F11);
    QTest::newRow("projector, Esc") << "projector" << int(Qt::Key_Escape);
    QTest::newRow("laptop, Esc") << "laptop" << int(Qt::Key_Escape);
    QTest::newRow("pixel ratio 2, F11") << "high-density" << int(Qt::Key_F11);
}

void TestPresentation::leavingGivesBackTheDesignWindow()
{
    QFETCH(QString, screen);
    QFETCH(int, key);
    FormFixture f;
    QVERIFY(showOn(f, screen));
    // Drawn before full screen is entered, so the graph and the stroke have to survive the change
    // of scale both ways.
    drawSomething(f);
    QWidget &window = f.form->window();
    // Gives the focus a known place, which is checked again after leaving.
    f.c().gamen->setFocus();
    const QRect geometry = window.geometry();
    const QImage before = f.grabWindow();

    QVERIFY(enterFullScreen(f));
    QVERIFY(window.graphicsProxyWidget() != nullptr);
    QVERIFY(leaveFullScreen(f, Qt::Key(key)));

    // The view is gone after leaving, so view(f) must not be used from here on.
    QCOMPARE(presentation(f).view(), nullptr);
    // Without a proxy the window stands on its own again and is no longer part of the view's
    // scene.
    QCOMPARE(window.graphicsProxyWidget(), nullptr);
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), geometry);
    QCOMPARE(QApplication::focusWidget(), f.c().gamen);
    QCOMPARE(f.c().gamen->displayScale(), 1.0);
    // Equal in every pixel, so nothing may remain of the scaled picture, neither in the lines nor
    // in the smoothing.
    QCOMPARE(f.grabWindow(), before);
    // Esc at design size is no longer ours.
    press(Qt::Key_Escape);
    QVERIFY(!presentation(f).isActive());
}

void TestPresentation::strokesDrawnInFullScreenStayAtDesignSize()
{
    FormFixture f;
    QVERIFY(showOn(f, "laptop"));
    QVERIFY(enterFullScreen(f));
    QList<QPointF> seen; // the press, then the moves with the button held
    watchMouse(
        *f.c().gamen, [&](int, int, float x, float y) { seen << QPointF(x, y); },
        [&](int button, int, float x, float y) {
            if (button == 1) {
                seen << QPointF(x, y);
            }
        });
    {
        // The block ends the Pointer before full screen is left, because it works on the view's
        // window, which goes away then.
        Pointer pointer(view(f).windowHandle());
        pointer.drag({shownPixel(f, f.c().gamen, {100, 100}),
                      shownPixel(f, f.c().gamen, {200, 180}),
                      shownPixel(f, f.c().gamen, {240, 90})});
    }
    QVERIFY(leaveFullScreen(f, Qt::Key_F11));

    // The same stroke drawn at design size, from the positions the handlers saw.
    FormFixture reference;
    ui::PictureBox &design = *reference.c().gamen;
    // The positions seen are used and not (100, 100) and so on, since those were rounded to screen
    // pixels on the way and came back slightly different.
    design.onMouseDown(1, 0, float(seen.first().x()), float(seen.first().y()));
    for (QPointF at : seen.mid(1)) {
        design.onMouseMove(1, 0, float(at.x()), float(at.y()));
    }
    // The position does not matter, because a release draws nothing.
    design.onMouseUp(1, 0, 0, 0);
    // Compared with the empty grid of a fresh form, so that two empty pictures cannot pass as
    // equal strokes.
    QVERIFY(design.image() != FormFixture().c().gamen->image());
    QCOMPARE(f.c().gamen->image(), design.image());
}

void TestPresentation::runGoesOnWhileTheModeChanges()
{
    FormFixture f;
    QVERIFY(showOn(f, "projector"));
    f.c().check[5]->click();
    // Noted inside the run and checked after it: a failed QVERIFY in the lambda would only return
    // from the lambda.
    bool presentedDuringTheRun = false;
    f.pump.onPump = [&](int pump) {
        // All three moments fall within one run: full screen on at 30, looked at when it is 100,
        // off at 250. The keys are handled while the run waits.
        if (pump == 30) {
            press(Qt::Key_F11);
        }
        if (pump == 100) {
            presentedDuringTheRun = presentation(f).isActive();
        }
        if (pump == 250) {
            press(Qt::Key_Escape);
        }
    };
    f.c().command[2]->click();
    QVERIFY(presentedDuringTheRun);
    QVERIFY(!presentation(f).isActive());
    QCOMPARE(textOf(*f.c().text1), QString(" 53.3"));

    // Every dot of the run is there as if the mode had never changed.
    FormFixture reference;
    reference.c().check[5]->click();
    reference.c().command[2]->click();
    // Compared at design size, which is why full screen has to be over by now.
    QCOMPARE(f.c().gamen->image(), reference.c().gamen->image());
}

void TestPresentation::switchingDuringAStrokeEndsIt()
{
    FormFixture f;
    QVERIFY(showOn(f, "projector"));
    const ui::PictureBox *gamen = f.c().gamen;
    // Gamen's corner in the window, for the events sent at design size; those in full screen go
    // through shownPixel().
    const QPoint gamenAt = gamen->mapTo(&f.form->window(), QPoint());
    QTest::mousePress(f.form->window().windowHandle(), Qt::LeftButton, {},
                      gamenAt + QPoint(100, 100));
    QTest::mouseMove(f.form->window().windowHandle(), gamenAt + QPoint(200, 150));
    QVERIFY(f.state().penDown);
    QVERIFY(enterFullScreen(f));
    // The button has not been released yet, so it is the switch itself that lifts the pen.
    QVERIFY(!f.state().penDown);

    // The button, still held, is let go in full screen; the pointer moves on and draws nothing.
    QWindow *screen = view(f).windowHandle();
    // A copy taken once the switch is done; nothing after it may change the picture, not even the
    // move that still has the button held.
    const QImage afterTheSwitch = gamen->image();
    QTest::mouseMove(screen, shownPixel(f, f.c().gamen, {250, 200}));
    QTest::mouseRelease(screen, Qt::LeftButton, {}, shownPixel(f, f.c().gamen, {250, 200}));
    QTest::mouseMove(screen, shownPixel(f, f.c().gamen, {300, 300}));
    QTest::mouseMove(screen, shownPixel(f, f.c().gamen, {350, 250}));
    QCOMPARE(gamen->image(), afterTheSwitch);

    // The same the other way.
    QTest::mousePress(screen, Qt::LeftButton, {}, shownPixel(f, f.c().gamen, {100, 300}));
    QTest::mouseMove(screen, shownPixel(f, f.c().gamen, {150, 350}));
    QVERIFY(f.state().penDown);
    QVERIFY(leaveFullScreen(f, Qt::Key_Escape));
    QVERIFY(!f.state().penDown);
    const QImage afterLeaving = gamen->image();
    QWindow *window = f.form->window().windowHandle();
    // The release now reaches the design window, although the press went to the view.
    QTest::mouseRelease(window, Qt::LeftButton, {}, gamenAt + QPoint(160, 360));
    QTest::mouseMove(window, gamenAt + QPoint(400, 100));
    QTest::mouseMove(window, gamenAt + QPoint(420, 300));
    QCOMPARE(gamen->image(), afterLeaving);
}

void TestPresentation::leavingDuringARunStartedInFullScreen_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("leaveKey");
    QTest::addColumn<Then>("then");
    // What each Then does is written in Teacher::act(); the names here are only for the test's
    // output.
    const std::pair<const char *, Then> thens[] = {{"the run ends", Then::Nothing},
                                                   {"初期画面", Then::Reset},
                                                   {"a right press on gamen", Then::RightPress},
                                                   {"another run", Then::AnotherRun},
                                                   {"a manual stop released", Then::ReleaseTheStop},
                                                   {"back into full screen", Then::EnterAgain}};
    // Two ways to start, two keys and six continuations give 24 rows.
    for (const bool byKey : {false, true}) {
        for (const Qt::Key leaveKey : {Qt::Key_Escape, Qt::Key_F11}) {
            for (const auto &[name, then] : thens) {
                QTest::addRow("%s, left by %s, then %s", byKey ? "Space" : "click",
                              leaveKey == Qt::Key_Escape ? "Esc" : "F11", name)
                    << byKey << int(leaveKey) << then;
            }
        }
    }
}

void TestPresentation::leavingDuringARunStartedInFullScreen()
{
    QFETCH(bool, byKey);
    QFETCH(int, leaveKey);
    QFETCH(Then, then);
    FormFixture reference;
    QVERIFY(showOn(reference, "laptop"));
    // presents is false, so this teacher passes through the same phases without the keys for full
    // screen. The screen does not matter to the picture, which stays at design size.
    Teacher atDesignSize{reference, false, byKey, Qt::Key(leaveKey), then};
    atDesignSize.startRun();

    FormFixture f;
    QVERIFY(showOn(f, "projector"));
    Teacher presenting{f, true, byKey, Qt::Key(leaveKey), then};
    presenting.startRun();
    // A QVERIFY that fails in startRun() returns only from there, so the test has to stop here by
    // itself.
    if (QTest::currentTestFailed()) {
        return;
    }

    // The run's handler has returned into the view it started from; the window lives on.
    QCOMPARE(presentation(f).isActive(), then == Then::EnterAgain);
    // The comparisons below are made at design size, where both images have the same resolution.
    if (then == Then::EnterAgain) {
        QVERIFY(leaveFullScreen(f, Qt::Key_Escape));
    }
    QCOMPARE(f.form->window().graphicsProxyWidget(), nullptr);
    QVERIFY(f.form->window().isVisible());
    QCOMPARE(textOf(*f.c().text1), textOf(*reference.c().text1));
    QCOMPARE(f.c().shape1[0]->top(), reference.c().shape1[0]->top());
    QCOMPARE(f.c().shape1[1]->top(), reference.c().shape1[1]->top());
    QCOMPARE(f.c().gamen->image(), reference.c().gamen->image());
    // And full screen works as before.
    QVERIFY(enterFullScreen(f));
    // Used for a single click only. startRun() is not called, so nothing is hooked into the pump
    // and the last two arguments have no effect.
    Teacher(f, true, false, Qt::Key_Escape, Then::Nothing).click(f.c().command[1]);
    QCOMPARE(textOf(*f.c().text1), QString(" 40.0"));
    QVERIFY(leaveFullScreen(f, Qt::Key_F11));
}

void TestPresentation::leavingDuringAStrokeInARun_data()
{
    QTest::addColumn<int>("leaveKey");
    QTest::newRow("left by Esc") << int(Qt::Key_Escape);
    QTest::newRow("left by F11") << int(Qt::Key_F11);
}

void TestPresentation::leavingDuringAStrokeInARun()
{
    QFETCH(int, leaveKey);
    FormFixture f;
    QVERIFY(showOn(f, "projector"));
    QVERIFY(enterFullScreen(f));
    const ui::PictureBox *gamen = f.c().gamen;
    // The view's window is used for the events up to the key that leaves full screen, and the
    // form's window for those after it.
    QWindow *screen = view(f).windowHandle();
    QWindow *window = f.form->window().windowHandle();
    const QPoint gamenAt = gamen->mapTo(&f.form->window(), QPoint());
    // Noted during the run and checked after it, like every state that only exists in between.
    bool penWasDown = false;
    // While the run waits, a stroke begins in full screen; full screen is left with the button
    // held, which is let go at design size.
    f.pump.onPump = [&](int pump) {
        if (pump == 20) {
            QTest::mousePress(screen, Qt::LeftButton, {}, shownPixel(f, f.c().gamen, {120, 300}));
            QTest::mouseMove(screen, shownPixel(f, f.c().gamen, {180, 340}));
            // Read before the key is sent, because leaving full screen lifts the pen.
            penWasDown = f.state().penDown;
            QTest::keyClick(screen, Qt::Key(leaveKey));
        }
        if (pump == 30) {
            // Ten pumps later the held button moves and is released over the design window, while
            // the same run is still going on.
            QTest::mouseMove(window, gamenAt + QPoint(220, 360));
            QTest::mouseRelease(window, Qt::LeftButton, {}, gamenAt + QPoint(220, 360));
        }
    };
    Teacher(f, true, false, Qt::Key_Escape, Then::Nothing).click(f.c().command[1]);
    // The lambda refers to locals of this test, so it must not be called any more.
    f.pump.onPump = nullptr;
    QVERIFY(penWasDown);
    QVERIFY(!f.state().penDown);
    QVERIFY(!presentation(f).isActive());
    // The run reached its normal end in spite of the stroke and the change of mode.
    QCOMPARE(textOf(*f.c().text1), QString(" 40.0"));
}

void TestPresentation::closingTheFullScreenEndsTheProgram()
{
    FormFixture f;
    QVERIFY(showOn(f, "projector"));
    QVERIFY(enterFullScreen(f));
    // Closed as a window and not left by key. The result is asked of the form's window, since the
    // view may be gone.
    view(f).close();
    QVERIFY(f.form->window().isEnded());
}

void TestPresentation::undoInFullScreenRedrawsOnlyWhatChanges()
{
    QFETCH(QString, screen);
    FormFixture f;
    QVERIFY(showOn(f, screen));
    // The keys for undo and redo go to the focused control, so gamen has to have the focus.
    f.c().gamen->setFocus();
    QVERIFY(enterFullScreen(f));
    drawSomething(f);
    ui::PictureBox &gamen = *f.c().gamen;
    // Chooses a pen and calls the handlers in design pixels. The fractions put the strokes between
    // screen pixels, where redrawing only part of the picture could go wrong at the edges.
    const auto stroke = [&](int option, const QList<QPointF> &path) {
        f.c().option1[std::size_t(option)]->click();
        gamen.onMouseDown(1, 0, float(path.first().x()), float(path.first().y()));
        for (QPointF at : path.mid(1)) {
            gamen.onMouseMove(1, 0, float(at.x()), float(at.y()));
        }
        gamen.onMouseUp(1, 0, 0, 0);
    };
    stroke(6, {{250.3, 150.6}, {330.7, 300.2}, {410.1, 190.9}});
    // The thick eraser crosses the blue stroke, so undoing and redoing has to get the order of
    // overlapping strokes right.
    stroke(7, {{280.5, 220.5}, {440.2, 250.8}});
    const QImage drawn = gamen.image();
    // Twice, for the eraser and then the blue stroke; the red stroke of drawSomething() and the
    // graph stay.
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    const QImage undone = gamen.image();
    QVERIFY(undone != drawn);
    // Brings back the blue stroke alone, a state between undone and drawn.
    press(Qt::Key_Y, Qt::ControlModifier);

    // Drawn again around the strokes only, the picture is what drawing it all again gives.
    const QImage redone = gamen.image();
    // Setting the scale to its present value makes gamen draw its picture again as a whole.
    gamen.setDisplayScale(gamen.displayScale());
    QCOMPARE(redone, gamen.image());
    press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(gamen.image(), drawn);
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    // Going back a second time must give the same pixels, so repeated partial redrawing leaves no
    // traces.
    QCOMPARE(gamen.image(), undone);
}

namespace
{

// Every paint event of the application's widgets while it lives: which widgets, and the region
// that each paint of the full-screen view's viewport covers.
class PaintLog : public QObject
{
public:
    explicit PaintLog(const QWidget *viewport) : viewport_(viewport)
    {
        // A filter on the application sees the events of all its objects, so widgets need not be
        // registered one by one.
        qApp->installEventFilter(this);
    }
    ~PaintLog() override { qApp->removeEventFilter(this); }

    QSet<const QWidget *> painted;
    // In the viewport's coordinates, added up over all its paints.
    QRegion shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto *widget = static_cast<const QWidget *>(watched);
            painted.insert(widget);
            if (widget == viewport_) {
                shown += static_cast<QPaintEvent *>(event)->region();
            }
        }
        // Only watches: false lets every event go on to its widget.
        return false;
    }

private:
    const QWidget *viewport_;
};

std::int64_t areaOf(const QRegion &region)
{
    std::int64_t area = 0;
    // The rectangles of a QRegion do not overlap, so their areas can simply be added.
    for (const QRect &rect : region) {
        area += std::int64_t(rect.width()) * rect.height();
    }
    return area;
}

} // namespace

// A step of a run with every overlay repaints in full screen what it changed, each change on its
// own: the markers at the bottom, the numbers by the graph and Text1 at the top, not all between
// them. The buttons between them are not painted again.
void TestPresentation::aStepRepaintsOnlyWhatChanged()
{
    QFETCH(QString, screen);
    FormFixture f;
    QVERIFY(showOn(f, screen));
    // All six overlays are switched on at design size, before the log exists, so that a step has
    // the most to change.
    for (std::size_t box = 1; box <= 6; ++box) {
        f.c().check[box]->click();
    }
    QVERIFY(enterFullScreen(f));
    // Shows one step without a run and its timing. processEvents() then delivers the repaints that
    // showStep() asked for, which would otherwise come after the log had been read.
    const auto step = [&](int stepY) {
        f.state().stepY = walk::StepY(stepY);
        f.form->lesson().showStep(walk::StepForm::TwoWalkerPhase1, walk::minutesLabel(stepY));
        QCoreApplication::processEvents();
    };
    // Painted before the log begins, so the log holds only the change from step 600 to step 599.
    step(600);
    PaintLog log(view(f).viewport());
    step(599);

    const QWidget &window = f.form->window();
    // The middle of the shape in the window's coordinates, mapped to where the view shows it.
    const QPointF marker =
        window.graphicsProxyWidget()->mapToScene(f.c().shape1[0]->figure().center());
    QVERIFY(log.shown.contains(marker.toPoint()));
    QVERIFY(log.painted.contains(f.c().text1));
    QVERIFY(log.painted.contains(f.c().text2));
    // The painted area must be less than a quarter of the box around it. One large repaint from
    // top to bottom would nearly fill that box and fail.
    QVERIFY2(
        areaOf(log.shown) * 4 < areaOf(log.shown.boundingRect()),
        qPrintable(
            QString("%1 of %2 px").arg(areaOf(log.shown)).arg(areaOf(log.shown.boundingRect()))));
    // Covers every kind of button in the window; the object's name tells which one was painted if
    // this fails.
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        QVERIFY2(!log.painted.contains(button), qPrintable(button->objectName()));
    }
}

void TestPresentation::copyHoldsWhatGamenShows_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<double>("scale");
    // The scale is a plain number here. In full screen the height decides on all three screens, so
    // it is the height over 687.
    QTest::newRow("design size") << "projector" << false << 1.0;
    QTest::newRow("design size at pixel ratio 2") << "high-density" << false << 1.0;
    QTest::newRow("full screen 1920 x 1080") << "projector" << true << 1080 / 687.0;
    QTest::newRow("full screen 1280 x 800") << "laptop" << true << 800 / 687.0;
    QTest::newRow("full screen at pixel ratio 2") << "high-density" << true << 1080 / 687.0;
}

void TestPresentation::copyHoldsWhatGamenShows()
{
    QFETCH(QString, screen);
    QFETCH(bool, fullScreen);
    QFETCH(double, scale);
    FormFixture f;
    QVERIFY(showOn(f, screen));
    drawSomething(f);
    // The shortcut goes to the focused control: with gamen it copies the picture, in a text field
    // the text.
    f.c().gamen->setFocus();
    if (fullScreen) {
        QVERIFY(enterFullScreen(f));
    }
    // Cleared first, so that something copied by an earlier test cannot be taken for the result.
    QGuiApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier);

    const QImage copy = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ui::PictureBox *gamen = f.c().gamen;
    // Design size copies at the screen's own pixel ratio, so the second row gives a picture twice
    // as wide and twice as high as gamen.
    const qreal ratio = scale * screenNamed(screen)->devicePixelRatio();
    QCOMPARE(copy.size(), gamen->size() * ratio);
    // The red stroke from (300, 200) to (420, 260).
    QCOMPARE(copy.pixelColor((QPointF(360, 230) * ratio).toPoint()), kRed);
    QImage shown;
    if (fullScreen) {
        // In full screen gamen is cut out of the grab of the view, starting at its rounded corner.
        const QPoint corner = (shownAt(f, gamen) * view(f).devicePixelRatioF()).toPoint();
        shown = grabView(f).copy(QRect(corner, copy.size()));
    } else {
        shown = gamen->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Its controls as they are seen; scaled, their edges may fall a fraction of a pixel apart.
    qsizetype differing = 0;
    for (int y = 0; y < copy.height(); ++y) {
        for (int x = 0; x < copy.width(); ++x) {
            differing += copy.pixel(x, y) != shown.pixel(x, y) ? 1 : 0;
        }
    }
    if (fullScreen) {
        // Up to one pixel in 200 may differ when scaled; at design size none may.
        QVERIFY2(differing < copy.width() * copy.height() / 200,
                 qPrintable(QString::number(differing)));
    } else {
        QCOMPARE(differing, 0);
    }
}

void TestPresentation::copyInATextFieldCopiesItsText_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("design size") << false;
    QTest::newRow("full screen") << true;
}

void TestPresentation::copyInATextFieldCopiesItsText()
{
    QFETCH(bool, fullScreen);
    FormFixture f;
    QVERIFY(showOn(f, "projector"));
    ui::TextBox *text1 = f.c().text1;
    // Set before full screen is entered, so the focus must stay with the field when the mode
    // changes.
    text1->setFocus();
    if (fullScreen) {
        QVERIFY(enterFullScreen(f));
    }
    text1->selectAll();
    QGuiApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("0.0"));
    // No picture on the clipboard either: the field alone answered the shortcut.
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
}

int main(int argc, char *argv[])
{
    // Must come before QApplication, which reads the variable when it is created.
    // HIREI_TEST_SCREENS has to be a string literal, since it is joined to the text before it.
    // QTEST_MAIN would leave no place for this.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" HIREI_TEST_SCREENS);
    QApplication app(argc, argv);
    TestPresentation test;
    // The number of failed tests becomes the exit code, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_presentation.moc"
