// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/halfwidth.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The full-width forms of a typed number, as an input method gives them, made half-width: the one
// rule the desktop's speed box and the page's share.

namespace
{

struct Row {
    const char *name;
    const char *typed;
    const char *half;
};

const std::vector<Row> kRows = {
    {"Digits", "０１２３４５６７８９", "0123456789"},
    {"PointAndMinus", "－１．５", "-1.5"},
    {"IdeographicSpace", "　２０", " 20"},
    {"HalfWidthStays", "05 -1.5", "05 -1.5"},
    {"MixedWithHalfWidth", "0５", "05"},
    // Other full-width and multi-byte characters are left alone, also those that share the
    // first bytes of a rewritten one.
    {"OtherFullWidth", "Ａ＋／：", "Ａ＋／："},
    {"OtherThreeByteCharacters", "分、。", "分、。"},
    {"CutShortAtTheEnd", "1\xEF\xBC", "1\xEF\xBC"},
    {"Empty", "", ""},
};

class HalfWidth : public testing::TestWithParam<Row>
{
};

TEST_P(HalfWidth, RewritesTheFullWidthFormsOfANumberOnly)
{
    EXPECT_EQ(runtime::halfWidthNumbers(GetParam().typed), GetParam().half);
}

INSTANTIATE_TEST_SUITE_P(Numbers, HalfWidth, testing::ValuesIn(kRows),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
