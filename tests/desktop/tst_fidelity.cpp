// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/formfixture.h"
#include "ui/combobox.h"

#include "lesson/layout.h"
#include "sim/walkmodel.h"
#include "ui/checkbox.h"
#include "ui/classicfont.h"
#include "ui/commandbutton.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/textbox.h"

#include <QFrame>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

// What the window shows and what a press does, as a teacher in front of the class meets them.
class TestFidelity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormFixture::setUpApplication(); }

    void pressOnAControlInsideGamenNeverReachesThePens_data();
    void pressOnAControlInsideGamenNeverReachesThePens();
    void optionButtonsAreWhiteAroundIndicatorAndCaption_data();
    void optionButtonsAreWhiteAroundIndicatorAndCaption();
    void metreLabelsEndClearOfTheYAxisAndLineUp_data();
    void metreLabelsEndClearOfTheYAxisAndLineUp();
    void speedBoxTakesFullWidthNumbersAsTheTeacherMeansThem_data();
    void speedBoxTakesFullWidthNumbersAsTheTeacherMeansThem();
    void gamenEdgeIsAClassicSunkenPanel();
    void textBoxesShowNumbersAsTheLineEditWould();
};

namespace
{

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

struct Target {
    QString name;
    int option; // Option1's index, or -1 for a text box
    QSize size;
};

QList<Target> controlsInsideGamen()
{
    QList<Target> targets;
    for (int i = 0; i < 12; ++i) {
        const bool eraser = i == 3 || i == 7;
        targets << Target{QString("Option1(%1)").arg(i), i, QSize(eraser ? 65 : 41, 17)};
    }
    targets << Target{"Text2", -1, QSize(65, 28)} << Target{"Text3", -1, QSize(49, 28)};
    return targets;
}

QString buttonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

class EatContextMenus : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::ContextMenu;
    }
};

int selectedOption(const FormFixture &f)
{
    int selected = -1;
    for (int i = 0; i < 12; ++i) {
        if (f.c().option1[std::size_t(i)]->isChecked()) {
            selected = selected < 0 ? i : -2; // more than one is no group
        }
    }
    return selected;
}

// Columns of black ink in rows [top, bottom) and columns [0, right) of an image.
QPair<int, int> inkColumns(const QImage &image, int top, int bottom, int right)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < right; ++x) {
        for (int y = top; y < bottom; ++y) {
            if (QColor(image.pixel(x, y)) == kBlack) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

void TestFidelity::pressOnAControlInsideGamenNeverReachesThePens_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("option");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releasedOverGamen");
    QTest::addColumn<bool>("duringRun");

    const QList<Qt::MouseButton> buttons = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    for (const Target &t : controlsInsideGamen()) {
        const int w = t.size.width();
        const int h = t.size.height();
        // Left of the indicator, on the caption, past the caption, the bottom-right corner (the
        // last row and column lie under the next button, which comes later in the stacking).
        const QList<QPoint> points = {{1, h / 2}, {w / 2, h / 2}, {w - 3, h / 2}, {w - 2, h - 2}};
        for (Qt::MouseButton button : buttons) {
            for (QPoint at : points) {
                QTest::addRow("%s %s at (%d,%d)", qPrintable(t.name),
                              qPrintable(buttonName(button)), at.x(), at.y())
                    << t.name << t.option << at << button << false << false;
            }
            QTest::addRow("%s %s, released over gamen", qPrintable(t.name),
                          qPrintable(buttonName(button)))
                << t.name << t.option << points[1] << button << true << false;
            QTest::addRow("%s %s past the caption during a run", qPrintable(t.name),
                          qPrintable(buttonName(button)))
                << t.name << t.option << points[2] << button << false << true;
        }
    }
}

void TestFidelity::pressOnAControlInsideGamenNeverReachesThePens()
{
    QFETCH(QString, control);
    QFETCH(int, option);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releasedOverGamen);
    QFETCH(bool, duringRun);

    const bool selects = option >= 0 && button == Qt::LeftButton && !releasedOverGamen;

    // The same run with only a click on the option, if the press should be one: the pen width it
    // chooses is also the width of the dots that follow.
    FormFixture undisturbed;
    undisturbed.c().check[5]->click();
    if (duringRun) {
        undisturbed.pump.onPump = [&](int pump) {
            if (pump == 50 && selects) {
                undisturbed.c().option1[std::size_t(option)]->click();
            }
        };
        undisturbed.c().command[1]->click();
    }

    FormFixture f;
    QVERIFY(showWindow(f));
    QWindow *window = f.form->window().windowHandle();
    QWidget *target = f.widget(control);
    QVERIFY(target != nullptr);
    const QPoint pressAt = target->mapTo(&f.form->window(), at);
    // A right press on a text box opens its standard menu, which an offscreen test cannot show.
    EatContextMenus noMenus;
    target->installEventFilter(&noMenus);
    const QPoint overGamen = f.c().gamen->mapTo(&f.form->window(), QPoint(400, 300));
    f.c().check[5]->click();
    if (!duringRun) {
        // A thin yellow pen and a stroke of it, for a press that reached the pens to disturb.
        f.c().option1[1]->click();
        QTest::mousePress(window, Qt::LeftButton, {}, overGamen + QPoint(0, 100));
        QTest::mouseMove(window, overGamen + QPoint(100, 120));
        QTest::mouseRelease(window, Qt::LeftButton, {}, overGamen + QPoint(100, 120));
    }
    const int selectedBefore = duringRun ? 0 : 1;
    const QImage before = f.c().gamen->image();

    QImage afterPress;
    bool penDownAfterPress = true;
    const auto press = [&] {
        QTest::mouseMove(window, pressAt);
        QTest::mousePress(window, button, {}, pressAt);
        QTest::mouseMove(window, releasedOverGamen ? overGamen : pressAt);
        if (releasedOverGamen) {
            QTest::mouseMove(window, overGamen + QPoint(50, 50));
        }
        QTest::mouseRelease(window, button, {},
                            releasedOverGamen ? overGamen + QPoint(50, 50) : pressAt);
        penDownAfterPress = f.state().penDown;
        afterPress = f.c().gamen->image();
    };
    QImage duringRunBefore;
    if (duringRun) {
        f.pump.onPump = [&](int pump) {
            if (pump == 50) {
                duringRunBefore = f.c().gamen->image();
                press();
            }
        };
        f.c().command[1]->click();
    } else {
        press();
    }

    QVERIFY(!penDownAfterPress);
    QCOMPARE(afterPress, duringRun ? duringRunBefore : before);
    QCOMPARE(selectedOption(f), selects ? option : selectedBefore);
    if (duringRun) {
        // The run went on to its end as if nothing but that click had happened.
        QCOMPARE(f.pump.pumps(), undisturbed.pump.pumps());
        QCOMPARE(textOf(*f.c().text1), textOf(*undisturbed.c().text1));
        QCOMPARE(f.c().gamen->image(), undisturbed.c().gamen->image());
    }
}

void TestFidelity::optionButtonsAreWhiteAroundIndicatorAndCaption_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("focused");
    for (int i = 0; i < 12; ++i) {
        QTest::addRow("Option1(%d)", i) << i << false;
    }
    QTest::newRow("Option1(5) with the focus") << 5 << true;
}

void TestFidelity::optionButtonsAreWhiteAroundIndicatorAndCaption()
{
    QFETCH(int, index);
    QFETCH(bool, focused);

    FormFixture f;
    ui::OptionButton *option = f.c().option1[std::size_t(index)];
    if (focused) {
        QVERIFY(showWindow(f));
        option->setFocus();
        QVERIFY(option->hasFocus());
    }
    const QImage window = f.grabWindow();
    const QRect box(option->mapTo(&f.form->window(), QPoint(0, 0)), option->size());

    // The indicator stands in the square at the left; right of it are only the black caption (and
    // the black dotted focus mark) on white.
    // The last column lies under the next button's indicator.
    const int indicatorEnd = box.height();
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width() - 1; ++x) {
            const QColor colour = window.pixel(box.topLeft() + QPoint(x, y));
            const bool edge = y == 0 || y == box.height() - 1;
            const bool white = colour == kWhite;
            const QString where = QString("(%1, %2) is %3").arg(x).arg(y).arg(colour.name());
            if (edge || x >= indicatorEnd) {
                QVERIFY2(white || (!edge && colour == kBlack), qPrintable(where));
            }
        }
    }
    for (QPoint corner : {QPoint(0, 1), QPoint(0, box.height() - 2)}) {
        QCOMPARE(QColor(window.pixel(box.topLeft() + corner)), kWhite);
    }
}

void TestFidelity::metreLabelsEndClearOfTheYAxisAndLineUp_data()
{
    QTest::addColumn<int>("metres");
    for (int metres : {800, 1600, 2400, 3200}) {
        QTest::addRow("%d", metres) << metres;
    }
}

void TestFidelity::metreLabelsEndClearOfTheYAxisAndLineUp()
{
    QFETCH(int, metres);

    FormFixture f;
    const QImage &image = f.c().gamen->image();
    const int gridLine = 504 - metres / 8;
    const int top = gridLine - 13;
    const QFont font = ui::classicFont(20);
    const int bottom = top + QFontMetrics(font).height();

    // The y axis covers x 68 and 69; two white columns stand before it.
    const auto [first, last] = inkColumns(image, top, bottom, 68);
    QVERIFY2(first >= 0, "no label printed");
    QVERIFY2(last <= 65, qPrintable(QString("ink ends at x %1").arg(last)));
    const int thousandsTop = 504 - 200 - 13;
    const int thousandsLast =
        inkColumns(image, thousandsTop, thousandsTop + bottom - top, 68).second;
    QCOMPARE(last, thousandsLast); // the right edge of " 1600"
    // Its top stays 13 px above the grid line: no ink just above it or below its line height.
    QCOMPARE(inkColumns(image, top - 10, top, 68).first, -1);
    QCOMPARE(inkColumns(image, bottom, bottom + 10, 68).first, -1);

    // Nothing of the label is cut off at gamen's left edge: it is as wide as when printed freely.
    QImage free(200, bottom - top, QImage::Format_RGB32);
    free.fill(kWhite);
    {
        QPainter painter(&free);
        painter.setFont(font);
        painter.setPen(kBlack);
        painter.drawText(QPointF(50, QFontMetricsF(font).ascent()), QString(" %1").arg(metres));
    }
    const auto [freeFirst, freeLast] = inkColumns(free, 0, free.height(), free.width());
    QCOMPARE(last - first, freeLast - freeFirst);
    for (int y = top; y < bottom; ++y) {
        QVERIFY2(QColor(image.pixel(68, y)) != kBlack && QColor(image.pixel(69, y)) != kBlack,
                 qPrintable(QString("the label touches the axis at y %1").arg(y)));
    }
}

void TestFidelity::speedBoxTakesFullWidthNumbersAsTheTeacherMeansThem_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byInputMethod");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("msPerStep");

    QTest::newRow("full-width digits, key by key") << "２０" << false << "20" << 20;
    QTest::newRow("full-width digits, committed by the input method")
        << "２０" << true << "20" << 20;
    QTest::newRow("ideographic space before ASCII digits") << "　20" << false << " 20" << 20;
    QTest::newRow("full-width point") << "２．５" << true << "2.5" << 2;
    QTest::newRow("full-width minus runs at once") << "－５" << true << "-5" << 0;
    QTest::newRow("other full-width letters stay") << "０５ａ" << true << "05ａ" << 5;
    QTest::newRow("ASCII digits unchanged") << "10" << false << "10" << 10;
}

void TestFidelity::speedBoxTakesFullWidthNumbersAsTheTeacherMeansThem()
{
    QFETCH(QString, typed);
    QFETCH(bool, byInputMethod);
    QFETCH(QString, shown);
    QFETCH(int, msPerStep);

    FormFixture f;
    QVERIFY(showWindow(f));
    QLineEdit *field = f.c().combo1->lineEdit();
    field->setFocus();
    field->selectAll();
    if (byInputMethod) {
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(field, &commit);
    } else {
        for (QChar c : typed) {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    QCOMPARE(f.c().combo1->currentText(), shown);

    // Pressed with the mouse, the button takes the focus, which completes the typed speed.
    const std::int64_t start = f.clock.nowNs();
    QTest::mouseClick(f.c().command[1], Qt::LeftButton);
    QCOMPARE(f.clock.nowNs() - start, 401 * std::int64_t(msPerStep) * 1'000'000);
}

QTEST_MAIN(TestFidelity)
// gamen's edge is drawn with filled rectangles; Qt's own sunken panel of the same width, colours
// and size is the reference.
void TestFidelity::gamenEdgeIsAClassicSunkenPanel()
{
    FormFixture f;
    QVERIFY(showWindow(f));
    QWidget *border = f.c().gamen->parentWidget();
    QFrame reference;
    reference.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    reference.setLineWidth(layout::kGamenBorder);
    reference.setPalette(border->palette());
    reference.resize(border->size());
    const QImage expected = reference.grab().toImage();

    const QImage window = f.grabWindow();
    const QPoint origin = border->mapTo(&f.form->window(), QPoint(0, 0));
    const QRect inner = border->rect().adjusted(2, 2, -2, -2);
    for (int y = 0; y < border->height(); ++y) {
        for (int x = 0; x < border->width(); ++x) {
            if (!inner.contains(x, y)) {
                QCOMPARE(window.pixel(origin + QPoint(x, y)), expected.pixel(x, y));
            }
        }
    }
}

// The widget's pixels inside rect, painted at a scale as a full screen presentation paints them.
static QImage paintedAt(QWidget &widget, const QRect &rect, qreal scale)
{
    QImage image((QSizeF(rect.size()) * scale).toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.translate(-rect.topLeft());
    widget.render(&painter, rect.topLeft(), QRegion(rect));
    return image;
}

// Inside its edge a text box shows what a line edit set up like it shows, for every number a run
// writes into it and for other texts (other characters, too wide, focused), at design size and
// enlarged for a class.
void TestFidelity::textBoxesShowNumbersAsTheLineEditWould()
{
    FormFixture f;
    QVERIFY(showWindow(f));
    QStringList minutes;
    QStringList gaps;
    for (int stepY = walk::kStartStep; stepY >= walk::kQLastStep; --stepY) {
        const std::string label = walk::minutesLabel(stepY);
        minutes << QString::fromStdString(label);
        gaps << QString::fromStdString(walk::NumberToText(walk::TextToNumber(label) * 20));
    }
    const QStringList others = {"", "-1.5", "0", "８", "Text1", "12345678901234", "1 2"};
    const struct {
        ui::TextBox *box;
        QStringList texts;
    } boxes[] = {{f.c().text1, minutes + others},
                 {f.c().text2, minutes + others},
                 {f.c().text3, gaps + others}};
    for (const auto &[box, texts] : boxes) {
        QLineEdit reference;
        reference.setFrame(false);
        reference.setFont(box->font());
        reference.setPalette(box->palette());
        reference.setAlignment(box->alignment());
        reference.setTextMargins(box->textMargins());
        reference.resize(box->size());
        // Inside the two rings of the edge, which are drawn around all but the last column and row.
        const QRect inside = box->rect().adjusted(2, 2, -3, -3);
        for (const QString &text : texts) {
            box->setText(text.toStdString());
            reference.setText(text);
            for (const qreal scale : {1.0, 1.572, 3.14}) {
                QVERIFY2(
                    paintedAt(*box, inside, scale) == paintedAt(reference, inside, scale),
                    qPrintable(QString("%1 \"%2\" at %3").arg(box->objectName(), text).arg(scale)));
            }
        }
    }
    // Being edited, a box is the line edit's own: its cursor shows.
    f.c().text1->setText("12.5");
    f.c().text1->setFocus();
    QVERIFY(f.c().text1->hasFocus());
    const QImage focused = f.c().text1->grab().toImage();
    f.c().text1->clearFocus();
    QVERIFY(focused != f.c().text1->grab().toImage());
}

#include "tst_fidelity.moc"
