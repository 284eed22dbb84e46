// SPDX-License-Identifier: GPL-3.0-or-later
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
// The minutes those two end steps show, where a manual run does not pause.
inline constexpr double kPArrivalMinutes = 40;
inline constexpr double kQLastMinutes = 53.3;
// A manual run stops at every whole multiple of these minutes.
inline constexpr int kPauseMinutes = 5;

// The graph's origin (0 minutes) lies at x 70 of gamen, 10 px per minute to the right. A marker's
// top on the form maps to graph y 96 px higher; the projection lines run 1 px above the dots.
inline constexpr int kGraphOriginX = 70;
inline constexpr double kMarkerTopToGraphY = 96;

// Which walkers a run's step moves: P alone, both until P arrives, then Q alone.
enum class StepForm { OneWalker, TwoWalkerPhase1, TwoWalkerPhase2 };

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

// Height in gamen of the projection line from a marker with this top edge.
double projectionY(double markerTop);

// Metres walked when the counter stands at a step: 8 m per pixel of track, P 1 px and Q 3/4 px per
// step; P stays at the end (3200 m) once arrived, while the counter goes on with Q's time.
int pMetres(int stepY);
int qMetres(int stepY);

// Number as printed in the classroom display: leading blank or "-", 15 significant digits,
// no digit before the point below 1, exponent form only for very large or very small values.
// Independent of the current locale.
std::string NumberToText(double x);

// Value of the decimal number at the start of t after blanks; 0 when there is none.
// Independent of the current locale.
double TextToNumber(std::string_view t);

// Milliseconds typed into the speed box, rounded half to even and clamped to the int32 range.
std::int32_t delayFromText(std::string_view t);

// True when v is a whole multiple of kPauseMinutes other than the final value, where the walk
// pauses.
bool isPausePoint(double v, double endValue);

} // namespace walk
