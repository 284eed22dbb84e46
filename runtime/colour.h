// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace runtime
{

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour &) const = default;
};

// Colours as the layout stores them: 0x00BBGGRR, blue in the high byte.
constexpr Colour fromBgr(std::uint32_t value)
{
    return {std::uint8_t(value & 0xFF), std::uint8_t((value >> 8) & 0xFF),
            std::uint8_t((value >> 16) & 0xFF)};
}

// The classic 16-colour palette, indices 0 to 15.
Colour qbColor(int index);

} // namespace runtime
