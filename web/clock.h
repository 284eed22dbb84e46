// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/clock.h"

namespace web
{

// The page's clock: performance.now(), in nanoseconds.
class Clock : public runtime::Clock
{
public:
    std::int64_t nowNs() const override;
};

} // namespace web
