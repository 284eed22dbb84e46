#include "eventpump.h"

#include <QCoreApplication>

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
    if (timeoutNs >= 0) {
        // Rounded up, so the wake-up never comes before the deadline.
        const std::int64_t ms = (timeoutNs + 999'999) / 1'000'000;
        wakeUp_.start(static_cast<int>(std::min<std::int64_t>(ms, 24LL * 3600 * 1000)));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wakeUp_.stop();
}

} // namespace ui
