// SPDX-License-Identifier: GPL-3.0-or-later
#include "pacedwait.h"

#include "runtime/clock.h"
#include "runtime/eventpump.h"

#include <algorithm>

namespace runtime
{
namespace
{

constexpr std::int64_t nsOf(std::int32_t ms)
{
    return std::int64_t(ms) * 1'000'000;
}

} // namespace

PacedWait::PacedWait(Clock &clock, EventPump &pump) : clock_(clock), pump_(pump)
{
    restart();
}

void PacedWait::restart()
{
    dueNs_ = clock_.nowNs();
}

void PacedWait::WaitMs(const std::function<std::int32_t()> &delayMs,
                       const std::function<bool()> &stop)
{
    std::int32_t ms = delayMs();
    if (ms <= 0 || stop()) {
        return;
    }
    std::int64_t deadline = dueNs_ + nsOf(ms);
    if (clock_.nowNs() - deadline > nsOf(ms)) {
        restart();
        deadline = dueNs_ + nsOf(ms);
    }
    // A coarse timer's wake that comes a little early is on time: waiting again for the rest
    // would only wake late, or spin until the deadline.
    const std::int64_t earlyNs = pump_.timerGrainNs() / 2;
    do {
        pump_.waitForEvents(std::max<std::int64_t>(deadline - clock_.nowNs(), 0));
        if (stop()) {
            return;
        }
        ms = delayMs();
        deadline = dueNs_ + nsOf(std::max(ms, 0));
    } while (deadline - clock_.nowNs() > earlyNs);
    dueNs_ = deadline;
}

} // namespace runtime
