// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace ui
{

// The face every control and every printed text asks for; substitutes stand in where it is missing.
inline constexpr const char *kClassicFamily = "ＭＳ Ｐゴシック";

// Registers the proportional Japanese Gothic faces found on this system as substitutes.
void installFontSubstitutes();

// Pixel size for a point size at 96 dpi (12 pt = 16 px), so the layout does not follow the screen.
int pixelsForPoints(double points);

// Drawn without antialiasing, in the one face asked for, and from the face's character map without
// OpenType shaping: the program's texts are Japanese, digits and Latin letters, which need none,
// and shaping each new number was much of what a run spends on its text boxes.
QFont classicFont(double points, bool bold = false);

} // namespace ui
