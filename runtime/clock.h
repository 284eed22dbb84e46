// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace runtime
{

// A monotonic clock in nanoseconds; runs are paced by it, tests replace it with a virtual one.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowNs() const = 0;
};

class SteadyClock : public Clock
{
public:
    std::int64_t nowNs() const override;
};

} // namespace runtime
