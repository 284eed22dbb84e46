// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/eventpump.h"

#include <QSocketNotifier>
#include <array>
#include <cstdint>
#include <memory>

namespace ui
{

// The window's event pump: Qt's event loop, woken at a wait's deadline by a kernel timer.
class QtEventPump : public runtime::EventPump
{
public:
    QtEventPump();
    ~QtEventPump() override;
    QtEventPump(const QtEventPump &) = delete;
    QtEventPump &operator=(const QtEventPump &) = delete;

    void doEvents() override;
    void waitForEvents(std::int64_t timeoutNs) override;

private:
    void arm(std::int64_t timeoutNs);
    void clearExpiry();
    void disarm();
    void expired();
    // Whether long sleeps have lately woken on time, so that one wake-up per wait is enough.
    bool wakesOnTime() const;

    // A kernel timer to the nanosecond: its expiry alone wakes the event loop at the deadline.
    int timerFd_ = -1;
    bool armed_ = false;
    bool armedLong_ = false;
    std::int64_t expiresAtNs_ = 0;
    std::unique_ptr<QSocketNotifier> expiry_;
    // How late the last long sleeps woke after their timer's expiry, in nanoseconds, in turn.
    std::array<std::int64_t, 9> lateness_{};
    std::size_t next_ = 0;
};

} // namespace ui
