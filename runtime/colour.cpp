// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour.h"

#include <array>

namespace runtime
{

// Looks up a packed colour and splits it into its three channels.
Colour qbColor(int index)
{
    // 0xRRGGBB
    static constexpr std::array<std::uint32_t, 16> colours = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    // The mask keeps any index inside the table: 16 wraps to 0, -1 to 15.
    const std::uint32_t rgb = colours[static_cast<std::size_t>(index & 15)];
    return {std::uint8_t(rgb >> 16), std::uint8_t((rgb >> 8) & 0xFF), std::uint8_t(rgb & 0xFF)};
}

} // namespace runtime
