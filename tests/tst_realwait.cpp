#include "app/form1.h"
#include "ui/clock.h"
#include "ui/commandbutton.h"
#include "ui/eventpump.h"
#include "ui/form.h"
#include "ui/pacedwait.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QComboBox>

#include <QTimer>
#include <QtTest>

#include <ctime>

// The wait as shipped, on the real clock and the real event loop: it keeps the window live, lasts
// at least as long as asked, sleeps rather than spins meanwhile, and ends with the window.
class TestRealWait : public QObject
{
    Q_OBJECT

private slots:
    void waitHandlesEventsAndSleepsForTheWholeTime();
    void nonPositiveWaitReturnsAtOnceWithoutHandlingEvents_data();
    void nonPositiveWaitReturnsAtOnceWithoutHandlingEvents();
    void endingTheWindowDuringALongWaitReturnsAtOnce_data();
    void endingTheWindowDuringALongWaitReturnsAtOnce();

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

void TestRealWait::endingTheWindowDuringALongWaitReturnsAtOnce_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("byClosing");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("stepY");
    // The longest delay the speed box gives lasts 24.8 days; a pause lasts until "次".
    QTest::newRow("終了 in a huge delay") << "99999999999" << 1 << false << " 0.0" << 600;
    QTest::newRow("closing in a huge delay") << "99999999999" << 1 << true << " 0.0" << 600;
    QTest::newRow("終了 in a manual pause") << "0" << 4 << false << " 5.0" << 550;
    QTest::newRow("closing in a manual pause") << "0" << 4 << true << " 5.0" << 550;
}

void TestRealWait::endingTheWindowDuringALongWaitReturnsAtOnce()
{
    QFETCH(QString, speed);
    QFETCH(int, command);
    QFETCH(bool, byClosing);
    QFETCH(QString, label);
    QFETCH(int, stepY);
    Form1 form(clock_, pump_);
    form.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window()));
    const FormControls &c = form.controls();
    c.combo1->setEditText(speed);

    std::int64_t endedAt = 0;
    QTimer ending;
    ending.setSingleShot(true);
    connect(&ending, &QTimer::timeout, this, [&] {
        endedAt = clock_.nowNs();
        byClosing ? void(form.window().close()) : c.end->click();
    });
    ending.start(50);
    // A wait that missed the ending would go on for weeks: stop the whole test instead.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this,
            [] { qFatal("the run went on waiting after the window had ended"); });
    watchdog.start(10'000);

    c.command[std::size_t(command)]->click();
    const std::int64_t returnedAfter = clock_.nowNs() - endedAt;

    QVERIFY(endedAt > 0);
    QVERIFY(form.window().isEnded());
    // Generous for a loaded machine, and still far below any wait the run could have gone on with.
    QVERIFY2(returnedAfter < 500'000'000,
             qPrintable(QString("returned %1 ms after the ending").arg(returnedAfter / 1e6)));
    // The run stopped in the state it was ended in.
    QCOMPARE(c.text1->text(), label);
    QCOMPARE(c.shape1[0]->top(), float(stepY));
    QCOMPARE(form.state().stepY, stepY);
}

QTEST_MAIN(TestRealWait)
#include "tst_realwait.moc"
