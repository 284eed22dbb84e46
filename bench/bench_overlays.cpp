#include "app/desktopform.h"
#include "bench/benchapplication.h"
#include "bench/overlayboxes.h"
#include "runtime/clock.h"
#include "tests/support/qtcontrols.h"
#include "ui/appearance.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/eventpump.h"
#include "ui/form.h"
#include "ui/picturebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <algorithm>
#include <cstdio>
#include <vector>

// How long a full automatic P-and-Q run takes with every overlay ticked against none, on the real
// clock and event pump, and how much of it goes into painting.

namespace
{

constexpr int kSteps = 535;
constexpr int kRepeats = 7;

// Times every paint event of the application and sums the repainted area of gamen and the form.
class PaintMeter : public QObject
{
public:
    PaintMeter(QWidget *gamen, QWidget *form) : gamen_(gamen), form_(form)
    {
        qApp->installEventFilter(this);
    }
    ~PaintMeter() override { qApp->removeEventFilter(this); }

    void clear() { totals_ = {}; }

    struct Totals {
        std::int64_t paintNs = 0;
        std::int64_t gamenNs = 0;
        std::int64_t formNs = 0;
        std::int64_t gamenArea = 0;
        std::int64_t formArea = 0;
        int gamenPaints = 0;
        std::int64_t firstGamenArea = -1;
    };
    const Totals &totals() const { return totals_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || inside_) {
            return false;
        }
        auto *paint = static_cast<QPaintEvent *>(event);
        std::int64_t area = 0;
        for (const QRect &r : paint->region()) {
            area += std::int64_t(r.width()) * r.height();
        }
        if (watched == gamen_) {
            totals_.gamenArea += area;
            ++totals_.gamenPaints;
            if (totals_.firstGamenArea < 0) {
                totals_.firstGamenArea = area;
            }
        } else if (watched == form_) {
            totals_.formArea += area;
        }
        // Delivered here, so that the time of the paint itself can be taken.
        QElapsedTimer timer;
        timer.start();
        inside_ = true;
        const bool handled = watched->event(event);
        inside_ = false;
        const std::int64_t ns = timer.nsecsElapsed();
        totals_.paintNs += ns;
        if (watched == gamen_) {
            totals_.gamenNs += ns;
        } else if (watched == form_) {
            totals_.formNs += ns;
        }
        return handled;
    }

private:
    QWidget *gamen_;
    QWidget *form_;
    Totals totals_;
    bool inside_ = false;
};

struct Sample {
    double runMs = 0;   // the Click of Command2, waits and their pumping included
    double flushMs = 0; // one processEvents afterwards: whatever painting is still pending
    PaintMeter::Totals paint;
};

Sample runOnce(DesktopForm &form, PaintMeter &meter)
{
    const QtControls &c = controlsOf(form);
    QCoreApplication::processEvents();
    meter.clear();
    Sample s;
    QElapsedTimer timer;
    timer.start();
    c.command[2]->click();
    s.runMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    QCoreApplication::processEvents();
    s.flushMs = double(timer.nsecsElapsed()) / 1e6;
    s.paint = meter.totals();
    return s;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double medianRunMs(const std::vector<Sample> &samples)
{
    std::vector<double> run;
    for (const Sample &s : samples) {
        run.push_back(s.runMs);
    }
    return median(run);
}

void report(const char *what, const std::vector<Sample> &samples)
{
    std::vector<double> run, flush, paint;
    for (const Sample &s : samples) {
        run.push_back(s.runMs);
        flush.push_back(s.flushMs);
        paint.push_back(double(s.paint.paintNs) / 1e6);
    }
    const Sample &last = samples.back();
    const double total = median(run) + median(flush);
    std::printf("%-34s run %8.2f ms (min %7.2f)  flush %6.2f ms  painting %7.2f ms = %4.1f%%\n",
                what, median(run), *std::min_element(run.begin(), run.end()), median(flush),
                median(paint), 100 * median(paint) / total);
    const std::int64_t restArea =
        last.paint.gamenArea - std::max<std::int64_t>(0, last.paint.firstGamenArea);
    std::printf("%-34s gamen: %d paints, %lld px in all, first %lld px, %.0f px per step after it;"
                " form %lld px\n",
                "", last.paint.gamenPaints, static_cast<long long>(last.paint.gamenArea),
                static_cast<long long>(last.paint.firstGamenArea), double(restArea) / kSteps,
                static_cast<long long>(last.paint.formArea));
    std::printf("%-34s painting time: gamen %.2f ms, form %.2f ms, other widgets %.2f ms\n", "",
                double(last.paint.gamenNs) / 1e6, double(last.paint.formNs) / 1e6,
                double(last.paint.paintNs - last.paint.gamenNs - last.paint.formNs) / 1e6);
}

std::vector<Sample> measure(DesktopForm &form, PaintMeter &meter, const char *speed, int repeats)
{
    controlsOf(form).combo1->setEditText(speed);
    std::vector<Sample> samples;
    for (int i = 0; i < repeats; ++i) {
        samples.push_back(runOnce(form, meter));
    }
    return samples;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto app = startBenchApplication(argc, argv);

    runtime::SteadyClock clock;
    ui::QtEventPump pump;
    DesktopForm form(clock, pump);
    form.window().show();
    QCoreApplication::processEvents();
    PaintMeter meter(controlsOf(form).gamen, &form.window());

    std::printf("Automatic P-and-Q run, %d steps, median of %d (speed 1: of 3)\n", kSteps,
                kRepeats);
    setAllOverlayBoxes(form, true);
    const auto allFast = measure(form, meter, "0", kRepeats);
    setAllOverlayBoxes(form, false);
    const auto noneFast = measure(form, meter, "0", kRepeats);
    report("speed 0, all six boxes ticked", allFast);
    report("speed 0, no box ticked", noneFast);

    setAllOverlayBoxes(form, true);
    const auto allPaced = measure(form, meter, "1", 3);
    setAllOverlayBoxes(form, false);
    const auto nonePaced = measure(form, meter, "1", 3);
    report("speed 1, all six boxes ticked", allPaced);
    report("speed 1, no box ticked", nonePaced);
    std::printf("%-34s (the waits alone take at least %d ms)\n", "", kSteps);

    const double overlays = medianRunMs(allFast) - medianRunMs(noneFast);
    std::printf("overlay steps at speed 0: %.2f ms for %d steps (%.1f us a step)\n", overlays,
                kSteps, overlays * 1000 / kSteps);
    return 0;
}
