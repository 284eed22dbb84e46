#pragma once

#include <QTimer>
#include <cstdint>

namespace ui
{

// How a long handler hands control back to the window; tests replace it with a scripted pump.
class EventPump
{
public:
    static constexpr std::int64_t kForever = -1;

    virtual ~EventPump() = default;
    // Runs the handlers of all pending events, nested in the caller, and returns.
    virtual void doEvents() = 0;
    // Sleeps until an event arrives or timeoutNs has passed (kForever: no limit), then runs the
    // pending handlers like doEvents().
    virtual void waitForEvents(std::int64_t timeoutNs) = 0;
};

class QtEventPump : public EventPump
{
public:
    QtEventPump();
    void doEvents() override;
    void waitForEvents(std::int64_t timeoutNs) override;

private:
    QTimer wakeUp_; // its timeout alone wakes the event loop at the deadline
};

} // namespace ui
