// SPDX-License-Identifier: GPL-3.0-or-later
#include "halfwidth.h"

namespace runtime
{
namespace
{

// The half-width form of the full-width character at text[at], with how many bytes it takes;
// 0 for any other character.
std::pair<char, std::size_t> halfWidthAt(std::string_view text, std::size_t at)
{
    const std::string_view rest = text.substr(at);
    if (rest.size() < 3) {
        return {0, 0};
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(rest[i]); };
    if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) {
        return {' ', 3}; // U+3000
    }
    if (byte(0) != 0xEF || byte(1) != 0xBC) {
        return {0, 0};
    }
    // U+FF0D to U+FF19 are EF BC 8D to EF BC 99.
    if (byte(2) >= 0x90 && byte(2) <= 0x99) {
        return {char('0' + (byte(2) - 0x90)), 3};
    }
    if (byte(2) == 0x8E) {
        return {'.', 3};
    }
    if (byte(2) == 0x8D) {
        return {'-', 3};
    }
    return {0, 0};
}

} // namespace

std::string halfWidthNumbers(std::string_view utf8)
{
    std::string half;
    half.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto [c, size] = halfWidthAt(utf8, at);
        if (size == 0) {
            half += utf8[at++];
        } else {
            half += c;
            at += size;
        }
    }
    return half;
}

} // namespace runtime
