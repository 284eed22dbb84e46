/*
 * Checks the arithmetic behind the walk without any window: the step counter's conversion to
 * minutes, labels and positions, and the conversions between numbers and text. Most tests are
 * tables, in which a _data slot supplies the rows and the slot of the same name fetches them by
 * column name. Positions and parsed numbers are compared with ==, so a result that is off by one
 * bit fails. The rounding mode and the locale belong to the thread or process, so the tests that
 * change them collect their results, restore the old setting and compare last, because a failing
 * comparison leaves the slot at once.
 */
#include "sim/walkmodel.h"

#include <QString>
#include <QTest>

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace
{

// Converts to QString so that a failed comparison prints both texts.
QString fromStd(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// QCOMPARE on doubles is fuzzy; positions and round trips here must match bit for bit.
#define COMPARE_EXACT(actual, expected)                                                            \
    QVERIFY2((actual) == (expected), qPrintable(QStringLiteral("%1 != %2")                         \
                                                    .arg(double(actual), 0, 'g', 17)               \
                                                    .arg(double(expected), 0, 'g', 17)))

class TestWalkModel : public QObject
{
    Q_OBJECT

private slots:
    void stepTable_data();
    void stepTable();
    void labelReadsBackAsMinutes();
    void graphY_data();
    void graphY();
    void numberToText_data();
    void numberToText();
    void textToNumber_data();
    void textToNumber();
    void delayFromText_data();
    void delayFromText();
    void delayIgnoresRoundingMode_data();
    void delayIgnoresRoundingMode();
    void isPausePoint_data();
    void isPausePoint();
    void numbersIgnoreLocale();
};

// Each row gives one counter value and everything derived from it. The rows follow minutes = (600
// - stepY) / 10, qTop = 600 - 0.75 * (600 - stepY) and graphX = 670 - stepY. For stepY 550 that is
// 5.0 minutes, 600 - 37.5 = 562.5 and 120.
void TestWalkModel::stepTable_data()
{
    QTest::addColumn<int>("stepY");
    QTest::addColumn<double>("minutes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("qTop");
    QTest::addColumn<int>("graphX");

    QTest::newRow("start") << 600 << 0.0 << " 0"
                           << " 0.0" << 600.0 << 70;
    // Text and label differ most below one minute: the text drops the zero but keeps the leading
    // blank, " .1", while the label keeps the zero and drops the blank, "0.1". At 0 and from 1
    // upward both start with a blank.
    QTest::newRow("first tenth") << 599 << 0.1 << " .1"
                                 << "0.1" << 599.25 << 71;
    QTest::newRow("half minute") << 595 << 0.5 << " .5"
                                 << "0.5" << 596.25 << 75;
    QTest::newRow("last tenth below one") << 591 << 0.9 << " .9"
                                          << "0.9" << 593.25 << 79;
    // A whole number has no decimals in the text, " 1", but the label keeps one, " 1.0".
    QTest::newRow("one minute") << 590 << 1.0 << " 1"
                                << " 1.0" << 592.5 << 80;
    QTest::newRow("just past one") << 589 << 1.1 << " 1.1"
                                   << " 1.1" << 591.75 << 81;
    QTest::newRow("five minutes") << 550 << 5.0 << " 5"
                                  << " 5.0" << 562.5 << 120;
    QTest::newRow("two digit whole") << 500 << 10.0 << " 10"
                                     << " 10.0" << 525.0 << 170;
    QTest::newRow("two digit fraction") << 499 << 10.1 << " 10.1"
                                        << " 10.1" << 524.25 << 171;
    QTest::newRow("forty") << 200 << 40.0 << " 40"
                           << " 40.0" << 300.0 << 470;
    QTest::newRow("past forty") << 199 << 40.1 << " 40.1"
                                << " 40.1" << 299.25 << 471;
    // 533 steps from the start: 600 - 0.75 * 533 = 200.25.
    QTest::newRow("last step") << 67 << 53.3 << " 53.3"
                               << " 53.3" << 200.25 << 603;
}

void TestWalkModel::stepTable()
{
    QFETCH(int, stepY);
    QFETCH(double, minutes);
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(double, qTop);
    QFETCH(int, graphX);

    // Exact equality demands the double nearest to the decimal value. Minutes summed up in steps
    // of 0.1 would fail, as ten such additions give slightly less than 1.
    COMPARE_EXACT(walk::minutes(stepY), minutes);
    QCOMPARE(fromStd(walk::NumberToText(walk::minutes(stepY))), text);
    QCOMPARE(fromStd(walk::minutesLabel(stepY)), label);
    COMPARE_EXACT(walk::qTop(stepY), qTop);
    QCOMPARE(walk::graphX(stepY), graphX);
}

// Goes through every counter value from 600 down to 67 and requires that the label, read back as a
// number, gives exactly the minutes it was made from. This covers both label forms, with and
// without the leading blank.
void TestWalkModel::labelReadsBackAsMinutes()
{
    for (int s = 600; s >= 67; --s) {
        const std::string label = walk::minutesLabel(s);
        QVERIFY2(walk::TextToNumber(label) == walk::minutes(s),
                 qPrintable(QStringLiteral("step %1, label \"%2\"").arg(s).arg(fromStd(label))));
    }
}

// The graph height is the marker top less 96, so 200.25 gives 104.25. The first row takes its
// input from qTop, which also checks that the quarter survives both functions.
void TestWalkModel::graphY_data()
{
    QTest::addColumn<double>("markerTop");
    QTest::addColumn<double>("expected");

    QTest::newRow("marker at last step") << walk::qTop(67) << 104.25;
    QTest::newRow("whole marker top") << 200.0 << 104.0;
}

void TestWalkModel::graphY()
{
    QFETCH(double, markerTop);
    QFETCH(double, expected);

    COMPARE_EXACT(walk::graphY(markerTop), expected);
}

// The rows fix the text format: a blank or a minus sign in front, no zero before the point, at
// most 15 significant digits, and an exponent for values too large or too small for plain digits.
void TestWalkModel::numberToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << " 0";
    // Negative zero compares equal to zero but carries a sign bit, which must not show as a minus.
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("half") << 0.5 << " .5";
    QTest::newRow("negative quarter") << -0.25 << "-.25";
    QTest::newRow("negative whole") << -7.0 << "-7";
    // Dropping trailing zeros may affect the fraction alone; otherwise 1200 would become 12.
    QTest::newRow("trailing integer zeros kept") << 1200.0 << " 1200";
    // The sum is stored as about 0.30000000000000004; at 15 digits the excess disappears.
    QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << " .3";
    QTest::newRow("third to 15 digits") << 1.0 / 3 << " .333333333333333";
    QTest::newRow("last digit rounds up") << 2.0 / 3 << " .666666666666667";
    QTest::newRow("mixed to 15 digits") << 100.0 / 3 << " 33.3333333333333";
    QTest::newRow("largest plain whole") << 999999999999999.0 << " 999999999999999";
    // The form is chosen after rounding: at 15 digits this value becomes 10 to the 15th, which has
    // 16 digits before the point and so needs the exponent.
    QTest::newRow("rounding carries into exponent") << 999999999999999.9 << " 1E+15";
    QTest::newRow("large") << 1e20 << " 1E+20";
    QTest::newRow("negative large fraction") << -1.5e20 << "-1.5E+20";
    QTest::newRow("three digit exponent") << 1e300 << " 1E+300";
    QTest::newRow("small plain") << 0.001 << " .001";
    // The plain form reaches down to 15 decimals; the next row, ten times smaller, switches to an
    // exponent.
    QTest::newRow("smallest plain") << 1e-15 << " .000000000000001";
    QTest::newRow("first small exponent") << 1e-16 << " 1E-16";
    QTest::newRow("small with fraction") << 1.5e-20 << " 1.5E-20";
}

void TestWalkModel::numberToText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(fromStd(walk::NumberToText(value)), expected);
}

// Reading takes the longest number at the front of the text and ignores the rest; with no number
// there the result is 0, not an error. Blanks and tabs may come before the sign but not after it,
// so "- 5" gives 0.
void TestWalkModel::textToNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("label zero") << "0.0" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("only blanks") << "   " << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("plus then letter") << "+x" << 0.0;
    QTest::newRow("sign then blank") << "- 5" << 0.0;
    QTest::newRow("double sign") << "--5" << 0.0;
    QTest::newRow("leading zero one") << "01" << 1.0;
    QTest::newRow("leading zero five") << "05" << 5.0;
    QTest::newRow("ten") << "10" << 10.0;
    QTest::newRow("twenty") << "20" << 20.0;
    QTest::newRow("forty") << "40" << 40.0;
    QTest::newRow("blank then trailing letters") << " 12abc" << 12.0;
    QTest::newRow("tab before number") << "\t7" << 7.0;
    QTest::newRow("explicit plus") << "+3" << 3.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("fraction") << "2.5" << 2.5;
    QTest::newRow("no digit before point") << ".5" << 0.5;
    QTest::newRow("negative no digit before point") << "-.25" << -0.25;
    QTest::newRow("no digit after point") << "5." << 5.0;
    QTest::newRow("second point ends number") << "1.2.3" << 1.2;
    // Reading stops at the letter, so large numbers written with an exponent, such as " 1E+15", do
    // not read back.
    QTest::newRow("exponent not read") << "1e10" << 1.0;
    QTest::newRow("comma not a separator") << "1,5" << 1.0;
    // These characters reach the function as UTF-8 bytes, none of which is an ASCII digit.
    QTest::newRow("full-width digits") << QStringLiteral("\uFF12\uFF10") << 0.0;
    // 400 nines exceed the largest double, about 1.8 times 10 to the 308th, and must give
    // infinity. A tiny fraction goes the other way and becomes 0.
    QTest::newRow("overlong digits") << QString(400, u'9') << inf;
    QTest::newRow("negative overlong digits") << "-" + QString(400, u'9') << -inf;
    QTest::newRow("underflowing fraction") << "." + QString(400, u'0') + "1" << 0.0;
}

void TestWalkModel::textToNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);

    // Since -0.0 == 0.0 holds, the rows that expect zero do not fix its sign.
    COMPARE_EXACT(walk::TextToNumber(text.toStdString()), expected);
}

// A delay is the number at the front of the text, rounded to a whole number with halves going to
// the even neighbour, then limited to the 32-bit range. So "2.5" gives 2 and "3.5" gives 4.
void TestWalkModel::delayFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::int32_t>("expected");

    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();

    QTest::newRow("plain") << "100" << 100;
    QTest::newRow("no number") << "fast" << 0;
    QTest::newRow("below half") << "2.4" << 2;
    QTest::newRow("above half") << "2.6" << 3;
    QTest::newRow("half to even below") << "2.5" << 2;
    QTest::newRow("half to even above") << "3.5" << 4;
    QTest::newRow("half to zero") << "0.5" << 0;
    QTest::newRow("negative half to even above") << "-2.5" << -2;
    QTest::newRow("negative half to even below") << "-3.5" << -4;
    QTest::newRow("largest int") << "2147483647" << hi;
    // Lies halfway between 2147483646 and 2147483647; the even one is the lower.
    QTest::newRow("half below largest int") << "2147483646.5" << 2147483646;
    QTest::newRow("smallest int") << "-2147483648" << lo;
    QTest::newRow("huge") << "99999999999" << hi;
    // The text reads as infinity, which has to be limited before any conversion, because
    // converting it to an integer is undefined in C++.
    QTest::newRow("infinite") << QString(400, u'9') << hi;
    QTest::newRow("huge negative") << "-99999999999" << lo;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blanks only") << "   " << 0;
    QTest::newRow("leading blanks") << "  20" << 20;
    QTest::newRow("full-width digits") << "２０" << 0;
    QTest::newRow("exponent not read") << "1e10" << 1;
    // Reading ends at the e, so this is -1 and not a value to be limited to the smallest integer.
    QTest::newRow("negative exponent not read") << "-1e300" << -1;
    QTest::newRow("comma ends the number") << "2,5" << 2;
}

void TestWalkModel::delayFromText()
{
    QFETCH(QString, text);
    QFETCH(std::int32_t, expected);

    QCOMPARE(walk::delayFromText(text.toStdString()), expected);
}

// The mode constants are plain integers whose values depend on the platform, hence the int column.
void TestWalkModel::delayIgnoresRoundingMode_data()
{
    QTest::addColumn<int>("mode");

    QTest::newRow("to nearest") << FE_TONEAREST;
    QTest::newRow("upward") << FE_UPWARD;
    QTest::newRow("downward") << FE_DOWNWARD;
    QTest::newRow("toward zero") << FE_TOWARDZERO;
}

// Sets each floating-point rounding mode in turn and expects the same delays. A function that
// followed the mode would give 3 for "2.5" when rounding upward and 2 for "2.6" when rounding
// downward.
void TestWalkModel::delayIgnoresRoundingMode()
{
    QFETCH(int, mode);

    const int saved = std::fegetround();
    // fesetround returns 0 on success, so a mode the platform refuses fails here instead of
    // testing the old mode again.
    QCOMPARE(std::fesetround(mode), 0);
    const std::int32_t evenBelow = walk::delayFromText("2.5");
    const std::int32_t evenAbove = walk::delayFromText("3.5");
    const std::int32_t negative = walk::delayFromText("-2.5");
    const std::int32_t above = walk::delayFromText("2.6");
    std::fesetround(saved);

    QCOMPARE(evenBelow, 2);
    QCOMPARE(evenAbove, 4);
    QCOMPARE(negative, -2);
    QCOMPARE(above, 3);
}

// A run pauses at multiples of five, including the start, but not at its end value. Thus 40 is no
// pause point when the run ends at 40, yet it is one when the run ends at 53.3.
void TestWalkModel::isPausePoint_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("endValue");
    QTest::addColumn<bool>("expected");

    QTest::newRow("start") << 0.0 << 40.0 << true;
    QTest::newRow("multiple of five") << 5.0 << 40.0 << true;
    QTest::newRow("end on multiple") << 40.0 << 40.0 << false;
    QTest::newRow("multiple before fractional end") << 40.0 << 53.3 << true;
    QTest::newRow("fractional end") << 53.3 << 53.3 << false;
    QTest::newRow("not a multiple") << 12.5 << 40.0 << false;
}

void TestWalkModel::isPausePoint()
{
    QFETCH(double, value);
    QFETCH(double, endValue);
    QFETCH(bool, expected);

    QCOMPARE(walk::isPausePoint(value, endValue), expected);
}

// Runs both conversions under a locale that writes a decimal comma. Code that obeyed it would
// write "-2,5" and stop reading "2.5" after the 2. The old locale name is copied into a string
// because a later setlocale call may overwrite the text it points to.
void TestWalkModel::numbersIgnoreLocale()
{
    // A comma-decimal locale is the case that would break printf-style formatting.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char *found = nullptr;
    // Systems spell the same locale differently. setlocale returns null and changes nothing when
    // it does not know a name, so the first name accepted is the one in force.
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        found = std::setlocale(LC_ALL, name);
        if (found)
            break;
    }
    if (!found) {
        // scripts/setup.sh generates one; under CI a case that did not run must not pass.
        if (qEnvironmentVariable("CI") == "true")
            QFAIL("no comma-decimal locale installed");
        QSKIP("no comma-decimal locale installed");
    }

    const std::string text = walk::NumberToText(-2.5);
    const double value = walk::TextToNumber("2.5");
    std::setlocale(LC_ALL, saved.c_str());

    QCOMPARE(fromStd(text), QStringLiteral("-2.5"));
    COMPARE_EXACT(value, 2.5);
}

// No application object is created, since these functions need neither an event loop nor a
// display.
QTEST_APPLESS_MAIN(TestWalkModel)

#include "tst_walkmodel.moc"
