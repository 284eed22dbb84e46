// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/walkmodel.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

// Positions and round trips here must match bit for bit, so doubles are compared with ==
// (EXPECT_EQ), never within a tolerance.

namespace
{

// One counter value and everything the model derives from it. The rows of StepTable sit where a
// format or a rule changes: zero, the tenths below one, whole minutes, two digits, and either side
// of 40.0.
struct StepRow {
    const char *name;
    // Counts down from 600, one step for each tenth of a minute, so 550 stands for (600 - 550) /
    // 10 = 5.0 minutes.
    int stepY;
    double minutes;
    // The number's plain text: no zero before the point and no ".0" on a whole number, with a
    // blank where a minus would stand.
    const char *text;
    // Has one decimal throughout. The tenths below one take a leading zero in place of the blank,
    // so 0.5 is "0.5" while 0.0 is " 0.0" and 1.0 is " 1.0".
    const char *label;
    // Falls by 0.75 for each step, which makes it fractional: at 67 it is 600 - 533 * 0.75 =
    // 200.25.
    double qTop;
    // Moves one unit right as the counter drops by one: 670 - 550 = 120.
    int graphX;
};

} // namespace

TEST(WalkModel, StepTable)
{
    const StepRow rows[] = {
        {"start", 600, 0.0, " 0", " 0.0", 600.0, 70},
        {"first tenth", 599, 0.1, " .1", "0.1", 599.25, 71},
        {"half minute", 595, 0.5, " .5", "0.5", 596.25, 75},
        {"last tenth below one", 591, 0.9, " .9", "0.9", 593.25, 79},
        {"one minute", 590, 1.0, " 1", " 1.0", 592.5, 80},
        {"just past one", 589, 1.1, " 1.1", " 1.1", 591.75, 81},
        {"five minutes", 550, 5.0, " 5", " 5.0", 562.5, 120},
        {"two digit whole", 500, 10.0, " 10", " 10.0", 525.0, 170},
        {"two digit fraction", 499, 10.1, " 10.1", " 10.1", 524.25, 171},
        {"forty", 200, 40.0, " 40", " 40.0", 300.0, 470},
        {"past forty", 199, 40.1, " 40.1", " 40.1", 299.25, 471},
        {"last step", 67, 53.3, " 53.3", " 53.3", 200.25, 603},
    };
    for (const StepRow &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(walk::minutes(row.stepY), row.minutes);
        EXPECT_EQ(walk::NumberToText(walk::minutes(row.stepY)), row.text);
        EXPECT_EQ(walk::minutesLabel(row.stepY), row.label);
        EXPECT_EQ(walk::qTop(row.stepY), row.qTop);
        EXPECT_EQ(walk::graphX(row.stepY), row.graphX);
    }
}

// P gains 8 metres a step and Q 6. P is held at 3200 from step 200 on, so at 199 P still reads
// 3200 while Q has gone on to 401 * 6 = 2406.
TEST(WalkModel, MetresWalked)
{
    const struct {
        const char *name;
        int stepY;
        int p;
        int q;
    } rows[] = {
        {"start", 600, 0, 0},
        {"first step", 599, 8, 6},
        {"five minutes", 550, 400, 300},
        {"P's arrival", 200, 3200, 2400},
        {"P stays at the end", 199, 3200, 2406},
        {"Q's last step", 67, 3200, 3198},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(walk::pMetres(row.stepY), row.p);
        EXPECT_EQ(walk::qMetres(row.stepY), row.q);
    }
}

TEST(WalkModel, LabelReadsBackAsMinutes)
{
    // Covers both ends of the longest walk, 0.0 to 53.3 minutes. The match is exact, so minutes
    // must give the double nearest to the decimal in the label; a sum of repeated 0.1 steps would
    // drift away from it.
    for (int s = 600; s >= 67; --s) {
        const std::string label = walk::minutesLabel(s);
        EXPECT_EQ(walk::TextToNumber(label), walk::minutes(s))
            << "step " << s << ", label \"" << label << '"';
    }
}

TEST(WalkModel, GraphY)
{
    EXPECT_EQ(walk::graphY(walk::qTop(67)), 104.25) << "marker at last step";
    EXPECT_EQ(walk::graphY(200.0), 104.0) << "whole marker top";
}

// Text carries at most 15 significant digits, and the choice between plain and exponent form
// follows the rounded value: 999999999999999.9 rounds up to sixteen digits and so becomes 1E+15.
// On the small side 1e-15 is still plain and 1e-16 is not.
TEST(WalkModel, NumberToText)
{
    const struct {
        const char *name;
        double value;
        const char *expected;
    } rows[] = {
        {"zero", 0.0, " 0"},
        {"negative zero", -0.0, " 0"},
        {"half", 0.5, " .5"},
        {"negative quarter", -0.25, "-.25"},
        {"negative whole", -7.0, "-7"},
        {"trailing integer zeros kept", 1200.0, " 1200"},
        {"binary noise rounded away", 0.1 + 0.2, " .3"},
        {"third to 15 digits", 1.0 / 3, " .333333333333333"},
        {"last digit rounds up", 2.0 / 3, " .666666666666667"},
        {"mixed to 15 digits", 100.0 / 3, " 33.3333333333333"},
        {"largest plain whole", 999999999999999.0, " 999999999999999"},
        {"rounding carries into exponent", 999999999999999.9, " 1E+15"},
        {"large", 1e20, " 1E+20"},
        {"negative large fraction", -1.5e20, "-1.5E+20"},
        {"three digit exponent", 1e300, " 1E+300"},
        {"small plain", 0.001, " .001"},
        {"smallest plain", 1e-15, " .000000000000001"},
        {"first small exponent", 1e-16, " 1E-16"},
        {"small with fraction", 1.5e-20, " 1.5E-20"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(walk::NumberToText(row.value), row.expected) << row.name;
    }
}

// Reads the longest number at the front, after blanks or tabs: one optional sign, digits, and one
// point. Whatever follows is ignored, so "1.2.3" gives 1.2, and text with no digit in that place
// gives 0.
TEST(WalkModel, TextToNumber)
{
    // Four hundred nines exceed the largest double, about 1.8e308, and must come out as infinity
    // with the sign kept; a fraction too small for a double comes out as 0.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char *name;
        std::string text;
        double expected;
    } rows[] = {
        {"label zero", "0.0", 0.0},
        {"letters", "abc", 0.0},
        {"empty", "", 0.0},
        {"only blanks", "   ", 0.0},
        {"lone minus", "-", 0.0},
        {"lone point", ".", 0.0},
        {"plus then letter", "+x", 0.0},
        {"sign then blank", "- 5", 0.0},
        {"double sign", "--5", 0.0},
        {"leading zero one", "01", 1.0},
        {"leading zero five", "05", 5.0},
        {"ten", "10", 10.0},
        {"twenty", "20", 20.0},
        {"forty", "40", 40.0},
        {"blank then trailing letters", " 12abc", 12.0},
        {"tab before number", "\t7", 7.0},
        {"explicit plus", "+3", 3.0},
        {"negative", "-5", -5.0},
        {"fraction", "2.5", 2.5},
        {"no digit before point", ".5", 0.5},
        {"negative no digit before point", "-.25", -0.25},
        {"no digit after point", "5.", 5.0},
        {"second point ends number", "1.2.3", 1.2},
        {"exponent not read", "1e10", 1.0},
        {"comma not a separator", "1,5", 1.0},
        {"full-width digits", "２０", 0.0},
        {"overlong digits", std::string(400, '9'), inf},
        {"negative overlong digits", "-" + std::string(400, '9'), -inf},
        {"underflowing fraction", "." + std::string(400, '0') + "1", 0.0},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(walk::TextToNumber(row.text), row.expected) << row.name;
    }
}

// The text is read by the same rules as TextToNumber, then rounded with halves going to the even
// neighbour, and held within the 32-bit range. The limit matters for infinity and 99999999999,
// since converting a double outside the integer's range is undefined in C++.
TEST(WalkModel, DelayFromText)
{
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    const struct {
        const char *name;
        std::string text;
        std::int32_t expected;
    } rows[] = {
        {"plain", "100", 100},
        {"no number", "fast", 0},
        {"below half", "2.4", 2},
        {"above half", "2.6", 3},
        {"half to even below", "2.5", 2},
        {"half to even above", "3.5", 4},
        {"half to zero", "0.5", 0},
        {"negative half to even above", "-2.5", -2},
        {"negative half to even below", "-3.5", -4},
        {"largest int", "2147483647", hi},
        {"half below largest int", "2147483646.5", 2147483646},
        {"smallest int", "-2147483648", lo},
        {"huge", "99999999999", hi},
        {"infinite", std::string(400, '9'), hi},
        {"huge negative", "-99999999999", lo},
        {"empty", "", 0},
        {"blanks only", "   ", 0},
        {"leading blanks", "  20", 20},
        {"full-width digits", "２０", 0},
        {"exponent not read", "1e10", 1},
        {"negative exponent not read", "-1e300", -1},
        {"comma ends the number", "2,5", 2},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(walk::delayFromText(row.text), row.expected) << row.name;
    }
}

// Rounding that relied on the current floating-point mode would change here: 2.5 would become 3
// under upward, and 2.6 would become 2 under downward or toward zero.
TEST(WalkModel, DelayIgnoresRoundingMode)
{
    const struct {
        const char *name;
        int mode;
    } modes[] = {{"to nearest", FE_TONEAREST},
                 {"upward", FE_UPWARD},
                 {"downward", FE_DOWNWARD},
                 {"toward zero", FE_TOWARDZERO}};
    const int saved = std::fegetround();
    for (const auto &m : modes) {
        SCOPED_TRACE(m.name);
        // A nonzero result means the mode was not changed, so leaving the test at this point needs
        // no restore.
        ASSERT_EQ(std::fesetround(m.mode), 0);
        const std::int32_t evenBelow = walk::delayFromText("2.5");
        const std::int32_t evenAbove = walk::delayFromText("3.5");
        const std::int32_t negative = walk::delayFromText("-2.5");
        const std::int32_t above = walk::delayFromText("2.6");
        // The mode belongs to the whole thread, so it is put back before the checks; the results
        // wait in locals until then.
        std::fesetround(saved);
        EXPECT_EQ(evenBelow, 2);
        EXPECT_EQ(evenAbove, 4);
        EXPECT_EQ(negative, -2);
        EXPECT_EQ(above, 3);
    }
}

// A pause falls on each multiple of five except the run's own end. Hence 40.0 pauses when the end
// is 53.3 but not when the end is 40.0. Zero counts as a multiple, although a manual run first
// stops at 5.0.
TEST(WalkModel, IsPausePoint)
{
    const struct {
        const char *name;
        double value;
        double endValue;
        bool expected;
    } rows[] = {
        {"start", 0.0, 40.0, true},
        {"multiple of five", 5.0, 40.0, true},
        {"end on multiple", 40.0, 40.0, false},
        {"multiple before fractional end", 40.0, 53.3, true},
        {"fractional end", 53.3, 53.3, false},
        {"not a multiple", 12.5, 40.0, false},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(walk::isPausePoint(row.value, row.endValue), row.expected) << row.name;
    }
}

TEST(WalkModel, NumbersIgnoreLocale)
{
    // A comma-decimal locale is the case that would break printf-style formatting.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char *found = nullptr;
    // Systems spell the same locale differently, so each name is tried until one is accepted. A
    // refused name returns null and leaves the current locale as it was.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        found = std::setlocale(LC_ALL, name);
        if (found) {
            break;
        }
    }
    if (!found) {
        // scripts/setup.sh generates one; under CI a case that did not run must not pass.
        const char *ci = std::getenv("CI");
        ASSERT_FALSE(ci != nullptr && std::string(ci) == "true")
            << "no comma-decimal locale installed";
        GTEST_SKIP() << "no comma-decimal locale installed";
    }

    // Both directions run under the comma locale, and the saved one is restored before any check.
    // The copy in a std::string is needed because later setlocale calls may overwrite the text the
    // first one returned.
    const std::string text = walk::NumberToText(-2.5);
    const double value = walk::TextToNumber("2.5");
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(text, "-2.5");
    EXPECT_EQ(value, 2.5);
}
