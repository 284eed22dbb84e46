#include "eventpump.h"

#include <QCoreApplication>

#include <sys/timerfd.h>
#include <unistd.h>

namespace ui
{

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
                         [this] { clearExpiry(); });
    }
    constexpr std::int64_t nsPerS = 1'000'000'000;
    itimerspec when{};
    // A zero value would stop the timer instead of firing it at once.
    const std::int64_t ns = std::max<std::int64_t>(timeoutNs, 1);
    when.it_value.tv_sec = ns / nsPerS;
    when.it_value.tv_nsec = ns % nsPerS;
    timerfd_settime(timerFd_, 0, &when, nullptr);
    armed_ = true;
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
    // A processor idle for long wakes up slowly: a long sleep ends a little early, and the last
    // stretch, slept afresh, ends on time.
    constexpr std::int64_t lastStretchNs = 1'000'000;
    arm(timeoutNs > 2 * lastStretchNs ? timeoutNs - lastStretchNs : timeoutNs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    disarm();
}

} // namespace ui
