#include "eventpump.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace ui
{

QtEventPump::QtEventPump()
{
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
}

void QtEventPump::doEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventPump::waitForEvents(std::int64_t timeoutNs)
{
    constexpr std::int64_t nsPerMs = 1'000'000;
    // A timer's interval is an int of milliseconds; longer waits simply wake up once a day.
    constexpr std::int64_t longestTimerMs = 24LL * 3600 * 1000;
    if (timeoutNs >= 0 && timeoutNs < nsPerMs) {
        // Qt's timers count whole milliseconds and round their waits up, so each wake-up after an
        // early event would overshoot by up to a millisecond. The last fraction is slept exactly;
        // events that arrive meanwhile are handled right after it.
        std::this_thread::sleep_for(std::chrono::nanoseconds(timeoutNs));
        doEvents();
        return;
    }
    if (timeoutNs >= 0) {
        // Rounded down: the caller waits again for the fraction that is left.
        const std::int64_t ms = timeoutNs / nsPerMs;
        wakeUp_.start(static_cast<int>(std::min(ms, longestTimerMs)));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wakeUp_.stop();
}

} // namespace ui
