// How closely an automatic P run keeps to the speed box, and what the waiting costs in processor
// time, for the shipped wait and for a busy reference wait, measured side by side in one run.

#include "app/form1.h"
#include "sim/walkmodel.h"
#include "ui/appearance.h"
#include "ui/clock.h"
#include "ui/commandbutton.h"
#include "ui/eventpump.h"
#include "ui/form.h"
#include "ui/pacedwait.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <cstdio>
#include <ctime>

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
class BusyPump : public ui::EventPump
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
    ui::SteadyClock clock_;
};

struct Figures {
    double pacing;
    double cpuShare;
};

// A whole run, or only its 401 waits without the steps between them, which separates what the
// waiting costs from what drawing the steps costs.
enum class Drive { Run, WaitsOnly };

Figures measure(ui::EventPump &pump, const char *speed, Drive drive = Drive::Run)
{
    ui::SteadyClock clock;
    Form1 form(clock, pump);
    form.window().show();
    if (!QTest::qWaitForWindowExposed(&form.window())) {
        std::fprintf(stderr, "the window was not exposed; the figures may flatter the wait\n");
    }
    form.controls().combo1->setEditText(speed);
    const std::int32_t ms = walk::delayFromText(speed);

    const std::int64_t cpuStart = cpuNs();
    const std::int64_t start = clock.nowNs();
    if (drive == Drive::Run) {
        form.controls().command[1]->click();
    } else {
        const ui::PacedWait wait(clock, pump);
        for (int i = 0; i < kSteps; ++i) {
            wait.WaitMs(ms, [&] { return form.isEnded(); });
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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ui::applyClassicAppearance();

    ui::QtEventPump sleeping;
    BusyPump busy;

    std::printf("automatic P run of %d steps, window shown\n"
                "pacing = wall time / (steps x delay); CPU = process CPU time / wall time, "
                "one core = 100 %%\n\n",
                kSteps);
    std::printf("%-26s %-5s %8s %-9s %10s %s\n", "wait", "speed", "pacing", "target", "CPU",
                "target");
    // One-time costs (fonts, glyph caches, first paints) are paid before anything is measured.
    measure(sleeping, "01");
    print("event loop (shipped)", "20", measure(sleeping, "20"), "<= 1.02", "<= 3 %");
    print("busy polling (reference)", "20", measure(busy, "20"), "", "about 100 %");
    print("event loop, waits only", "20", measure(sleeping, "20", Drive::WaitsOnly));
    print("event loop (shipped)", "05", measure(sleeping, "05"), "<= 1.10");
    print("busy polling (reference)", "05", measure(busy, "05"));
    print("event loop (shipped)", "01", measure(sleeping, "01"));
    print("busy polling (reference)", "01", measure(busy, "01"));
    return 0;
}
