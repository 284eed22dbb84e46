// SPDX-License-Identifier: GPL-3.0-or-later
#include "walkmodel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace walk
{

namespace
{

constexpr std::int64_t kMetresPerPixel = 8;

// 64-bit intermediates give the same whole-number results as int for every step value, and stay
// defined if a caller ever passes an extreme int.
std::int64_t stepsWalked(int stepY)
{
    return std::int64_t{kStartStep} - stepY;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    // Compare bytes explicitly: UTF-8 continuation bytes and full-width digits must not count.
    return c >= '0' && c <= '9';
}

// Digits of |x| rounded to 15 significant figures, without trailing zeros, plus the decimal
// exponent of the first digit. printf rounds exactly; only its decimal point follows the locale,
// and it is skipped here.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double magnitude)
{
    char buf[64];
    const int length = std::snprintf(buf, sizeof buf, "%.14e", magnitude);
    const std::string_view text(buf, static_cast<std::size_t>(length));
    const auto ePos = text.find('e');

    Decimal d;
    for (char c : text.substr(0, ePos)) {
        if (isDigit(c))
            d.digits += c;
    }
    d.exponent = std::atoi(buf + ePos + 1);

    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

} // namespace

double minutes(int stepY)
{
    return static_cast<double>(stepsWalked(stepY)) / 10.0;
}

std::string minutesLabel(int stepY)
{
    std::string t = NumberToText(minutes(stepY));
    // Below one minute the display shows a leading zero in place of the sign blank.
    if (t.find('.') == 1) {
        t.erase(0, t.size() - 2);
        t.insert(t.begin(), '0');
    }
    if (t.find('.') == std::string::npos)
        t += ".0";
    return t;
}

double qTop(int stepY)
{
    const std::int64_t scaled = stepsWalked(stepY) * 3;
    return kStartStep - static_cast<double>(scaled) / 4.0;
}

int graphX(int stepY)
{
    return static_cast<int>(stepsWalked(stepY) + kGraphOriginX);
}

int pMetres(int stepY)
{
    return int(kMetresPerPixel * stepsWalked(std::max(stepY, kPArrivalStep)));
}

int qMetres(int stepY)
{
    // Q's quarter pixels come to whole metres: 3/4 px is 6 m.
    return int(kMetresPerPixel * stepsWalked(stepY) * 3 / 4);
}

double graphY(double markerTop)
{
    return markerTop - kMarkerTopToGraphY;
}

double projectionY(double markerTop)
{
    return graphY(markerTop) - 1;
}

std::string NumberToText(double x)
{
    // "x < 0" keeps negative zero printing like zero.
    std::string out(1, x < 0 ? '-' : ' ');
    if (std::isnan(x))
        return out + "NaN";
    if (std::isinf(x))
        return out + "Inf";
    if (x == 0)
        return out + "0";

    const Decimal d = toDecimal(std::fabs(x));
    const int n = static_cast<int>(d.digits.size());

    if (d.exponent >= 15 || d.exponent < -15) {
        out += d.digits.front();
        if (n > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        // Only exponents of two digits or more come here, so none needs a leading zero.
        const int e = d.exponent;
        out += e < 0 ? "E-" : "E+";
        out += std::to_string(e < 0 ? -e : e);
        return out;
    }

    if (d.exponent < 0) {
        out += '.';
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
        return out;
    }

    const int intDigits = d.exponent + 1;
    if (n <= intDigits) {
        out += d.digits;
        out.append(static_cast<std::size_t>(intDigits - n), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(intDigits));
        out += '.';
        out += d.digits.substr(static_cast<std::size_t>(intDigits));
    }
    return out;
}

double TextToNumber(std::string_view t)
{
    std::size_t i = 0;
    while (i < t.size() && isBlank(t[i]))
        ++i;

    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }

    std::string whole;
    while (i < t.size() && isDigit(t[i]))
        whole += t[i++];
    std::string fraction;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i]))
            fraction += t[i++];
    }
    if (whole.empty() && fraction.empty())
        return 0;

    // Rebuilt without a decimal point, the one part of strtod that follows the locale. strtod
    // rounds exactly, to infinity above the largest double and to 0 below the smallest.
    const std::string normalized =
        (whole.empty() ? "0" : whole) + fraction + "e-" + std::to_string(fraction.size());
    const double value = std::strtod(normalized.c_str(), nullptr);
    return negative ? -value : value;
}

std::int32_t delayFromText(std::string_view t)
{
    const double v = TextToNumber(t);
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(v))
        return 0;
    // Clamp before converting: an out-of-range double to int conversion is undefined.
    if (v >= static_cast<double>(hi))
        return hi;
    if (v <= static_cast<double>(lo))
        return lo;

    // Half to even, done by hand so the result does not depend on the rounding mode; both the
    // floor and the subtraction are exact in this range.
    const double below = std::floor(v);
    const double rest = v - below;
    double rounded = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0))
        rounded = below + 1;
    return static_cast<std::int32_t>(rounded);
}

bool isPausePoint(double v, double endValue)
{
    return v / kPauseMinutes == std::floor(v / kPauseMinutes) && v != endValue;
}

} // namespace walk
