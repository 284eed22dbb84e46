// How closely an automatic P run keeps to the speed box, and what the waiting costs in processor
// time, for the shipped wait and for a busy reference wait; and how late the wait wakes up after
// its deadline, against the system's own sleep of the same length; all side by side in one run.

#include "app/desktopform.h"
#include "bench/benchapplication.h"
#include "runtime/clock.h"
#include "runtime/pacedwait.h"
#include "sim/walkmodel.h"
#include "tests/support/qtcontrols.h"
#include "ui/appearance.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/eventpump.h"
#include "ui/form.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace
{

constexpr int kSteps = 401;

std::int64_t cpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The classic tick-count wait: poll the clock and pump events until the time is up, never sleeping.
class BusyPump : public runtime::EventPump
{
public:
    void doEvents() override { QCoreApplication::processEvents(); }
    void waitForEvents(std::int64_t timeoutNs) override
    {
        const std::int64_t start = clock_.nowNs();
        do {
            QCoreApplication::processEvents();
        } while (timeoutNs != kForever && clock_.nowNs() - start < timeoutNs);
    }

private:
    runtime::SteadyClock clock_;
};

struct Figures {
    double pacing;
    double cpuShare;
};

// A whole run, or only its 401 waits without the steps between them, which separates what the
// waiting costs from what drawing the steps costs.
enum class Drive { Run, WaitsOnly };

Figures measure(runtime::EventPump &pump, const char *speed, Drive drive = Drive::Run)
{
    runtime::SteadyClock clock;
    DesktopForm form(clock, pump);
    form.window().show();
    if (!QTest::qWaitForWindowExposed(&form.window())) {
        std::fprintf(stderr, "the window was not exposed; the figures may flatter the wait\n");
    }
    controlsOf(form).combo1->setEditText(speed);
    const std::int32_t ms = walk::delayFromText(speed);

    const std::int64_t cpuStart = cpuNs();
    const std::int64_t start = clock.nowNs();
    if (drive == Drive::Run) {
        controlsOf(form).command[1]->click();
    } else {
        runtime::PacedWait wait(clock, pump);
        for (int i = 0; i < kSteps; ++i) {
            wait.WaitMs(ms, [&] { return form.lesson().isEnded(); });
        }
    }
    const double wall = double(clock.nowNs() - start);
    const double cpu = double(cpuNs() - cpuStart);
    return {wall / (kSteps * ms * 1e6), cpu / wall};
}

void print(const char *wait, const char *speed, Figures f, const char *pacingTarget = "",
           const char *cpuTarget = "")
{
    std::printf("%-26s %-5s %8.4f %-9s %8.2f %% %s\n", wait, speed, f.pacing, pacingTarget,
                f.cpuShare * 100, cpuTarget);
}

struct Lateness {
    double medianMs;
    double p95Ms;
    double earliestMs; // negative: woke before its deadline
};

Lateness summarise(std::vector<double> late)
{
    std::sort(late.begin(), late.end());
    return {late[late.size() / 2], late[late.size() * 95 / 100], late.front()};
}

std::int64_t sleptNs(std::int32_t ms)
{
    runtime::SteadyClock clock;
    const std::int64_t start = clock.nowNs();
    const timespec length{ms / 1000, (ms % 1000) * 1'000'000L};
    clock_nanosleep(CLOCK_MONOTONIC, 0, &length, nullptr);
    return clock.nowNs() - start;
}

// The shipped wait on a shown, idle window, taken in turns with an uninterrupted system sleep.
void printLateness(std::int32_t ms, int samples)
{
    runtime::SteadyClock clock;
    ui::QtEventPump pump;
    DesktopForm form(clock, pump);
    form.window().show();
    if (!QTest::qWaitForWindowExposed(&form.window())) {
        std::fprintf(stderr, "the window was not exposed\n");
    }
    QCoreApplication::processEvents();
    runtime::PacedWait paced(clock, pump);
    std::vector<double> wait, sleep;
    for (int i = 0; i < samples; ++i) {
        // Each wait on its own, as long as asked from its start.
        paced.restart();
        const std::int64_t start = clock.nowNs();
        paced.WaitMs(ms, [&] { return form.lesson().isEnded(); });
        wait.push_back(double(clock.nowNs() - start - ms * 1'000'000LL) / 1e6);
        sleep.push_back(double(sleptNs(ms) - ms * 1'000'000LL) / 1e6);
    }
    const Lateness w = summarise(wait);
    const Lateness s = summarise(sleep);
    std::printf("%5d ms %5d  %8.4f %8.4f %9.4f   %8.4f %8.4f %9.4f   %6.2f %6.2f\n", ms, samples,
                w.medianMs, w.p95Ms, w.earliestMs, s.medianMs, s.p95Ms, s.earliestMs,
                w.medianMs / s.medianMs, w.p95Ms / s.p95Ms);
}

} // namespace

int main(int argc, char *argv[])
{
    const auto app = startBenchApplication(argc, argv);

    ui::QtEventPump sleeping;
    BusyPump busy;

    std::printf("wake-up lateness after the deadline, ms (goal for the wait: median <= 0.1, "
                "95th percentile <= 0.5, earliest >= 0)\n");
    std::printf("%8s %5s  %8s %8s %9s   %8s %8s %9s   %13s\n", "wait", "n", "median", "p95",
                "earliest", "sleep med", "p95", "earliest", "wait / sleep");
    printLateness(1, 400);
    printLateness(5, 200);
    printLateness(20, 100);
    std::printf("\n");

    std::printf("automatic P run of %d steps, window shown\n"
                "pacing = wall time / (steps x delay); CPU = process CPU time / wall time, "
                "one core = 100 %%\n\n",
                kSteps);
    std::printf("%-26s %-5s %8s %-9s %10s %s\n", "wait", "speed", "pacing", "target", "CPU",
                "target");
    // One-time costs (fonts, glyph caches, first paints) are paid before anything is measured.
    measure(sleeping, "01");
    print("event loop (shipped)", "20", measure(sleeping, "20"), "<= 1.005");
    print("busy polling (reference)", "20", measure(busy, "20"), "", "about 100 %");
    print("event loop, waits only", "20", measure(sleeping, "20", Drive::WaitsOnly));
    print("event loop (shipped)", "05", measure(sleeping, "05"), "<= 1.005");
    print("busy polling (reference)", "05", measure(busy, "05"));
    print("event loop (shipped)", "01", measure(sleeping, "01"), "<= 1.05");
    print("busy polling (reference)", "01", measure(busy, "01"));
    return 0;
}
