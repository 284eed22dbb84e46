// SPDX-License-Identifier: GPL-3.0-or-later
#include "eventpump.h"

#include <QCoreApplication>

#include <algorithm>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace ui
{
namespace
{

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// A sleep longer than two of these may let the processor go into a deep idle state.
constexpr std::int64_t kLastStretchNs = 1'000'000;
// Woken this long after its expiry at most, a sleep counts as on time.
constexpr std::int64_t kOnTimeNs = 100'000;

} // namespace

// Qt's own timers count whole milliseconds and the event loop rounds its sleep up to the next
// one, so a wake-up would come up to a millisecond late. A timer file descriptor wakes the same
// event loop at the exact deadline, and events that arrive before it are handled at once.
QtEventPump::QtEventPump() : timerFd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC))
{
}

QtEventPump::~QtEventPump()
{
    expiry_.reset();
    if (timerFd_ >= 0) {
        close(timerFd_);
    }
}

void QtEventPump::doEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::arm(std::int64_t timeoutNs)
{
    if (!expiry_) {
        // Made at the first wait, when the application and its event loop exist.
        expiry_ = std::make_unique<QSocketNotifier>(timerFd_, QSocketNotifier::Read);
        QObject::connect(expiry_.get(), &QSocketNotifier::activated, expiry_.get(),
                         [this] { expired(); });
    }
    constexpr std::int64_t nsPerS = 1'000'000'000;
    itimerspec when{};
    // A zero value would stop the timer instead of firing it at once.
    const std::int64_t ns = std::max<std::int64_t>(timeoutNs, 1);
    when.it_value.tv_sec = ns / nsPerS;
    when.it_value.tv_nsec = ns % nsPerS;
    expiresAtNs_ = monotonicNs() + ns;
    timerfd_settime(timerFd_, 0, &when, nullptr);
    armed_ = true;
}

void QtEventPump::expired()
{
    if (armedLong_) {
        lateness_[next_] = monotonicNs() - expiresAtNs_;
        next_ = (next_ + 1) % lateness_.size();
    }
    clearExpiry();
}

bool QtEventPump::wakesOnTime() const
{
    // The median of the last few, none measured counting as on time.
    std::array<std::int64_t, 9> sorted = lateness_;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    return sorted[sorted.size() / 2] <= kOnTimeNs;
}

void QtEventPump::clearExpiry()
{
    // A one-shot timer that has expired is stopped already; reading clears its expiry.
    std::uint64_t expirations = 0;
    [[maybe_unused]] const ssize_t read = ::read(timerFd_, &expirations, sizeof expirations);
    armed_ = false;
}

void QtEventPump::disarm()
{
    if (!armed_) {
        return;
    }
    // Woken by another event: the timer is stopped, and an expiry that came meanwhile cleared, so
    // that it cannot end a later wait early.
    const itimerspec stopped{};
    timerfd_settime(timerFd_, 0, &stopped, nullptr);
    clearExpiry();
}

void QtEventPump::waitForEvents(std::int64_t timeoutNs)
{
    if (timeoutNs == kForever) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        return;
    }
    // Where the processor wakes from a long sleep on time, one wake-up at the deadline is enough.
    // Where it wakes up slowly, the long sleep ends a millisecond early, and the last stretch,
    // slept afresh, ends on time; how late each long sleep woke decides the next.
    armedLong_ = timeoutNs > 2 * kLastStretchNs;
    const bool split = armedLong_ && !wakesOnTime();
    arm(split ? timeoutNs - kLastStretchNs : timeoutNs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    disarm();
}

} // namespace ui
