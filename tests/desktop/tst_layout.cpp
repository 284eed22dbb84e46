// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"
#include "tests/support/gamenorigin.h"
#include "ui/combobox.h"

#include "ui/checkbox.h"
#include "ui/classicfont.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"
#include "ui/imageitem.h"
#include "ui/label.h"
#include "ui/linecontrol.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QComboBox>
#include <QtTest>

// The window as built, compared with its design: controls, the initial screen and its pixels.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once, before the first test function runs, so the application setup
    // is in place when the first fixture builds its window.
    void initTestCase() { FormFixture::setUpApplication(); }

    // Qt Test pairs a slot with the "_data" slot of the same name and runs the test once per row.
    // Each run builds its own FormFixture, so a row cannot depend on what an earlier one changed.
    void windowedControlsStandWhereDesigned_data();
    void windowedControlsStandWhereDesigned();
    void windowlessControlsStandWhereDesigned_data();
    void windowlessControlsStandWhereDesigned();
    void labelsShowTheirCaptionsInTheirColoursAndFonts_data();
    void labelsShowTheirCaptionsInTheirColoursAndFonts();
    void windowHasFixedClientAreaAndTitle();
    void comboBoxListsTheSpeeds();
    void focusOrderStartsAtGamen();
    void initialScreenIsTheResetOne();
    void gamenKeepsItsClientAreaInsideTheBorder();

    void backgroundsHaveTheirColours_data();
    void backgroundsHaveTheirColours();
    void gridLinesAreGreyAtTheirCoordinates();
    void axisNumbersStandUnderTheirLines();
    void markersAreDiscsCentredInTheirBoxes_data();
    void markersAreDiscsCentredInTheirBoxes();
    void dashedLineRunsBetweenTheDiscs();
    void pictureCoversTheHeadOfTheTrack();
    void markerAtTheTopLiesOverThePicture();
    void checkBoxesShowNoCaption();
    void formLineUnderGamenIsHidden();
};

namespace
{

QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Lightness runs from 0 to 255. The black of the axis numbers falls below 100, while the grid's
// grey (192, 192, 192) has lightness 192. Grid and axis lines inside a scanned area are therefore
// not mistaken for ink.
bool isDark(QColor colour)
{
    return colour.lightness() < 100;
}

} // namespace

void TestLayout::windowedControlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<int>("pixelSize");

    // A default-constructed QColor is invalid. The test takes that to mean there is no colour to
    // compare, which the text boxes and the combo box need because their branches read no face
    // colour.
    const QColor none;
    const QColor green = rgb(192, 255, 192);
    const QColor pButton = rgb(255, 255, 128);
    const QColor pqButton = rgb(128, 255, 255);
    struct Row {
        const char *name, *container;
        QRect geometry;
        const char *caption;
        QColor back;
        int pixelSize;
    };
    // Geometry is relative to the container, as QWidget::geometry() reports it. Command1 at (16,
    // 24) in Frame1, itself at (8, 216), stands at (24, 240) on the form. Moving a frame changes
    // only the frame's own row here, but it also shifts the window coordinates used in the pixel
    // tests.
    const Row rows[] = {
        {"end", "Form1", {928, 8, 81, 33}, "終了", rgb(192, 192, 255), 16},
        {"Text1", "Form1", {352, 16, 81, 33}, "0.0", none, 24},
        {"Command3", "Form1", {16, 64, 89, 33}, "初期画面", rgb(128, 255, 128), 16},
        {"Combo1", "Form1", {832, 64, 41, 21}, "20", none, 13},
        {"Check2", "Form1", {616, 40, 17, 17}, "Check2", green, 12},
        {"Check3", "Form1", {712, 40, 17, 17}, "Check3", green, 12},
        {"Check5", "Form1", {392, 64, 17, 17}, "Check5", green, 12},
        {"Check1", "Form1", {504, 64, 17, 17}, "Check1", green, 12},
        {"Check6", "Form1", {616, 64, 17, 17}, "Check6", green, 12},
        {"Check4", "Form1", {712, 64, 17, 17}, "Check4", green, 12},
        {"Frame1", "Form1", {8, 216, 113, 137}, "自動", green, 16},
        {"Frame2", "Form1", {8, 368, 113, 193}, "手動", green, 16},
        {"Command1", "Frame1", {16, 24, 81, 41}, "Ｐさん", pButton, 16},
        {"Command2", "Frame1", {8, 80, 97, 41}, "Ｐさん・Ｑさん", pqButton, 16},
        {"Command4", "Frame2", {16, 24, 81, 41}, "Ｐさん", pButton, 16},
        {"Command5", "Frame2", {8, 80, 97, 41}, "Ｐさん・Ｑさん", pqButton, 16},
        {"Command6", "Frame2", {56, 136, 41, 41}, "次", rgb(255, 192, 128), 16},
        {"Text2", "gamen", {568, 8, 65, 28}, "0.0", none, 27},
        {"Text3", "gamen", {648, 15, 49, 28}, "000", none, 19},
        {"Option1(4)", "gamen", {112, 8, 41, 17}, "赤", Qt::white, 12},
        {"Option1(5)", "gamen", {152, 8, 41, 17}, "黄", Qt::white, 12},
        {"Option1(6)", "gamen", {192, 8, 41, 17}, "青", Qt::white, 12},
        {"Option1(10)", "gamen", {232, 8, 41, 17}, "緑", Qt::white, 12},
        {"Option1(11)", "gamen", {272, 8, 41, 17}, "紫", Qt::white, 12},
        {"Option1(7)", "gamen", {312, 8, 65, 17}, "消しゴム", Qt::white, 12},
        {"Option1(0)", "gamen", {112, 24, 41, 17}, "赤", Qt::white, 12},
        {"Option1(1)", "gamen", {152, 24, 41, 17}, "黄", Qt::white, 12},
        {"Option1(2)", "gamen", {192, 24, 41, 17}, "青", Qt::white, 12},
        {"Option1(8)", "gamen", {232, 24, 41, 17}, "緑", Qt::white, 12},
        {"Option1(9)", "gamen", {272, 24, 41, 17}, "紫", Qt::white, 12},
        {"Option1(3)", "gamen", {312, 24, 65, 17}, "消しゴム", Qt::white, 12},
    };
    for (const Row &row : rows) {
        // The name serves twice: as the tag that a failure prints and as the key for looking the
        // control up. The values must be streamed in the order and with the types of the addColumn
        // calls.
        QTest::newRow(row.name) << row.name << row.container << row.geometry
                                << QString::fromUtf8(row.caption) << row.back << row.pixelSize;
    }
}

void TestLayout::windowedControlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QColor, back);
    QFETCH(int, pixelSize);
    FormFixture f;

    QWidget *widget = f.widget(name);
    // QVERIFY returns from the test function when it fails, so a name that finds no control ends
    // this row here instead of reaching the dereferences below.
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().family(), QString::fromUtf8(ui::kClassicFamily));

    // Both start empty and are filled by the first cast that matches. A control of some other type
    // leaves the text empty and fails the caption comparison, since no row has an empty caption. A
    // new kind of control needs its own branch here.
    QString text;
    QColor face;
    if (auto *button = qobject_cast<ui::CommandButton *>(widget)) {
        text = button->text();
        face = button->backColor();
    } else if (auto *check = qobject_cast<ui::CheckBox *>(widget)) {
        text = check->text();
        face = check->backColor();
    } else if (auto *option = qobject_cast<ui::OptionButton *>(widget)) {
        text = option->text();
        face = option->backColor();
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        text = edit->text();
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        text = combo->currentText();
    } else if (auto *frame = qobject_cast<ui::Frame *>(widget)) {
        text = frame->caption();
        face = frame->backColor();
    }
    QCOMPARE(text, caption);
    if (back.isValid()) {
        QCOMPARE(face, back);
    }
}

void TestLayout::windowlessControlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    // The two corners are stored as given, without being put in order. Line1 runs from x 256 to x
    // 136, so its rectangle has width -120. A line with its ends swapped would therefore fail the
    // comparison.
    QTest::addColumn<QRectF>("geometry"); // lines: X1, Y1 and X2, Y2 as the corners
    QTest::addColumn<QColor>("colour");   // fill of shapes, line colour

    struct Row {
        const char *name, *container;
        QRectF geometry;
        QColor colour;
    };
    const QColor olive = rgb(128, 128, 0);
    const QColor blue = rgb(0, 0, 255);
    const Row rows[] = {
        {"Shape2", "Form1", {136, 128, 121, 472}, rgb(224, 224, 224)},
        {"Shape1(0)", "Form1", {144, 600, 50, 33}, rgb(255, 255, 0)},
        {"Shape1(1)", "Form1", {200, 600, 50, 33}, rgb(0, 255, 255)},
        {"Line1", "Form1", QRectF(QPointF(256, 600), QPointF(136, 600)), rgb(255, 0, 0)},
        {"Line2", "Form1", QRectF(QPointF(192, 200), QPointF(192, 600)), Qt::black},
        // At rest after the start-up reset, which moves three lines by a pixel or more.
        {"Line3(0)", "Form1", QRectF(QPointF(432, 88), QPointF(456, 88)), olive},
        {"Line4(0)", "Form1", QRectF(QPointF(468, 88), QPointF(488, 88)), blue},
        {"Line3(1)", "gamen", QRectF(QPointF(425, 32), QPointF(448, 32)), olive},
        {"Line4(1)", "gamen", QRectF(QPointF(456, 32), QPointF(480, 32)), blue},
        {"Line5", "gamen", QRectF(QPointF(488, 32), QPointF(512, 32)), rgb(255, 0, 0)},
        {"Line6", "gamen", QRectF(QPointF(520, 32), QPointF(544, 32)), rgb(0, 192, 0)},
        {"Image1", "Form1", {120, 108, 152, 93}, QColor()},
        {"Shape3", "gamen", {384, 12, 33, 25}, QColor()},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.name) << row.name << row.container << row.geometry << row.colour;
    }
}

// These items are not widgets, so the container is found through the layer that holds them and
// that layer's owner. What is compared depends on the type: edges and fill for a shape, end points
// and colour for a line, bounds alone for the rest, such as Image1.
void TestLayout::windowlessControlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRectF, geometry);
    QFETCH(QColor, colour);
    FormFixture f;

    ui::Lightweight *item = f.item(name);
    QVERIFY(item != nullptr);
    QCOMPARE(item->layer().owner().objectName(), container);
    if (auto *shape = dynamic_cast<ui::Shape *>(item)) {
        QCOMPARE(QRectF(shape->left(), shape->top(), shape->width(), shape->height()), geometry);
        // Shape3's row carries an invalid colour, so only its geometry is compared and its fill is
        // not read.
        if (colour.isValid()) {
            QCOMPARE(shape->look().fill.value(), colour);
        }
    } else if (auto *line = dynamic_cast<ui::LineControl *>(item)) {
        QCOMPARE(QRectF(QPointF(line->x1(), line->y1()), QPointF(line->x2(), line->y2())),
                 geometry);
        QCOMPARE(line->colour(), colour);
    } else {
        QCOMPARE(item->bounds(), geometry);
    }
}

// Rows give only the top left corner of a label. Its size follows from no fixed number here; the
// test checks it against the font's pixel size instead.
void TestLayout::labelsShowTheirCaptionsInTheirColoursAndFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    struct Row {
        const char *name, *container;
        QPoint topLeft;
        const char *caption;
        QColor back, fore;
        int pixelSize;
        bool bold;
    };
    const QColor green = rgb(192, 255, 192);
    const QColor black = Qt::black;
    const Row rows[] = {
        {"Label6", "Form1", {8, 8}, "比例の利用", rgb(0, 128, 0), Qt::white, 35, false},
        {"Label1", "Form1", {288, 16}, "時間", green, rgb(0, 64, 0), 29, false},
        {"Label2", "Form1", {440, 16}, "分", green, rgb(0, 64, 0), 29, false},
        {"Label8", "Form1", {536, 40}, "２人の差", green, black, 19, false},
        {"Label9", "Form1", {640, 40}, "時　　間", green, black, 19, false},
        {"Label11", "Form1", {310, 64}, "グ　ラ　フ", green, black, 19, false},
        {"Label7", "Form1", {425, 64}, "位　　 置", green, black, 19, false},
        {"Label12", "Form1", {586, 64}, "値", green, black, 19, false},
        {"Label10", "Form1", {685, 64}, "値", green, black, 19, false},
        {"Label3", "Form1", {760, 64}, "表示速度", green, black, 16, false},
        // The name tags and the pen rows' labels write in the system's text colour.
        {"Label4(0)", "Form1", {136, 648}, "Ｐさん", rgb(255, 255, 0), black, 19, true},
        {"Label5", "Form1", {200, 648}, "Ｑさん", rgb(0, 255, 255), black, 19, true},
        {"Label4(2)", "gamen", {80, 10}, "太字", Qt::white, black, 12, true},
        {"Label4(1)", "gamen", {80, 26}, "細字", Qt::white, black, 12, false},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.name) << row.name << row.container << row.topLeft
                                << QString::fromUtf8(row.caption) << row.back << row.fore
                                << row.pixelSize << row.bold;
    }
}

void TestLayout::labelsShowTheirCaptionsInTheirColoursAndFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QPoint, topLeft);
    QFETCH(QString, caption);
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    FormFixture f;

    // A dynamic_cast of a null pointer gives null, so the one check below covers both an unknown
    // name and an item that is not a label.
    const auto *label = dynamic_cast<const ui::Label *>(f.item(name));
    QVERIFY(label != nullptr);
    QCOMPARE(label->layer().owner().objectName(), container);
    QCOMPARE(label->bounds().topLeft(), QPointF(topLeft));
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->backColor(), back);
    QCOMPARE(label->foreColor(), fore);
    QCOMPARE(label->font().family(), QString::fromUtf8(ui::kClassicFamily));
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);

    // On screen the label is its caption in the text colour on the back colour, and nothing else:
    // the texts are drawn without smoothing.
    const QImage shown = f.grabWindow();
    // A label's bounds are relative to its container, while the grabbed image shows the whole
    // window. Labels in gamen are therefore shifted by gamen's origin, and those on the form are
    // left where they are.
    const QPoint origin = container == "gamen" ? kGamenOrigin : QPoint();
    const QRectF bounds = label->bounds().translated(origin);
    // This must hold before the scan, because an empty rectangle would give the loops nothing to
    // look at. The halves are whole numbers: at 35 px the width has to exceed 17.
    QVERIFY(bounds.width() > pixelSize / 2 && bounds.height() >= pixelSize);
    // Pixels are counted by colour. The ink count has a lower bound: the five characters of Label6
    // at 35 px must leave at least 5 * 35 / 2 = 87 pixels, which a blank label or one with missing
    // glyphs would fall short of.
    int ink = 0;
    int ground = 0;
    // toAlignedRect() grows fractional bounds outward to whole pixels, so the rectangle can take
    // in pixels that are mostly outside the label. The centre test below drops them: with a right
    // edge at 10.4, pixel 10 has its centre at 10.5 and is skipped, as it may show the background.
    const QRect area = bounds.toAlignedRect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!bounds.contains(QPointF(x + 0.5, y + 0.5))) {
                continue;
            }
            const QColor colour = pixel(shown, x, y);
            QVERIFY2(colour == fore || colour == back,
                     qPrintable(QString("%1 at %2, %3").arg(colour.name()).arg(x).arg(y)));
            (colour == fore ? ink : ground)++;
        }
    }
    // Every character leaves ink: at least a stroke of its height for each one.
    QVERIFY2(ink >= caption.size() * pixelSize / 2, qPrintable(QString::number(ink)));
    // The back colour has to prevail. This also fails when text and back colour are the same,
    // because each pixel would then count as ink and leave the ground at zero.
    QVERIFY(ground > ink);
}

void TestLayout::windowHasFixedClientAreaAndTitle()
{
    FormFixture f;
    ui::Form &window = f.form->window();
    QCOMPARE(window.size(), QSize(1024, 687));
    // Equal minimum and maximum sizes are what stops the window from being resized, so the
    // coordinates used in these tests stay valid.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.windowTitle(), QString::fromUtf8("４.比例と反比例 (by q.Xandel)"));
}

void TestLayout::comboBoxListsTheSpeeds()
{
    FormFixture f;
    QComboBox *combo = f.c().combo1;
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) {
        items << combo->itemText(i);
    }
    // The entries are compared as text, so their order and the leading zeros of "01" and "05"
    // count.
    QCOMPARE(items, QStringList({"01", "05", "10", "20", "40"}));
    QVERIFY(combo->isEditable());
}

void TestLayout::focusOrderStartsAtGamen()
{
    FormFixture f;
    QStringList expected = {"gamen",  "end",      "Text1",    "Combo1",   "Command3", "Check1",
                            "Check2", "Check3",   "Text2",    "Check4",   "Check5",   "Text3",
                            "Check6", "Command1", "Command2", "Command4", "Command5", "Command6"};
    // The option buttons come last and in descending index order, from 11 to 0, which makes 30
    // names together with the 18 above.
    for (int i = 11; i >= 0; --i) {
        expected << QStringLiteral("Option1(%1)").arg(i);
    }
    QStringList order;
    QWidget *widget = f.c().gamen;
    // The focus chain is a ring, so the walk starts at gamen and ends on coming back to it. The
    // body has to run before the test, or the loop would stop at once. The limit of 100 names ends
    // the walk if named widgets keep turning up without a return to gamen.
    do {
        // Inner widgets of a control (the combo box's text field) carry no layout name.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty()) {
            order << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != f.c().gamen && order.size() < 100);
    // Only the first 30 names are compared, so further widgets may follow them. A shorter chain
    // still fails, because the two lists then differ in length.
    QCOMPARE(order.mid(0, expected.size()), expected);

    f.form->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form->window()));
    f.form->window().activateWindow();
    // Activating a window takes effect through the event loop, so the comparison is retried until
    // it holds or times out. The cast gives both sides the same pointer type, which the comparison
    // macro needs.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.c().gamen));
}

void TestLayout::initialScreenIsTheResetOne()
{
    FormFixture f;
    const QtControls &c = f.c();
    QCOMPARE(textOf(*c.text1), QString("0.0"));
    QVERIFY(!c.command[6]->isEnabled());
    QVERIFY(!c.shape3->isVisible());
    // The controls are indexed by the number in their name, so the check boxes run from 1 to 6 and
    // element 0 is left out.
    for (int n = 1; n <= 6; ++n) {
        QCOMPARE(c.check[std::size_t(n)]->value(), 0);
    }
    QCOMPARE(c.combo1->currentText(), QString("20"));
    QVERIFY(c.option1[0]->isChecked());
    QCOMPARE(f.state().stepY, 5);
    QCOMPARE(f.state().nextFlag, 1);
    QCOMPARE(f.state().penColor, 12);
    QCOMPARE(c.gamen->drawWidth(), 3);
    QCOMPARE(c.gamen->fontSize(), 18.0);
    QCOMPARE(c.gamen->fillStyle(), int(ui::PictureBox::Transparent));
    QCOMPARE(c.shape1[0]->top(), 600.0f);
    QCOMPARE(c.shape1[1]->top(), 600.0f);
    QCOMPARE(QPointF(c.text3->left(), c.text3->top()), QPointF(648, 15));
    QCOMPARE(QPointF(c.text2->left(), c.text2->top()), QPointF(568, 8));
}

void TestLayout::gamenKeepsItsClientAreaInsideTheBorder()
{
    FormFixture f;
    const ui::PictureBox *gamen = f.c().gamen;
    QCOMPARE(gamen->size(), QSize(725, 573));
    // The pixel tests turn gamen coordinates into window coordinates with this constant. If gamen
    // moves, this comparison fails and shows that the constant has to follow.
    QCOMPARE(gamen->mapTo(&f.form->window(), QPoint(0, 0)), kGamenOrigin);
    // The image is as large as the client area only at a device pixel ratio of 1. At a ratio of 2
    // it would measure 1450 by 1146.
    QCOMPARE(gamen->image().size(), QSize(725, 573));
}

void TestLayout::backgroundsHaveTheirColours_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("form") << QPoint(60, 150) << rgb(192, 255, 192);
    QTest::newRow("gamen") << onWindow({400, 300}) << QColor(Qt::white);
    // The sample points avoid whatever else is drawn nearby. This one is left of the dashed line
    // at x 192 and below the picture, which ends at y 201; the start line's point at x 140 is left
    // of P's box, which begins at 144.
    QTest::newRow("track") << QPoint(150, 400) << rgb(224, 224, 224);
    QTest::newRow("start line") << QPoint(140, 600) << rgb(255, 0, 0);
    QTest::newRow("title band") << QPoint(10, 40) << rgb(0, 128, 0);
    QTest::newRow("P's name tag") << QPoint(137, 648) << rgb(255, 255, 0);
    QTest::newRow("Q's name tag") << QPoint(201, 648) << rgb(0, 255, 255);
    QTest::newRow("end button face") << QPoint(935, 14) << rgb(192, 192, 255);
    QTest::newRow("Command3 face") << QPoint(22, 70) << rgb(128, 255, 128);
    // The sums are the frame's position, the button's position inside it and 6 px inwards, past
    // the button's edge but short of its caption. For Command1 that gives (30, 246).
    QTest::newRow("Command1 face") << QPoint(8 + 16 + 6, 216 + 24 + 6) << rgb(255, 255, 128);
    QTest::newRow("Command2 face") << QPoint(8 + 8 + 6, 216 + 80 + 6) << rgb(128, 255, 255);
    QTest::newRow("Command6 face") << QPoint(8 + 56 + 6, 368 + 136 + 6) << rgb(255, 192, 128);
    QTest::newRow("frame") << QPoint(12, 300) << rgb(192, 255, 192);
}

void TestLayout::backgroundsHaveTheirColours()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    FormFixture f;
    const QImage grab = f.grabWindow();
    QCOMPARE(pixel(grab, at.x(), at.y()), colour);
}

void TestLayout::gridLinesAreGreyAtTheirCoordinates()
{
    FormFixture f;
    const QImage &image = f.c().gamen->image();
    const QColor grey = rgb(192, 192, 192);
    // Column 345 is midway between the vertical lines at 320 and 370, so a grey pixel there
    // belongs to a horizontal line. Likewise row 280, used below, is between the horizontal lines
    // at 254 and 304.
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(pixel(image, 345, 504 - 50 * k), grey);
    }
    for (int k = 0; k < 14; ++k) {
        QCOMPARE(pixel(image, 70 + 50 * k, 280), grey);
    }
    // Row 505 and column 69 adjoin row 504 and column 70, sampled above at k = 0. Both being grey
    // shows that the axes are more than one pixel wide.
    QCOMPARE(pixel(image, 400, 505), grey);
    QCOMPARE(pixel(image, 69, 280), grey);
    // Nothing beyond the plane: the last grid line is 400 m above the 3200-m one.
    QCOMPARE(pixel(image, 345, 40), QColor(Qt::white));
    // Eight metres make one pixel, so the 3200-m line is at 504 - 400 = 104 and the last one at
    // 54. Row 75 is between the two and has to be white.
    QCOMPARE(pixel(image, 345, 75), QColor(Qt::white));
}

void TestLayout::axisNumbersStandUnderTheirLines()
{
    FormFixture f;
    const QImage &image = f.c().gamen->image();
    for (int minutes = 10; minutes <= 60; minutes += 10) {
        const int line = 70 + 10 * minutes;
        int first = -1;
        int last = -1;
        // The lines with numbers are 100 px apart, so a window of 42 columns holds one number
        // only. The first and last columns with ink give its extent, and their midpoint may be up
        // to 2.5 px off the line: for 10 minutes, off x 170.
        for (int x = line - 25; x <= line + 16; ++x) {
            for (int y = 512; y < 540; ++y) {
                if (isDark(pixel(image, x, y))) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
        }
        QVERIFY2(first >= 0, qPrintable(QString::number(minutes)));
        QVERIFY2(std::abs((first + last) / 2.0 - line) <= 2.5,
                 qPrintable(QString::number(minutes)));
    }
    // The distance numbers: each text's top 13 px above its grid line.
    for (int k = 1; k <= 4; ++k) {
        const int line = 504 - 100 * k;
        bool inked = false;
        // Only columns left of 69 are searched, which keeps the axis and the plane out. One dark
        // pixel within ten rows of the line is enough, and the outer loop stops after the column
        // that has it.
        for (int x = 0; x < 69 && !inked; ++x) {
            for (int y = line - 10; y < line + 10; ++y) {
                inked = inked || isDark(pixel(image, x, y));
            }
        }
        QVERIFY2(inked, qPrintable(QString::number(800 * k)));
    }
}

void TestLayout::markersAreDiscsCentredInTheirBoxes_data()
{
    QTest::addColumn<int>("walker");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QColor>("fill");
    // The centres follow from the boxes of the two shapes, 50 by 33 at y 600: P's is 144 + 25 =
    // 169 and 600 + 16.5 = 616.5, and Q's is 200 + 25 = 225 across.
    QTest::newRow("P") << 0 << QPointF(169, 616.5) << rgb(255, 255, 0);
    QTest::newRow("Q") << 1 << QPointF(225, 616.5) << rgb(0, 255, 255);
}

void TestLayout::markersAreDiscsCentredInTheirBoxes()
{
    QFETCH(int, walker);
    QFETCH(QPointF, centre);
    QFETCH(QColor, fill);
    FormFixture f;
    Q_UNUSED(walker);
    const QImage grab = f.grabWindow();
    // The disc with its rim spans 33 px across and down, centred in the 50 x 33 box.
    const auto extent = [&](bool horizontal) {
        // If the scan finds nothing, these starting values give a span of -99 - 99 + 1 = -197,
        // which fails the size check below.
        int first = 99;
        int last = -99;
        // The reach of 30 px keeps other things of the same colours out. Downwards the scan ends
        // at y 646, just above the name tags at 648, which have the fill colours of their discs.
        // Sideways P's scan ends at x 199, while Q's disc begins at about 209.
        for (int i = -30; i <= 30; ++i) {
            const int x = horizontal ? int(centre.x()) + i : int(centre.x());
            const int y = horizontal ? int(centre.y()) : int(centre.y()) + i;
            const QColor colour = pixel(grab, x, y);
            // A pixel counts as disc when it has none of the surrounding colours: track, form,
            // start line or black. Changing one of those colours in the design means changing it
            // here too, or the background would be measured as part of the disc.
            if (colour != rgb(224, 224, 224) && colour != rgb(192, 255, 192) &&
                colour != rgb(255, 0, 0) && colour != QColor(Qt::black) &&
                !(horizontal && x == 192)) {
                first = std::min(first, i);
                last = i;
            }
        }
        return std::pair(first, last);
    };
    const auto [left, right] = extent(true);
    const auto [top, bottom] = extent(false);
    // A disc of 33 px has offsets -16 to 16, and 16 + 16 + 1 = 33. One pixel more or less is
    // accepted for rounding at the rim.
    QVERIFY2(std::abs(right - left + 1 - 33) <= 1, qPrintable(QString::number(right - left + 1)));
    QVERIFY2(std::abs(bottom - top + 1 - 33) <= 1, qPrintable(QString::number(bottom - top + 1)));
    QVERIFY(std::abs((left + right) / 2.0 + int(centre.x()) - centre.x()) <= 1);
    QCOMPARE(pixel(grab, int(centre.x()), int(centre.y())), fill);
}

void TestLayout::dashedLineRunsBetweenTheDiscs()
{
    FormFixture f;
    const QImage grab = f.grabWindow();
    int black = 0;
    int gaps = 0;
    // These 385 rows stay inside the line, which runs from y 200 to 600, and clear of the picture
    // above and the start line below. A solid line would leave no gaps and a missing one no black,
    // so the two limits together require dashes.
    for (int y = 210; y < 595; ++y) {
        (pixel(grab, 192, y) == QColor(Qt::black) ? black : gaps)++;
    }
    QVERIFY(black > 250);
    QVERIFY(gaps > 60);
    // Both discs stay clear of it: their rims end left and right of x 192.
    QVERIFY(pixel(grab, 190, 616) != QColor(Qt::black) ||
            pixel(grab, 194, 616) != QColor(Qt::black));
    // Row 616 is past the end of both the line and the track, and x 192 is between the discs, so
    // the bare form shows there.
    QCOMPARE(pixel(grab, 192, 616), rgb(192, 255, 192));
}

void TestLayout::pictureCoversTheHeadOfTheTrack()
{
    FormFixture f;
    const QImage grab = f.grabWindow();
    const QImage picture = f.control<ui::ImageItem>("Image1")->picture();
    // The picture is smaller than its control, which measures 152 by 93 from (120, 108). Drawn at
    // its own size it would end at x 240 and y 179 and leave track visible at the outer sample
    // points, so the loop also shows that it is stretched.
    QCOMPARE(picture.size(), QSize(120, 71));
    for (int y = 128; y < 200; y += 8) {
        for (int x = 140; x < 255; x += 10) {
            QVERIFY(pixel(grab, x, y) != rgb(224, 224, 224));
        }
    }
    // The control ends at y 201, so four pixels further down the track has to show again.
    QCOMPARE(pixel(grab, 150, 205), rgb(224, 224, 224));
}

void TestLayout::markerAtTheTopLiesOverThePicture()
{
    FormFixture f;
    f.c().shape1[0]->setTop(200);
    const QImage image = f.grabWindow();
    QCOMPARE(pixel(image, 169, 200 + 16), rgb(255, 255, 0));
}

void TestLayout::checkBoxesShowNoCaption()
{
    FormFixture f;
    for (int n = 1; n <= 6; ++n) {
        ui::CheckBox *box = f.c().check[std::size_t(n)];
        const QImage image = box->grab().toImage();
        QStyleOptionButton option;
        option.initFrom(box);
        // The indicator's width depends on the style, so the style is asked for it rather than a
        // number being fixed here. With an indicator of 13 px, the loop would check columns 14 to
        // 16 of the 17-px box for the plain back colour.
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box);
        for (int x = indicator + 1; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                QCOMPARE(pixel(image, x, y), rgb(192, 255, 192));
            }
        }
    }
}

void TestLayout::formLineUnderGamenIsHidden()
{
    FormFixture f;
    // This line belongs to the form, and gamen is a widget inside the form. Qt paints child
    // widgets over their parent, so the stretch of the line that runs beneath gamen has to
    // disappear.
    ui::LineControl *line = f.c().line3[0];
    line->setX1(134);
    line->setX2(400);
    line->setY1(300);
    line->setY2(300);
    const QImage image = f.grabWindow();
    QCOMPARE(pixel(image, 270, 300), rgb(128, 128, 0));
    // The line reaches to x 400, so x 395 is still on it. White there means that gamen covers the
    // line, not that the line has already ended.
    QCOMPARE(pixel(image, 395, 300), QColor(Qt::white));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
