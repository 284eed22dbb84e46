// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/clock.h"

#include <cassert>

// A clock that moves only when told to, so runs are paced deterministically.
class VirtualClock : public runtime::Clock
{
public:
    std::int64_t nowNs() const override { return now_; }
    std::int64_t nowMs() const { return now_ / 1'000'000; }
    void advanceNs(std::int64_t ns)
    {
        assert(ns >= 0);
        now_ += ns;
    }

private:
    std::int64_t now_ = 1'000'000'000;
};
