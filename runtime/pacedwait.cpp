#include "pacedwait.h"

#include "runtime/clock.h"
#include "runtime/eventpump.h"

namespace runtime
{

void PacedWait::WaitMs(const std::function<std::int32_t()> &delayMs,
                       const std::function<bool()> &stop) const
{
    std::int32_t ms = delayMs();
    if (ms <= 0 || stop()) {
        return;
    }
    constexpr std::int64_t nsPerMs = 1'000'000;
    // The clock is monotonic and 64-bit in nanoseconds: it never wraps, so the difference of two
    // readings is always the time that passed.
    const std::int64_t start = clock_.nowNs();
    std::int64_t elapsed = 0;
    while (elapsed < std::int64_t(ms) * nsPerMs) {
        pump_.waitForEvents(std::int64_t(ms) * nsPerMs - elapsed);
        elapsed = clock_.nowNs() - start;
        if (stop()) {
            return;
        }
        ms = delayMs();
    }
}

} // namespace runtime
