// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fake/fakeform1.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The overlay check boxes of the lesson's Form1 on the fake runtime: a box ticked after a run
// shows its overlay where the run would have left it, ticked beforehand; cleared, it parks it.

namespace
{

// Where the overlays stand: the projection lines, the gap segment, the time cursor and the two
// value boxes with their texts.
struct Overlays {
    std::vector<float> places;
    std::vector<std::string> texts;
    bool operator==(const Overlays &) const = default;

    static Overlays of(const FakeForm1 &f)
    {
        const FormControls &c = f.c();
        Overlays o;
        for (const runtime::LineControl *line :
             {c.line3[0], c.line3[1], c.line4[0], c.line4[1], c.line5, c.line6}) {
            o.places.insert(o.places.end(), {line->x1(), line->y1(), line->x2(), line->y2()});
        }
        for (const runtime::TextBox *box : {c.text2, c.text3}) {
            o.places.insert(o.places.end(), {box->left(), box->top()});
            o.texts.push_back(box->text());
        }
        return o;
    }
};

void PrintTo(const Overlays &o, std::ostream *out)
{
    for (float place : o.places) {
        *out << place << ' ';
    }
    for (const std::string &text : o.texts) {
        *out << '"' << text << "\" ";
    }
}

struct ToggleRow {
    const char *name;
    int check;
    const char *run; // the button of the run played first, or nullptr for none
    bool shows;      // whether the overlay leaves its rest place
};

class Toggle : public testing::TestWithParam<ToggleRow>
{
};

Overlays afterRun(const ToggleRow &row, bool tickFirst)
{
    FakeForm1 f;
    if (tickFirst) {
        f.check(row.check).click();
    }
    if (row.run != nullptr) {
        f.button(row.run).click();
    }
    if (!tickFirst) {
        f.check(row.check).click();
    }
    return Overlays::of(f);
}

TEST_P(Toggle, ATickShowsWhatTheRunWouldHaveLeftAndAClearParks)
{
    const ToggleRow &row = GetParam();
    const Overlays atRest = Overlays::of(FakeForm1());
    const Overlays ranTicked = afterRun(row, true);
    EXPECT_EQ(afterRun(row, false), ranTicked);
    // Before any run nothing has left the start, and Q's gap needs Q.
    EXPECT_EQ(ranTicked != atRest, row.shows);

    FakeForm1 f;
    if (row.run != nullptr) {
        f.button(row.run).click();
    }
    f.check(row.check).click();
    f.check(row.check).click();
    EXPECT_EQ(f.check(row.check).value(), 0);
    EXPECT_EQ(Overlays::of(f), atRest);
}

// Check5 has no toggle: it decides whether later steps draw dots.
INSTANTIATE_TEST_SUITE_P(Boxes, Toggle,
                         testing::Values(ToggleRow{"PositionBeforeAnyRun", 1, nullptr, false},
                                         ToggleRow{"GapBeforeAnyRun", 2, nullptr, false},
                                         ToggleRow{"TimeBeforeAnyRun", 3, nullptr, false},
                                         ToggleRow{"TimeValueBeforeAnyRun", 4, nullptr, false},
                                         ToggleRow{"GapValueBeforeAnyRun", 6, nullptr, false},
                                         ToggleRow{"PositionAfterP", 1, "Command1", true},
                                         ToggleRow{"TimeAfterP", 3, "Command1", true},
                                         ToggleRow{"TimeValueAfterP", 4, "Command1", true},
                                         ToggleRow{"GapAfterP", 2, "Command1", false},
                                         ToggleRow{"GapValueAfterP", 6, "Command1", false},
                                         ToggleRow{"PositionAfterPAndQ", 1, "Command2", true},
                                         ToggleRow{"GapAfterPAndQ", 2, "Command2", true},
                                         ToggleRow{"TimeAfterPAndQ", 3, "Command2", true},
                                         ToggleRow{"TimeValueAfterPAndQ", 4, "Command2", true},
                                         ToggleRow{"GapValueAfterPAndQ", 6, "Command2", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// The one-walker run leaves the counter a step past P's arrival; a tick draws at the arrival, the
// step on screen, and leaves the counter there.
TEST(Toggle, ATickAfterARunFollowsTheStepOnScreen)
{
    FakeForm1 f;
    f.button("Command1").click();
    ASSERT_EQ(f.state().stepY, walk::kPArrivalStep - 1);
    f.check(3).click();
    EXPECT_EQ(f.state().stepY, walk::kPArrivalStep);
    EXPECT_EQ(f.c().line6->x1(), float(walk::graphX(walk::kPArrivalStep)));
}

} // namespace
