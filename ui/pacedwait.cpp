#include "pacedwait.h"

#include "ui/clock.h"
#include "ui/eventpump.h"

namespace ui
{

void PacedWait::WaitMs(std::int32_t ms, const std::function<bool()> &stop) const
{
    if (ms <= 0 || stop()) {
        return;
    }
    constexpr std::int64_t nsPerMs = 1'000'000;
    // The clock is monotonic and 64-bit in nanoseconds: it never wraps, so the difference of two
    // readings is always the time that passed.
    const std::int64_t start = clock_.nowNs();
    const std::int64_t wait = std::int64_t(ms) * nsPerMs;
    std::int64_t elapsed = 0;
    do {
        pump_.waitForEvents(wait - elapsed);
        elapsed = clock_.nowNs() - start;
    } while (elapsed < wait && !stop());
}

} // namespace ui
