/*
 * Tests the drawing list by itself, without a picture box or a window. Drawings carry a name in
 * their text, so a result can be compared as a list of names in drawing order. One test plays
 * small scripts of drawing, undo and redo steps and looks at what is still shown; the other two
 * check the area a stroke covers and which drawings are picked for a given area.
 */
#include "ui/drawinglist.h"

#include <QtTest>

// The drawings a picture box keeps since its last Cls, and which of them undo and redo show.
class TestDrawingList : public QObject
{
    Q_OBJECT

private slots:
    void stepsLeaveTheDrawingsShown_data();
    void stepsLeaveTheDrawingsShown();
    void areaOfAStrokeCoversItsLinesOnly();
    void areaPicksTheDrawingsThatMayCoverIt();
};

namespace
{

using Drawing = ui::DrawingList::Drawing;

// A line named by its text, which a line does not draw.
Drawing line(const QString &name, QPointF from = {10, 10}, QPointF to = {20, 20}, int width = 3)
{
    Drawing drawing{.from = from, .to = to, .text = name};
    drawing.pen.drawWidth = width;
    return drawing;
}

// The default area is larger than any drawing made here, so it filters nothing out and the result
// depends on undo and redo alone.
QStringList shown(const ui::DrawingList &list, const QRegion &area = QRect(0, 0, 1000, 1000))
{
    QStringList names;
    list.forEachShownIn(area, [&](const Drawing &drawing) { names << drawing.text; });
    return names;
}

} // namespace

void TestDrawingList::stepsLeaveTheDrawingsShown_data()
{
    // Steps: "run:x" a drawing of the program's, "pen:x" one of the user's stroke, "press" a new
    // stroke begins, "undo" and "redo" with whether they found a step, "cls".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    // Skipping empty parts matters for the expected names: an empty string would otherwise split
    // into one empty name, and the row that expects nothing shown would fail.
    const auto row = [](const char *name, const QString &steps, const QString &shown) {
        QTest::newRow(name) << steps.split(' ') << shown.split(' ', Qt::SkipEmptyParts);
    };
    row("the segments of one press are one step", "press pen:a1 pen:a2 press pen:b1 undo+",
        "a1 a2");
    row("the program's drawings stay", "run:grid press pen:a1 run:dot undo+ undo0", "grid dot");
    // The dot is added between two segments of the open stroke. Undo takes a1 and a2 together and
    // leaves the dot.
    row("a run's dot inside an open stroke is not the stroke's",
        "press pen:a1 run:dot pen:a2 undo+", "dot");
    row("redo in the order undone", "press pen:a press pen:b undo+ undo+ redo+", "a");
    row("nothing to undo", "run:grid undo0 redo0", "grid");
    // Once a1 is undone, a2 starts a new stroke although no press came between. As new ink it also
    // drops the undone a1, so redo finds nothing.
    row("undo ends the open stroke", "press pen:a1 undo+ pen:a2 redo0", "a2");
    // It is the first segment that drops the undone strokes, not the press.
    row("a press that draws nothing keeps the redo", "press pen:a undo+ press redo+", "a");
    row("a new stroke drops what was undone", "press pen:a press pen:b undo+ press pen:c redo0",
        "a c");
    row("cls forgets the steps", "press pen:a undo+ cls undo0 redo0", "");
    row("after cls in an open stroke the rest is a stroke of its own",
        "press pen:a1 cls pen:a2 run:grid undo+ undo0", "grid");
}

void TestDrawingList::stepsLeaveTheDrawingsShown()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    ui::DrawingList list;
    for (const QString &step : steps) {
        if (step.startsWith("run:")) {
            list.add(line(step.mid(4)));
        } else if (step.startsWith("pen:")) {
            list.addToStroke(line(step.mid(4)));
        } else if (step == "press") {
            list.beginStroke();
        } else if (step == "cls") {
            list.clear();
        } else if (step.startsWith("undo")) {
            // A result of 0 means that there was no step to take. "undo+" expects a step and
            // "undo0" expects none.
            QCOMPARE(list.undo() != 0, step.endsWith('+'));
        } else if (step.startsWith("redo")) {
            QCOMPARE(list.redo() != 0, step.endsWith('+'));
        } else {
            // Keeps a mistyped step from being skipped silently.
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    // The fetched list hides the function of the same name, hence the leading colons.
    QCOMPARE(::shown(list), shown);
}

void TestDrawingList::areaOfAStrokeCoversItsLinesOnly()
{
    ui::DrawingList list;
    list.add(line("grid", {0, 300}, {700, 300}, 2));
    list.beginStroke();
    list.addToStroke(line("a1", {100, 100}, {200, 100}, 25));
    list.addToStroke(line("a2", {200, 100}, {200, 200}, 25));
    list.beginStroke();
    list.addToStroke(line("b", {400, 400}, {500, 450}, 3));
    // The strokes come back newest first. Both numbers are used after their strokes were undone,
    // so area() has to work for strokes that are not shown.
    const int b = list.undo();
    const int a = list.undo();
    const QRegion area = list.area(a);
    // Half the width around each segment, and round ends, are inside.
    for (QPoint inside : {QPoint(100, 100), QPoint(88, 100), QPoint(200, 212), QPoint(212, 150)}) {
        QVERIFY(area.contains(inside));
    }
    // (150,150) lies in the box around a1 and a2 but 50 from either line, so a mere bounding box
    // would fail. The other two points lie on stroke b and on the grid line.
    for (QPoint outside : {QPoint(150, 150), QPoint(450, 425), QPoint(350, 300)}) {
        QVERIFY(!area.contains(outside));
    }
    QVERIFY(list.area(b).contains(QPoint(450, 425)));
}

void TestDrawingList::areaPicksTheDrawingsThatMayCoverIt()
{
    ui::DrawingList list;
    list.add(line("left", {10, 10}, {50, 10}));
    list.add(line("right", {300, 10}, {350, 10}));
    list.add(line("long", {10, 100}, {350, 100}));
    QCOMPARE(shown(list, QRect(40, 5, 10, 10)), QStringList({"left"}));
    // The rectangle covers rows 90 to 99 and the line runs at y = 100, so it is found through its
    // width: 3 wide, it reaches up to 98.5.
    QCOMPARE(shown(list, QRect(200, 90, 10, 10)), QStringList({"long"}));
    // Just beyond the end of a line, where its round end may still reach.
    QCOMPARE(shown(list, QRect(352, 9, 2, 2)), QStringList({"right"}));
    // Lies between the lines at y = 10 and y = 100, far from both, so nothing may be picked.
    QCOMPARE(shown(list, QRect(200, 40, 10, 10)), QStringList());
}

QTEST_APPLESS_MAIN(TestDrawingList)
#include "tst_drawinglist.moc"
