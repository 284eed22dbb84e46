#pragma once

// Pure arithmetic behind the walk: how the shared step counter maps to elapsed minutes, to the
// marker and graph positions, and how numbers travel to and from text boxes. No UI types here so
// every rule can be checked in isolation.

#include <cstdint>
#include <string>
#include <string_view>

namespace walk
{

// The step counter shared by the whole program; it counts down from 600.
using StepY = std::int16_t;

// The steps every run and toggle agrees on: the start line (also the markers' top there), P's
// arrival after 40 minutes, and Q's last step before passing the end, at 53.3 minutes.
inline constexpr int kStartStep = 600;
inline constexpr int kPArrivalStep = 200;
inline constexpr int kQLastStep = 67;

// Elapsed minutes for a step value, in tenths: (600 - s) / 10.
double minutes(int stepY);

// Minutes as shown beside the graph: always with one decimal, "0.x" below one minute.
std::string minutesLabel(int stepY);

// Top edge of the marker: 600 - (600 - s) * 3 / 4.
double qTop(int stepY);

// Horizontal graph position for a step value.
int graphX(int stepY);

// Vertical graph position for a marker top edge.
double graphY(double markerTop);

// Number as printed in the classroom display: leading blank or "-", 15 significant digits,
// no digit before the point below 1, exponent form only for very large or very small values.
// Independent of the current locale.
std::string NumberToText(double x);

// Value of the decimal number at the start of t after blanks; 0 when there is none.
// Independent of the current locale.
double TextToNumber(std::string_view t);

// Milliseconds typed into the speed box, rounded half to even and clamped to the int32 range.
std::int32_t delayFromText(std::string_view t);

// True when v is a whole multiple of 5 other than the final value, where the walk pauses.
bool isPausePoint(double v, double endValue);

} // namespace walk
