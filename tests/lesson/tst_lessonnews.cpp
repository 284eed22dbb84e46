// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fake/fakeform1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// What the lesson's Form1 tells a screen reader, on the fake runtime: a run's start, its stops,
// P's arrival and the end of the walk, a reset asked for, and a value box ticked; nothing of the
// steps between.

namespace
{

const std::vector<std::string> &told(FakeForm1 &f)
{
    return f.formWindow().announcements();
}

// Presses "次" at every stop of a manual run.
void pressNextAtEveryStop(FakeForm1 &f)
{
    f.pump.onPump = [&f](int) {
        if (f.pump.waitsWithoutDeadline() && f.next().isEnabled()) {
            f.next().click();
        }
    };
}

struct RunRow {
    const char *name;
    const char *button;
    std::size_t count;
    // Sentences by their place among all told; a negative place counts from the end.
    std::vector<std::pair<int, const char *>> sentences;
};

class RunNewsOfTheLesson : public testing::TestWithParam<RunRow>
{
};

TEST_P(RunNewsOfTheLesson, tellsTheStartTheStopsTheArrivalAndTheEnd)
{
    const RunRow &row = GetParam();
    FakeForm1 f;
    pressNextAtEveryStop(f);
    f.button(row.button).click();
    ASSERT_EQ(told(f).size(), row.count);
    for (const auto &[place, sentence] : row.sentences) {
        const int at = place < 0 ? int(row.count) + place : place;
        EXPECT_EQ(told(f)[std::size_t(at)], sentence) << "sentence " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , RunNewsOfTheLesson,
    testing::Values(
        RunRow{"automaticP",
               "Command1",
               2,
               {{0, "自動で、Ｐさんが出発しました。"},
                {1, "40.0分で、Ｐさんが3200メートル歩いて着きました。終わりです。"}}},
        RunRow{"automaticPAndQ",
               "Command2",
               3,
               {{0, "自動で、ＰさんとＱさんが出発しました。"},
                {1, "40.0分で、Ｐさんが3200メートル歩いて着きました。Ｑさんは2400メートル進みま"
                    "した。"},
                {2, "53.3分で、Ｑさんは3198メートル進みました。終わりです。"}}},
        // Seven stops, 5.0 to 35.0 minutes.
        RunRow{"manualP",
               "Command4",
               9,
               {{0, "手動で、Ｐさんが出発しました。5分ごとに止まります。"},
                {1, "5.0分で止まりました。Ｐさんは400メートル進みました。「次」で続きます。"},
                {7, "35.0分で止まりました。Ｐさんは2800メートル進みました。「次」で続きます。"},
                {8, "40.0分で、Ｐさんが3200メートル歩いて着きました。終わりです。"}}},
        // Ten stops, 5.0 to 50.0 minutes, with P's arrival just before the stop at 40.0.
        RunRow{"manualPAndQ",
               "Command5",
               13,
               {{0, "手動で、ＰさんとＱさんが出発しました。5分ごとに止まります。"},
                {1, "5.0分で止まりました。Ｐさんは400メートル、Ｑさんは300メートル進みました。"
                    "「次」で続きます。"},
                {8, "40.0分で、Ｐさんが3200メートル歩いて着きました。Ｑさんは2400メートル進みま"
                    "した。"},
                {9, "40.0分で止まりました。Ｐさんは3200メートル、Ｑさんは2400メートル進みました。"
                    "「次」で続きます。"},
                {11, "50.0分で止まりました。Ｐさんは着いています。Ｑさんは3000メートル進みました。"
                     "「次」で続きます。"},
                {-1, "53.3分で、Ｑさんは3198メートル進みました。終わりです。"}}}),
    [](const testing::TestParamInfo<RunRow> &info) { return std::string(info.param.name); });

TEST(LessonNews, AResetAskedForIsToldAndARunsOwnResetIsNot)
{
    FakeForm1 f;
    EXPECT_TRUE(told(f).empty()) << "the start-up's reset tells nothing";
    f.button("Command3").click();
    f.gamen().press(2, 100, 100);
    f.gamen().release(2, 100, 100);
    f.button("Command1").click();
    EXPECT_EQ(told(f), (std::vector<std::string>{
                           "初期画面に戻りました。", "初期画面に戻りました。",
                           "自動で、Ｐさんが出発しました。",
                           "40.0分で、Ｐさんが3200メートル歩いて着きました。終わりです。"}));
}

TEST(LessonNews, AResetDuringARunIsToldAndTheRunTellsNoEnd)
{
    FakeForm1 f;
    f.pump.onPump = [&f](int pump) {
        if (pump == 30) {
            f.button("Command3").click();
        }
    };
    f.button("Command2").click();
    EXPECT_EQ(told(f), (std::vector<std::string>{"自動で、ＰさんとＱさんが出発しました。",
                                                 "初期画面に戻りました。"}));
}

struct ValueRow {
    const char *name;
    int check;
    const char *run;      // the run played first, the box ticked at its first stop when manual
    const char *sentence; // nullptr: the box shows no value and nothing is told
};

class ValueBoxNews : public testing::TestWithParam<ValueRow>
{
};

TEST_P(ValueBoxNews, aTickedValueBoxTellsTheValueItShows)
{
    const ValueRow &row = GetParam();
    FakeForm1 f;
    bool ticked = false;
    f.pump.onPump = [&](int) {
        if (f.pump.waitsWithoutDeadline() && f.next().isEnabled()) {
            if (!ticked) {
                ticked = true;
                f.check(row.check).click();
            }
            f.next().click();
        }
    };
    if (row.run != nullptr) {
        f.button(row.run).click();
    }
    if (!ticked) {
        f.check(row.check).click();
    }
    const std::vector<std::string> &all = told(f);
    const auto found = std::find(all.begin(), all.end(), row.sentence ? row.sentence : "");
    if (row.sentence == nullptr) {
        EXPECT_EQ(all.size(), row.run == nullptr ? 0U : 2U) << "nothing beside the run's news";
    } else {
        EXPECT_NE(found, all.end()) << row.sentence;
    }
    // A cleared box tells nothing.
    const std::size_t before = all.size();
    f.check(row.check).click();
    EXPECT_EQ(all.size(), before);
}

INSTANTIATE_TEST_SUITE_P(
    , ValueBoxNews,
    testing::Values(ValueRow{"timeBeforeAnyRun", 4, nullptr, nullptr},
                    ValueRow{"gapBeforeAnyRun", 6, nullptr, nullptr},
                    ValueRow{"gapAfterARunOfPAlone", 6, "Command1", nullptr},
                    ValueRow{"timeAtAStop", 4, "Command5", "時間の値は5.0分です。"},
                    ValueRow{"gapAtAStop", 6, "Command5", "２人の差の値は100メートルです。"},
                    ValueRow{"timeAfterARunOfBoth", 4, "Command2", "時間の値は53.3分です。"},
                    ValueRow{"gapAfterARunOfBoth", 6, "Command2",
                             "２人の差の値は800メートルです。"}),
    [](const testing::TestParamInfo<ValueRow> &info) { return std::string(info.param.name); });

} // namespace
