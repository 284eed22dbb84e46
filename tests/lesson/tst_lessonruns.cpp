// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/walkmodel.h"
#include "tests/fake/fakeform1.h"
#include "tests/fake/runendings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The runs of the lesson's Form1 on the fake runtime, played on a virtual clock by a scripted
// user who acts from inside the runs' waits and pauses.

namespace
{

using fake::Drawing;

// Plays a user who presses "次" whenever the run stands in a pause, noting the minutes shown.
struct StopPlayer {
    explicit StopPlayer(FakeForm1 &form) : f(form) {}

    FakeForm1 &f;
    std::vector<std::string> stops;
    bool nextWasEnabled = false;

    bool seesStop() const { return f.pump.waitsWithoutDeadline() && f.next().isEnabled(); }

    void play()
    {
        f.pump.onPump = [this](int) {
            nextWasEnabled = nextWasEnabled || f.next().isEnabled();
            if (seesStop()) {
                stops.push_back(f.c().text1->text());
                f.next().click();
            }
        };
    }
};

class RunEnd : public testing::TestWithParam<RunEnding>
{
};

TEST_P(RunEnd, EveryRunEndsInItsOwnFinalState)
{
    const RunEnding &row = GetParam();
    FakeForm1 f;
    f.check(5).click();
    StopPlayer user(f);
    user.play();
    f.button(row.button).click();
    ASSERT_FALSE(f.pump.exhausted());
    const FormControls &c = f.c();
    EXPECT_EQ(c.shape1[0]->top(), float(walk::kPArrivalStep));
    EXPECT_EQ(c.shape1[1]->top(), row.qTop);
    EXPECT_EQ(c.text1->text(), row.text1);
    EXPECT_EQ(f.state().stepY, row.stepY);
    EXPECT_EQ(f.state().nextFlag, row.nextFlag);
    EXPECT_EQ(user.nextWasEnabled, row.manual);
    EXPECT_FALSE(f.next().isEnabled());
    // Q's dot comes before P's, which makes the fill solid: on a fresh window Q's first dot is
    // drawn with the image's first fill, every other dot solid.
    std::vector<int> fills;
    for (const Drawing &d : f.gamen().sinceCls()) {
        if (d.op == Drawing::Op::Circle) {
            EXPECT_EQ(d.radius, 1) << d;
            fills.push_back(d.fillStyle);
        }
    }
    std::vector<int> expected(std::size_t(row.dots), runtime::PictureBox::Solid);
    if (row.qTop != float(walk::kStartStep)) {
        expected.front() = runtime::PictureBox::Transparent;
    }
    EXPECT_EQ(fills, expected);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunEnd, testing::ValuesIn(kRunEndings),
                         [](const auto &info) { return std::string(info.param.name); });

struct StopsRow {
    const char *name;
    const char *button;
    std::vector<std::string> stops;
};

class ManualStops : public testing::TestWithParam<StopsRow>
{
};

// A manual run stops every five minutes, at 5.0 first, until "次"; never at its own end.
TEST_P(ManualStops, StopEveryFiveMinutesButNotAtTheirEnd)
{
    const StopsRow &row = GetParam();
    FakeForm1 f;
    StopPlayer user(f);
    user.play();
    f.button(row.button).click();
    EXPECT_EQ(user.stops, row.stops);
    EXPECT_FALSE(f.pump.exhausted());
}

INSTANTIATE_TEST_SUITE_P(Runs, ManualStops,
                         testing::Values(StopsRow{"P",
                                                  "Command4",
                                                  {" 5.0", " 10.0", " 15.0", " 20.0", " 25.0",
                                                   " 30.0", " 35.0"}},
                                         StopsRow{"PAndQ",
                                                  "Command5",
                                                  {" 5.0", " 10.0", " 15.0", " 20.0", " 25.0",
                                                   " 30.0", " 35.0", " 40.0", " 45.0", " 50.0"}}),
                         [](const auto &info) { return std::string(info.param.name); });

// At 5.0 the run waits with "次" enabled and the screen standing still, however long nobody
// presses it; "次" lets it go on to the next step.
TEST(ManualStops, TheFirstStopHoldsTheRunUntilNextIsPressed)
{
    FakeForm1 f;
    int pumpsAtStop = 0;
    std::vector<std::string> afterStop;
    f.pump.onPump = [&](int) {
        if (f.pump.waitsWithoutDeadline() && f.next().isEnabled()) {
            EXPECT_EQ(f.c().text1->text(), " 5.0");
            EXPECT_EQ(f.c().shape1[0]->top(), float(walk::kStartStep - 50));
            if (++pumpsAtStop == 50) {
                f.next().click();
            }
        } else if (pumpsAtStop > 0 && afterStop.size() < 2) {
            afterStop.push_back(f.c().text1->text());
        } else if (pumpsAtStop > 0) {
            f.button("end").click();
        }
    };
    f.button("Command4").click();
    EXPECT_EQ(pumpsAtStop, 50);
    EXPECT_EQ(afterStop, (std::vector<std::string>{" 5.1", " 5.2"}));
    EXPECT_TRUE(f.formWindow().isEnded());
}

} // namespace
