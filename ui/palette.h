// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <cstdint>

namespace runtime
{
struct Colour;
} // namespace runtime

namespace ui
{

QColor toQColor(runtime::Colour colour);

// Colours as the layout stores them: 0x00BBGGRR, blue in the high byte.
QColor bgr(std::uint32_t value);

// The classic 16-colour palette, indices 0 to 15.
QColor qbColor(int index);

} // namespace ui
