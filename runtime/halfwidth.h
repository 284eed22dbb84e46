// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace runtime
{

// The text with the full-width forms of the characters a number is typed with (digits, point,
// minus, the ideographic space), as an input method gives them, made half-width; the rest as it
// is. Each rewritten character is one UTF-16 unit either way, so a cursor stays where it was.
std::string halfWidthNumbers(std::string_view utf8);

} // namespace runtime
