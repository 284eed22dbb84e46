#include "ui/clock.h"
#include "ui/eventpump.h"
#include "ui/pacedwait.h"

#include <QTimer>
#include <QtTest>

#include <ctime>

// The wait as shipped, once, on the real clock and the real event loop: it keeps the window live,
// lasts at least as long as asked, and sleeps rather than spins meanwhile.
class TestRealWait : public QObject
{
    Q_OBJECT

private slots:
    void waitHandlesEventsAndSleepsForTheWholeTime();
    void nonPositiveWaitReturnsAtOnceWithoutHandlingEvents_data();
    void nonPositiveWaitReturnsAtOnceWithoutHandlingEvents();

private:
    ui::SteadyClock clock_;
    ui::QtEventPump pump_;
};

namespace
{

std::int64_t cpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

} // namespace

void TestRealWait::waitHandlesEventsAndSleepsForTheWholeTime()
{
    const ui::PacedWait wait(clock_, pump_);
    bool handled = false;
    QTimer posted;
    posted.setSingleShot(true);
    connect(&posted, &QTimer::timeout, this, [&] { handled = true; });
    posted.start(0);

    constexpr std::int32_t waitMs = 40;
    const std::int64_t cpuStart = cpuNs();
    const std::int64_t start = clock_.nowNs();
    wait.WaitMs(waitMs, [] { return false; });
    const std::int64_t wall = clock_.nowNs() - start;
    const std::int64_t cpu = cpuNs() - cpuStart;

    QVERIFY(handled);
    QVERIFY2(wall >= waitMs * 1'000'000LL, qPrintable(QString("returned after %1 ns").arg(wall)));
    const double busy = double(cpu) / double(wall);
    qInfo("waited %.3f ms, process CPU %.3f ms: %.1f %% of the wait", wall / 1e6, cpu / 1e6,
          busy * 100);
    QVERIFY2(busy < 0.5, "the wait kept the processor busy");
}

void TestRealWait::nonPositiveWaitReturnsAtOnceWithoutHandlingEvents_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -5;
}

void TestRealWait::nonPositiveWaitReturnsAtOnceWithoutHandlingEvents()
{
    QFETCH(int, ms);
    const ui::PacedWait wait(clock_, pump_);
    bool handled = false;
    QTimer posted;
    posted.setSingleShot(true);
    connect(&posted, &QTimer::timeout, this, [&] { handled = true; });
    posted.start(0);

    const std::int64_t start = clock_.nowNs();
    wait.WaitMs(ms, [] { return false; });
    const std::int64_t wall = clock_.nowNs() - start;
    QVERIFY(!handled);
    // Generous, so that a loaded machine cannot fail it; not handling the event is the real proof.
    QVERIFY2(wall < 5'000'000, qPrintable(QString("returned after %1 ns").arg(wall)));
}

QTEST_MAIN(TestRealWait)
#include "tst_realwait.moc"
