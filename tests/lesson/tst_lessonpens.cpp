// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/colour.h"
#include "tests/fake/fakeform1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The pens and erasers of the lesson's Form1 on the fake runtime: choosing one, drawing a stroke,
// the eraser's cursor, and the right press that resets.

namespace
{

using fake::Drawing;
using runtime::PictureBox;

struct PenRow {
    const char *name;
    int option;
    int colour; // classic palette index
    int width;
    bool eraser;
};

// Option1's indices: the thin row is 0-3, 8, 9 and the thick row 4-7, 10, 11.
const std::vector<PenRow> kPenRows = {
    {"ThinRed", 0, 12, 3, false},     {"ThinYellow", 1, 14, 3, false},
    {"ThinBlue", 2, 9, 3, false},     {"ThinEraser", 3, 15, 15, true},
    {"ThickRed", 4, 12, 6, false},    {"ThickYellow", 5, 14, 6, false},
    {"ThickBlue", 6, 9, 6, false},    {"ThickEraser", 7, 15, 25, true},
    {"ThinGreen", 8, 10, 3, false},   {"ThinPurple", 9, 13, 3, false},
    {"ThickGreen", 10, 10, 6, false}, {"ThickPurple", 11, 13, 6, false},
};

class Pen : public testing::TestWithParam<PenRow>
{
};

TEST_P(Pen, ChoosingSetsColourWidthAndTheEraserCursor)
{
    const PenRow &row = GetParam();
    FakeForm1 f;
    // From the other kind, so that the cursor has to change.
    f.option(row.eraser ? 0 : 7).click();
    f.option(row.option).click();
    EXPECT_EQ(f.state().penColor, row.colour);
    EXPECT_EQ(f.gamen().drawWidth(), row.width);
    const runtime::Shape &cursor = *f.c().shape3;
    EXPECT_EQ(cursor.isVisible(), row.eraser);
    if (row.eraser) {
        // A circle of the eraser's size: the cursor's height stays as designed.
        EXPECT_EQ(cursor.width(), float(row.width));
        EXPECT_EQ(cursor.height(), float(layout::design("Shape3").box.height));
    }
}

// A stroke: the left press begins it, each move draws from the last point in the pen's colour
// and width, the release ends it, and moves after it draw nothing.
TEST_P(Pen, AStrokeDrawsEachMoveFromTheLastPoint)
{
    const PenRow &row = GetParam();
    FakeForm1 f;
    f.option(row.option).click();
    fake::PictureBox &g = f.gamen();
    const std::size_t before = g.drawings().size();
    g.move(0, 90, 90);
    g.press(PictureBox::Left, 100, 100);
    g.move(PictureBox::Left, 110, 105);
    g.move(PictureBox::Left, 120.5f, 115);
    g.release(PictureBox::Left, 120.5f, 115);
    g.move(0, 130, 130);
    const std::vector<Drawing> drawn(g.drawings().begin() + std::ptrdiff_t(before),
                                     g.drawings().end());
    std::vector<Drawing> expected(2);
    for (Drawing &line : expected) {
        line.op = Drawing::Op::StrokeLine;
        line.colour = runtime::qbColor(row.colour);
        line.drawWidth = row.width;
    }
    expected[0].from = {100, 100};
    expected[0].to = {110, 105};
    expected[1].from = {110, 105};
    expected[1].to = {120.5, 115};
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(g.drawingList().strokesShown(), 1u);
    EXPECT_FALSE(f.state().penDown);
}

// A press and release with no move between draws nothing and is no step of its own: Ctrl+Z after
// it undoes the stroke before it, as on the desktop and in the page, whose picture boxes keep
// their strokes by the same rule.
TEST(BareClick, IsNoUndoStep)
{
    FakeForm1 f;
    fake::PictureBox &g = f.gamen();
    g.press(PictureBox::Left, 100, 100);
    g.move(PictureBox::Left, 150, 120);
    g.release(PictureBox::Left, 150, 120);
    g.press(PictureBox::Left, 300, 300);
    g.release(PictureBox::Left, 300, 300);
    EXPECT_EQ(g.drawingList().strokesShown(), 1u);
    EXPECT_TRUE(f.formWindow().press({.key = runtime::Key::Z, .ctrl = true}));
    EXPECT_EQ(g.drawingList().strokesShown(), 0u);
    EXPECT_EQ(g.drawings().back().op, Drawing::Op::Redraw);
    EXPECT_FALSE(g.undoStroke());
}

INSTANTIATE_TEST_SUITE_P(Pens, Pen, testing::ValuesIn(kPenRows),
                         [](const auto &info) { return std::string(info.param.name); });

// Every pen button of the layout is connected and has its pen, however many the layout has.
TEST(PenButtons, EachOfTheLayoutHasItsPen)
{
    const auto rows = layout::form1Layout();
    const auto buttons = std::count_if(rows.begin(), rows.end(), [](const auto &row) {
        return std::string_view(row.name) == "Option1";
    });
    EXPECT_EQ(std::size_t(buttons), layout::pens().size());
    FakeForm1 f;
    EXPECT_EQ(std::size_t(buttons), f.c().option1.size());
}

// The eraser's cursor is centred on the pointer wherever it moves, pressed or not.
TEST(EraserCursor, FollowsThePointerCentred)
{
    FakeForm1 f;
    f.option(7).click();
    const runtime::Shape &cursor = *f.c().shape3;
    for (const auto &[x, y] : std::vector<std::pair<float, float>>{{200, 150}, {0, 0}, {701, 3}}) {
        f.gamen().move(0, x, y);
        EXPECT_EQ(cursor.left() + cursor.width() / 2, x);
        EXPECT_EQ(cursor.top() + cursor.height() / 2, y);
    }
}

// A right press clears gamen and resets, as 初期画面 does: the pen is the thin red one again
// and the strokes are gone, so there is nothing to undo.
TEST(RightPress, ClearsAndResets)
{
    FakeForm1 f;
    f.option(7).click();
    fake::PictureBox &g = f.gamen();
    g.press(PictureBox::Left, 100, 100);
    g.move(PictureBox::Left, 110, 100);
    g.release(PictureBox::Left, 110, 100);
    const std::size_t before = g.drawings().size();
    g.press(PictureBox::Right, 300, 200);
    ASSERT_GT(g.drawings().size(), before + 1);
    EXPECT_EQ(g.drawings()[before].op, Drawing::Op::Cls);
    EXPECT_EQ(f.state().penColor, 12);
    EXPECT_TRUE(f.option(0).value());
    EXPECT_FALSE(f.option(7).value());
    EXPECT_FALSE(f.c().shape3->isVisible());
    EXPECT_EQ(g.drawingList().strokesShown(), 0u);
    // A right press begins no stroke.
    const std::size_t reset = g.drawings().size();
    g.move(PictureBox::Right, 310, 210);
    EXPECT_EQ(g.drawings().size(), reset);
    EXPECT_FALSE(g.undoStroke());
}

} // namespace
