// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktopform.h"
#include "runtime/clock.h"
#include "runtime/pacedwait.h"
#include "tests/support/formfixture.h"
#include "tests/support/qtcontrols.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/eventpump.h"
#include "ui/form.h"
#include "ui/shape.h"
#include "ui/textbox.h"

#include <QTimer>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <limits>

// The wait as shipped, on the real clock and the real event loop: it keeps the window live, lasts
// at least as long as asked and not much longer, sleeps rather than spins meanwhile, and ends with
// the window.
class TestRealWait : public QObject
{
    Q_OBJECT

private slots:
    void realWaitsKeepThePaceAndSleep_data();
    void realWaitsKeepThePaceAndSleep();
    void nonPositiveWaitReturnsAtOnceWithoutHandlingEvents_data();
    void nonPositiveWaitReturnsAtOnceWithoutHandlingEvents();
    void aPausePointHandlesEventsEvenWhenReleasedAtOnce();
    void endingTheWindowDuringALongWaitReturnsAtOnce_data();
    void endingTheWindowDuringALongWaitReturnsAtOnce();

private:
    runtime::SteadyClock clock_;
    ui::QtEventPump pump_;
};

namespace
{

enum class RealWait { OneDelay, StepsOfARun, ManualPause };

std::int64_t processorNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The wall time and the process's processor time between start() and stop().
class Stopwatch
{
public:
    explicit Stopwatch(const runtime::Clock &clock) : clock_(clock) {}
    void start()
    {
        wallStart_ = clock_.nowNs();
        cpuStart_ = processorNs();
    }
    void stop()
    {
        wall_ = clock_.nowNs() - wallStart_;
        cpu_ = processorNs() - cpuStart_;
    }
    bool stopped() const { return wall_ > 0; }
    std::int64_t wallNs() const { return wall_; }
    std::int64_t cpuNs() const { return cpu_; }

private:
    const runtime::Clock &clock_;
    std::int64_t wallStart_ = 0;
    std::int64_t cpuStart_ = 0;
    std::int64_t wall_ = 0;
    std::int64_t cpu_ = 0;
};

// The program on the real clock and event loop: times a P run at 10 ms from its click to its
// 101st step (the rest then runs without delay), or a manual P run's stop at 5.0 for a second,
// ended by 終了.
bool measureInARun(runtime::Clock &clock, runtime::EventPump &pump, RealWait kind, Stopwatch &watch)
{
    DesktopForm form(clock, pump);
    form.window().show();
    if (!QTest::qWaitForWindowExposed(&form.window())) {
        return false;
    }
    const QtControls &c = controlsOf(form);
    QTimer ending;
    ending.setSingleShot(true);
    ending.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ending, &QTimer::timeout, &form.window(), [&] {
        watch.stop();
        c.end->click();
    });
    QObject::connect(c.text1, &QLineEdit::textChanged, &form.window(), [&](const QString &label) {
        if (kind == RealWait::StepsOfARun && label == " 10.0") {
            watch.stop();
            c.combo1->setEditText("0");
        } else if (kind == RealWait::ManualPause && label == " 5.0") {
            // The step has no delay: the next event handled is the pause's.
            QTimer::singleShot(0, &form.window(), [&] {
                watch.start();
                ending.start(1000);
            });
        }
    });
    c.combo1->setEditText(kind == RealWait::StepsOfARun ? "10" : "0");
    // The run's schedule counts from its start, so its steps are timed from the click.
    if (kind == RealWait::StepsOfARun) {
        watch.start();
    }
    c.command[kind == RealWait::StepsOfARun ? 1 : 4]->click();
    return true;
}

} // namespace

Q_DECLARE_METATYPE(RealWait)

void TestRealWait::realWaitsKeepThePaceAndSleep_data()
{
    QTest::addColumn<RealWait>("kind");
    QTest::addColumn<int>("askedMs");
    QTest::addColumn<double>("mostPace"); // the time not spent computing over the time asked
    QTest::addColumn<double>("mostBusy"); // the process's processor time over the wall time
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    QTest::newRow("one delay of 40 ms") << RealWait::OneDelay << 40 << unbounded << 0.5;
    // What the run itself computes at each step counts as busy; the wait must not add to it.
    QTest::newRow("100 steps of a run at 10 ms") << RealWait::StepsOfARun << 1000 << 1.2 << 0.5;
    // Waiting for "次" a whole second, the program leaves the processor to others.
    QTest::newRow("a manual pause of a second")
        << RealWait::ManualPause << 1000 << unbounded << 0.05;
}

void TestRealWait::realWaitsKeepThePaceAndSleep()
{
    QFETCH(RealWait, kind);
    QFETCH(int, askedMs);
    QFETCH(double, mostPace);
    QFETCH(double, mostBusy);
    constexpr int attempts = 3;
    const std::int64_t askedNs = askedMs * 1'000'000LL;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        bool handled = false;
        QTimer posted;
        posted.setSingleShot(true);
        connect(&posted, &QTimer::timeout, this, [&] { handled = true; });
        posted.start(0);
        Stopwatch watch(clock_);
        if (kind == RealWait::OneDelay) {
            watch.start();
            runtime::PacedWait(clock_, pump_).WaitMs(askedMs, [] { return false; });
            watch.stop();
        } else {
            QVERIFY(measureInARun(clock_, pump_, kind, watch));
        }
        QVERIFY(handled);
        QVERIFY(watch.stopped());
        QVERIFY2(watch.wallNs() >= askedNs,
                 qPrintable(QString("returned after %1 ns").arg(watch.wallNs())));
        const double pace = double(watch.wallNs() - watch.cpuNs()) / double(askedNs);
        const double busy = double(watch.cpuNs()) / double(watch.wallNs());
        qInfo("attempt %d: asked %d ms, took %.3f ms (%.3fx), %.3f ms of it computing: "
              "%.3fx the time asked without, busy %.1f %%",
              attempt, askedMs, watch.wallNs() / 1e6, double(watch.wallNs()) / double(askedNs),
              watch.cpuNs() / 1e6, pace, busy * 100);
        if (pace <= mostPace && busy <= mostBusy) {
            return;
        }
    }
    const QString pace =
        std::isinf(mostPace) ? QString() : QString("%1x the time asked and ").arg(mostPace);
    QFAIL(qPrintable(QString("no attempt kept within %1%2 % busy").arg(pace).arg(mostBusy * 100)));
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
    runtime::PacedWait wait(clock_, pump_);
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

// At speed "0" no step waits; the first step is a pause point that the reset's flag releases at
// once, yet the window handles what is pending there, before the run walks on to its stop at 5.0.
void TestRealWait::aPausePointHandlesEventsEvenWhenReleasedAtOnce()
{
    DesktopForm form(clock_, pump_);
    form.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window()));
    const QtControls &c = controlsOf(form);
    c.combo1->setEditText("0");
    QString handledAt;
    QTimer::singleShot(0, &form.window(), [&] {
        handledAt = textOf(*c.text1);
        c.end->click();
    });
    c.command[4]->click();
    QCOMPARE(handledAt, QString(" 0.0"));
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
    DesktopForm form(clock_, pump_);
    form.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.window()));
    const QtControls &c = controlsOf(form);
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
    QCOMPARE(textOf(*c.text1), label);
    QCOMPARE(c.shape1[0]->top(), float(stepY));
    QCOMPARE(form.lesson().state().stepY, stepY);
}

QTEST_MAIN(TestRealWait)
#include "tst_realwait.moc"
