// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagecontrol.h"

#include <cstdlib>

namespace web
{

// Copies the text and frees the original; null gives an empty string.
std::string takeText(char *text)
{
    std::string taken = text == nullptr ? std::string() : std::string(text);
    std::free(text);
    return taken;
}

} // namespace web
