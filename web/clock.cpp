// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock.h"

#include <emscripten.h>

namespace web
{

std::int64_t Clock::nowNs() const
{
    return std::int64_t(emscripten_get_now() * 1e6);
}

} // namespace web
