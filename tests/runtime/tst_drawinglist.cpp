// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/drawinglist.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The drawings a picture box keeps since its last Cls, which of them undo and redo show, and
// which pixels they may cover.

namespace
{

using runtime::DrawingList;
using runtime::Rect;
using Drawing = DrawingList::Drawing;

// A line named by its text, which a line does not draw.
Drawing line(const std::string &name, runtime::PointF from = {10, 10},
             runtime::PointF to = {20, 20}, int width = 3)
{
    Drawing drawing{.from = from, .to = to, .text = name};
    drawing.pen.drawWidth = width;
    drawing.reach = DrawingList::reachOf(drawing);
    return drawing;
}

std::string shown(const DrawingList &list, const DrawingList::Area &area = {{0, 0, 1000, 1000}})
{
    std::string names;
    list.forEachShownIn(
        area, [&](const Drawing &drawing) { names += (names.empty() ? "" : " ") + drawing.text; });
    return names;
}

bool contains(const DrawingList::Area &area, int x, int y)
{
    return DrawingList::touches(area, {x, y, 1, 1});
}

struct StepsRow {
    const char *name;
    // "run:x" a drawing of the program's, "pen:x" one of the user's stroke, "press" a new stroke
    // begins, "undo" and "redo" with whether they found a step (+ or 0), "cls".
    const char *steps;
    const char *shown;
};

const std::vector<StepsRow> kStepsRows = {
    {"SegmentsOfOnePressAreOneStep", "press pen:a1 pen:a2 press pen:b1 undo+", "a1 a2"},
    {"TheProgramsDrawingsStay", "run:grid press pen:a1 run:dot undo+ undo0", "grid dot"},
    {"ARunsDotInsideAnOpenStrokeIsNotTheStrokes", "press pen:a1 run:dot pen:a2 undo+", "dot"},
    {"RedoInTheOrderUndone", "press pen:a press pen:b undo+ undo+ redo+", "a"},
    {"NothingToUndo", "run:grid undo0 redo0", "grid"},
    {"UndoEndsTheOpenStroke", "press pen:a1 undo+ pen:a2 redo0", "a2"},
    {"APressThatDrawsNothingKeepsTheRedo", "press pen:a undo+ press redo+", "a"},
    // A bare click (a press with no move) is no step: the undo after it takes the stroke before.
    {"APressThatDrawsNothingIsNoStep", "press pen:a press pen:b press undo+", "a"},
    {"ANewStrokeDropsWhatWasUndone", "press pen:a press pen:b undo+ press pen:c redo0", "a c"},
    {"ClsForgetsTheSteps", "press pen:a undo+ cls undo0 redo0", ""},
    {"AfterClsInAnOpenStrokeTheRestIsAStrokeOfItsOwn",
     "press pen:a1 cls pen:a2 run:grid undo+ undo0", "grid"},
};

class Steps : public testing::TestWithParam<StepsRow>
{
};

TEST_P(Steps, LeaveTheDrawingsShown)
{
    DrawingList list;
    std::istringstream steps(GetParam().steps);
    for (std::string step; steps >> step;) {
        if (step.starts_with("run:")) {
            list.add(line(step.substr(4)));
        } else if (step.starts_with("pen:")) {
            list.addToStroke(line(step.substr(4)));
        } else if (step == "press") {
            list.beginStroke();
        } else if (step == "cls") {
            list.clear();
        } else if (step.starts_with("undo")) {
            EXPECT_EQ(list.undo() != 0, step.ends_with('+')) << step;
        } else if (step.starts_with("redo")) {
            EXPECT_EQ(list.redo() != 0, step.ends_with('+')) << step;
        } else {
            FAIL() << "unknown step " << step;
        }
    }
    EXPECT_EQ(shown(list), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(DrawingList, Steps, testing::ValuesIn(kStepsRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Area, OfAStrokeCoversItsLinesOnly)
{
    DrawingList list;
    list.add(line("grid", {0, 300}, {700, 300}, 2));
    list.beginStroke();
    list.addToStroke(line("a1", {100, 100}, {200, 100}, 25));
    list.addToStroke(line("a2", {200, 100}, {200, 200}, 25));
    list.beginStroke();
    list.addToStroke(line("b", {400, 400}, {500, 450}, 3));
    const int b = list.undo();
    const int a = list.undo();
    const DrawingList::Area area = list.area(a);
    // Half the width around each segment, and round ends, are inside.
    for (const auto &[x, y] :
         std::vector<std::pair<int, int>>{{100, 100}, {88, 100}, {200, 212}, {212, 150}}) {
        EXPECT_TRUE(contains(area, x, y)) << x << ", " << y;
    }
    for (const auto &[x, y] :
         std::vector<std::pair<int, int>>{{150, 150}, {450, 425}, {350, 300}}) {
        EXPECT_FALSE(contains(area, x, y)) << x << ", " << y;
    }
    EXPECT_TRUE(contains(list.area(b), 450, 425));
}

TEST(Area, PicksTheDrawingsThatMayCoverIt)
{
    DrawingList list;
    list.add(line("left", {10, 10}, {50, 10}));
    list.add(line("right", {300, 10}, {350, 10}));
    list.add(line("long", {10, 100}, {350, 100}));
    EXPECT_EQ(shown(list, {{40, 5, 10, 10}}), "left");
    EXPECT_EQ(shown(list, {{200, 90, 10, 10}}), "long");
    // Just beyond the end of a line, where its round end may still reach.
    EXPECT_EQ(shown(list, {{352, 9, 2, 2}}), "right");
    EXPECT_EQ(shown(list, {{200, 40, 10, 10}}), "");
    // Any part of an area counts.
    EXPECT_EQ(shown(list, {{200, 40, 10, 10}, {40, 5, 10, 10}}), "left");
}

struct ReachRow {
    const char *name;
    Drawing drawing;
    Rect reach;
};

Drawing circle(runtime::PointF centre, float radius, int width)
{
    Drawing drawing{.kind = Drawing::Kind::Circle, .from = centre, .radius = radius};
    drawing.pen.drawWidth = width;
    return drawing;
}

// Half the draw width and two pixels more on every side, out to whole pixels.
const std::vector<ReachRow> kReachRows = {
    {"LineOnWholePixels", line("", {10, 20}, {30, 20}, 2), {7, 17, 26, 6}},
    {"LineBackwards", line("", {30, 40}, {10, 20}, 2), {7, 17, 26, 26}},
    {"LineOnFractions", line("", {10.25, 20.5}, {30.75, 20.5}, 3), {6, 17, 29, 7}},
    {"CircleOnWholePixels", circle({100, 100}, 4, 1), {93, 93, 14, 14}},
    {"CircleOnFractions", circle({100.5, 99.25}, 3.5f, 2), {94, 92, 13, 14}},
};

class Reach : public testing::TestWithParam<ReachRow>
{
};

TEST_P(Reach, CoversTheDrawingOutToWholePixels)
{
    EXPECT_EQ(DrawingList::reachOf(GetParam().drawing), GetParam().reach);
}

INSTANTIATE_TEST_SUITE_P(DrawingList, Reach, testing::ValuesIn(kReachRows),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
