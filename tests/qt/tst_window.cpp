// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appearance.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/frame.h"
#include "ui/imageitem.h"
#include "ui/label.h"
#include "ui/linecontrol.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"
#include "ui/window.h"

#include <QtTest>

#include <array>
#include <string>

// The window runtime's builder: every row of a design becomes its control, in the container the
// row names, where the row puts it, found again by its name.
class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ui::applyClassicAppearance(); }
    void everyRowIsBuiltWhereItsDesignPutsIt_data();
    void everyRowIsBuiltWhereItsDesignPutsIt();
    void theFormIsBuiltFromItsDesign();
    void theFocusFollowsTheRowsOrder();
    void aNameTheDesignLacksFindsNothing();
};

namespace
{

using runtime::ControlDesign;
using runtime::Kind;

// A design's colour keeps red in its low byte: the line's 0x000000FF is expected back as
// QColor(255, 0, 0). Green is the middle byte, so 0x0000FF00 is QColor(0, 255, 0).
constexpr std::uint32_t kGreen = 0x0000FF00;

// clang-format off
constexpr std::array kRows = std::to_array<ControlDesign>({
    {.kind = Kind::Frame, .name = "Frame1", .box = {8, 8, 200, 150}, .caption = "枠", .backColor = kGreen},
    {.kind = Kind::CommandButton, .name = "Command1", .container = "Frame1", .box = {16, 24, 81, 41}, .caption = "押す", .backColor = kGreen, .spoken = {"押す", "枠"}},
    {.kind = Kind::PictureBox, .name = "pic", .box = {220, 8, 300, 200}, .backColor = 0x00FFFFFF, .borderWidth = 2},
    {.kind = Kind::TextBox, .name = "Text1", .container = "pic", .box = {10, 12, 65, 28}, .caption = "0.0", .alignment = runtime::Align::Right},
    {.kind = Kind::CheckBox, .name = "Check1", .box = {8, 170, 17, 17}, .caption = "Check1", .backColor = kGreen},
    {.kind = Kind::ComboBox, .name = "Combo1", .box = {40, 170, 41, 21}, .caption = "20", .listItems = "01 05 20", .spoken = {"速さ"}},
    {.kind = Kind::OptionButton, .name = "Option1", .index = 1, .container = "pic", .box = {100, 8, 41, 17}, .caption = "赤"},
    {.kind = Kind::OptionButton, .name = "Option1", .index = 0, .container = "pic", .box = {100, 24, 41, 17}, .caption = "青", .selected = true},
    {.kind = Kind::Rectangle, .name = "Shape1", .index = 0, .box = {8, 200, 120, 60}, .backColor = kGreen, .foreColor = runtime::kNone},
    {.kind = Kind::Picture, .name = "Image1", .box = {130, 200, 50, 40}},
    {.kind = Kind::Label, .name = "Label1", .box = {8, 270}, .caption = "時間", .foreColor = runtime::kSystem},
    {.kind = Kind::Line, .name = "Line1", .container = "pic", .segment = {20, 60, 120, 60}, .foreColor = 0x000000FF, .borderWidth = 3},
    {.kind = Kind::Circle, .name = "Shape1", .index = 1, .container = "pic", .box = {150, 50, 33, 25}, .backColor = runtime::kNone, .foreColor = runtime::kSystem},
    {.kind = Kind::Label, .name = "Label2", .container = "pic", .box = {150, 100}, .caption = "分"},
});
// clang-format on

constexpr runtime::FormDesign kDesign{.name = "Form1",
                                      .caption = "試し",
                                      .width = 640,
                                      .height = 300,
                                      .backColor = 0x00C0FFC0,
                                      .controls = kRows};

// Gives blue for Image1 and red for other names, so a blue pixel shows that the picture was asked
// for by the row's name. The 4 by 3 size differs from the row's 50 by 40, so bounds taken from the
// picture would show too.
QImage pictureNamed(std::string_view name)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(name == "Image1" ? Qt::blue : Qt::red);
    return picture;
}

QRect boxOf(const ControlDesign &row)
{
    return QRect(int(row.box.left), int(row.box.top), int(row.box.width), int(row.box.height));
}

// The widget that holds the row's windowed control, as the row names it.
QWidget *containerOf(const ui::Window &window, const ControlDesign &row)
{
    // find() gives the runtime's side of a control, and the dynamic_cast crosses to its QWidget
    // side. The result is null when the name finds nothing or the control is no widget.
    return dynamic_cast<QWidget *>(window.find(row.container));
}

} // namespace

void TestWindow::everyRowIsBuiltWhereItsDesignPutsIt_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // The tag carries the index where a name is shared, so Option1(1) and Option1(0) stay
        // apart in the output. The row itself travels as its position in kRows, which needs no
        // metatype.
        QTest::addRow("%s", ui::Window::key(kRows[i].name, kRows[i].index).c_str()) << int(i);
    }
}

void TestWindow::everyRowIsBuiltWhereItsDesignPutsIt()
{
    QFETCH(int, row);
    const ControlDesign &design = kRows[std::size_t(row)];
    ui::Window window(kDesign, pictureNamed);
    runtime::Control *control = window.find(design.name, design.index);
    QVERIFY(control != nullptr);
    const std::string key = ui::Window::key(design.name, design.index);
    QWidget *widget = window.widget(key);
    ui::Lightweight *item = window.item(key);
    // Exactly one of the two lookups may succeed: a windowed kind is a widget, any other an item
    // on a layer.
    QCOMPARE(widget != nullptr, runtime::isWindowed(design.kind));
    QCOMPARE(item != nullptr, !runtime::isWindowed(design.kind));

    if (widget != nullptr) {
        // theFocusFollowsTheRowsOrder finds controls again from their object names, so the name
        // has to be the full key, index included.
        QCOMPARE(widget->objectName(), QString::fromStdString(key));
        QCOMPARE(widget->accessibleName(), QString::fromUtf8(design.spoken.name));
        QCOMPARE(widget->accessibleDescription(), QString::fromUtf8(design.spoken.description));
        // With this attribute a mouse event the control ignores does not go on to its parent.
        // Picture boxes are left out of the check.
        QVERIFY(design.kind == Kind::PictureBox ||
                widget->testAttribute(Qt::WA_NoMousePropagation));
    }
    switch (design.kind) {
    case Kind::Frame:
        QVERIFY(dynamic_cast<ui::Frame *>(control) != nullptr);
        break;
    case Kind::CommandButton: {
        auto *button = dynamic_cast<ui::CommandButton *>(control);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QString::fromUtf8(design.caption));
        QCOMPARE(button->backColor(), QColor(0, 255, 0));
        break;
    }
    case Kind::CheckBox:
        QVERIFY(dynamic_cast<ui::CheckBox *>(control) != nullptr);
        break;
    case Kind::TextBox: {
        auto *text = dynamic_cast<ui::TextBox *>(control);
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(), std::string(design.caption));
        // Relative to the container: Text1 sits in pic, which starts at 220, yet its left reads
        // 10.
        QCOMPARE(text->left(), float(design.box.left));
        QCOMPARE(text->top(), float(design.box.top));
        QCOMPARE(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        break;
    }
    case Kind::ComboBox: {
        auto *combo = dynamic_cast<ui::ComboBox *>(control);
        QVERIFY(combo != nullptr);
        QCOMPARE(combo->completedText(), std::string(design.caption));
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(1), QString("05"));
        break;
    }
    case Kind::OptionButton: {
        auto *option = dynamic_cast<ui::OptionButton *>(control);
        QVERIFY(option != nullptr);
        // The rows list index 1 before index 0, so an index counted from the order of building
        // would fail here.
        QCOMPARE(option->index(), design.index);
        QCOMPARE(option->value(), design.selected);
        break;
    }
    case Kind::PictureBox: {
        // Inside its sunken border, which takes the row's box.
        auto *picture = dynamic_cast<ui::PictureBox *>(control);
        QVERIFY(picture != nullptr);
        // For pic, with a box of 220, 8, 300, 200 and a border of 2, the border widget takes that
        // box and the picture lies inside it at 2, 2 with 296 by 196.
        const int inset = design.borderWidth;
        QWidget *border = picture->parentWidget();
        QCOMPARE(border->parentWidget(), containerOf(window, design));
        QCOMPARE(border->geometry(), boxOf(design));
        QCOMPARE(picture->geometry(),
                 QRect(QPoint(inset, inset), boxOf(design).size() - QSize(2 * inset, 2 * inset)));
        QCOMPARE(picture->image().pixelColor(0, 0), QColor(Qt::white));
        // Returns instead of breaking: the checks after the switch want the container as direct
        // parent and the row's box as geometry, and here that holds for the border, not for the
        // picture.
        return;
    }
    case Kind::Label: {
        auto *label = dynamic_cast<ui::Label *>(control);
        QVERIFY(label != nullptr);
        QCOMPARE(label->caption(), QString::fromUtf8(design.caption));
        QCOMPARE(label->bounds().topLeft(), QPointF(design.box.left, design.box.top));
        break;
    }
    case Kind::Rectangle:
    case Kind::Circle: {
        auto *shape = dynamic_cast<ui::Shape *>(control);
        QVERIFY(shape != nullptr);
        QCOMPARE(shape->look().kind, design.kind == Kind::Circle ? ui::Shape::Kind::Circle
                                                                 : ui::Shape::Kind::Rectangle);
        QCOMPARE(QRectF(shape->left(), shape->top(), shape->width(), shape->height()),
                 QRectF(boxOf(design)));
        // kNone means no fill or no border, while kSystem still counts as a colour: Shape1(1) has
        // a border and no fill, Shape1(0) a green fill and no border.
        QCOMPARE(shape->look().fill.has_value(), design.backColor != runtime::kNone);
        QCOMPARE(shape->look().border.has_value(), design.foreColor != runtime::kNone);
        break;
    }
    case Kind::Line: {
        auto *line = dynamic_cast<ui::LineControl *>(control);
        QVERIFY(line != nullptr);
        QCOMPARE(
            QLineF(line->x1(), line->y1(), line->x2(), line->y2()),
            QLineF(design.segment.x1, design.segment.y1, design.segment.x2, design.segment.y2));
        QCOMPARE(line->borderWidth(), design.borderWidth);
        QCOMPARE(line->colour(), QColor(255, 0, 0));
        break;
    }
    case Kind::Picture: {
        auto *image = dynamic_cast<ui::ImageItem *>(control);
        QVERIFY(image != nullptr);
        QCOMPARE(image->bounds(), QRectF(boxOf(design)));
        QCOMPARE(image->picture().pixelColor(0, 0), QColor(Qt::blue));
        break;
    }
    }
    if (widget != nullptr) {
        QCOMPARE(widget->parentWidget(), containerOf(window, design));
        QCOMPARE(widget->geometry(), boxOf(design));
    } else {
        // On the item layer of the form or picture box the row names, whichever that is.
        QCOMPARE(&item->layer().owner(), containerOf(window, design));
    }
}

void TestWindow::theFormIsBuiltFromItsDesign()
{
    ui::Window window(kDesign, pictureNamed);
    ui::Form &form = window.form();
    QCOMPARE(window.find("Form1"), &form);
    QCOMPARE(form.objectName(), QString("Form1"));
    QCOMPARE(form.windowTitle(), QString("試し"));
    QCOMPARE(form.size(), QSize(640, 300));
    QCOMPARE(form.backColor(), QColor(0xC0, 0xFF, 0xC0));
}

void TestWindow::theFocusFollowsTheRowsOrder()
{
    ui::Window window(kDesign, pictureNamed);
    QStringList order;
    QWidget *first = window.widget("Command1");
    // Seven of the eight windowed rows are expected; Frame1 is the one left out. The focus chain
    // is a ring, so the loop is bounded by the count here and by one full turn below.
    for (QWidget *at = first; order.size() < 7; at = at->nextInFocusChain()) {
        // The chain can also hold widgets that are no row, such as parts inside a control. A
        // widget counts when Tab reaches it, it belongs to this form and its object name is a key
        // the window knows.
        if (at->focusPolicy() & Qt::TabFocus && at->window() == &window.form() &&
            !at->objectName().isEmpty() && window.widget(at->objectName().toStdString())) {
            order << at->objectName();
        }
        // Tested after the widget has been noted, so the last one before the ring closes is not
        // lost; a missing control then gives a short list and a failed comparison instead of an
        // endless loop.
        if (at->nextInFocusChain() == first) {
            break;
        }
    }
    // Containers do not group the order: Check1 on the form comes between Text1 and the options,
    // though all of those are inside pic.
    QCOMPARE(order, QStringList({"Command1", "pic", "Text1", "Check1", "Combo1", "Option1(1)",
                                 "Option1(0)"}));
}

void TestWindow::aNameTheDesignLacksFindsNothing()
{
    ui::Window window(kDesign, pictureNamed);
    QVERIFY(window.find("Command2") == nullptr);
    QVERIFY(window.find("Option1", 2) == nullptr);
    QVERIFY(window.find("Option1") == nullptr); // a control array is found by its members
    QVERIFY(window.find("Shape1", 1) != window.find("Shape1", 0));
    // Both names exist in the design, but widget() answers for windowed controls only and item()
    // for the others.
    QVERIFY(window.widget("Label1") == nullptr);
    QVERIFY(window.item("Command1") == nullptr);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
