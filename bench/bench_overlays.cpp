/*
 * Times the form's automatic two-walker run with all overlay boxes ticked and with none, first at
 * speed 0 and then at speed 1. measure sets the speed and collects samples from runOnce, report
 * prints their medians, and main takes the difference between the two fast series as the cost of
 * the overlays. All series share one form, whose boxes and speed keep their last setting, so the
 * boxes must be set before each call of measure.
 */
#include "app/desktopform.h"
#include "bench/benchapplication.h"
#include "bench/overlayboxes.h"
#include "bench/paintmeter.h"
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
#include <algorithm>
#include <cstdio>
#include <vector>

// How long a full automatic P-and-Q run takes with every overlay ticked against none, on the real
// clock and event pump, and how much of it goes into painting.

namespace
{

// Used only as a divisor and in the printed text. The run does not read it, so the per-step
// figures hold only while it equals the run's real number of steps.
constexpr int kSteps = 535;
constexpr int kRepeats = 7;

struct Sample {
    double runMs = 0;   // the Click of Command2, waits and their pumping included
    double flushMs = 0; // one processEvents afterwards: whatever painting is still pending
    // Covers painting in the run and in the flush, so its share is taken of the two together.
    double paintMs = 0;
    PaintMeter::Widget gamen;
    PaintMeter::Widget form;
};

Sample runOnce(DesktopForm &form, PaintMeter &meter)
{
    const QtControls &c = controlsOf(form);
    // Repaints still pending from the last sample or from ticking boxes are worked off before the
    // meter is cleared, so they do not count here.
    QCoreApplication::processEvents();
    meter.clear();
    Sample s;
    QElapsedTimer timer;
    timer.start();
    // click() calls its handler directly and returns when the run is over, so the timer spans the
    // whole run.
    c.command[2]->click();
    s.runMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    QCoreApplication::processEvents();
    s.flushMs = double(timer.nsecsElapsed()) / 1e6;
    s.paintMs = double(meter.paintNs) / 1e6;
    s.gamen = meter.of(controlsOf(form).gamen);
    s.form = meter.of(&form.window());
    return s;
}

// Takes a copy because it sorts, and needs at least one value. Seven samples give the fourth
// smallest; an even number gives the upper of the two middle ones.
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
        paint.push_back(s.paintMs);
    }
    const Sample &last = samples.back();
    const double total = median(run) + median(flush);
    std::printf("%-34s run %8.2f ms (min %7.2f)  flush %6.2f ms  painting %7.2f ms = %4.1f%%\n",
                what, median(run), *std::min_element(run.begin(), run.end()), median(flush),
                median(paint), 100 * median(paint) / total);
    // The first paint is left out of the per-step figure, and a negative firstArea counts as 0. An
    // area of 635000 with a first paint of 100000 leaves 535000, or 1000 pixels a step. Areas come
    // from the last sample, not from a median.
    const std::int64_t restArea = last.gamen.area - std::max<std::int64_t>(0, last.gamen.firstArea);
    std::printf("%-34s gamen: %d paints, %lld px in all, first %lld px, %.0f px per step after it;"
                " form %lld px\n",
                "", last.gamen.paints, static_cast<long long>(last.gamen.area),
                static_cast<long long>(last.gamen.firstArea), double(restArea) / kSteps,
                static_cast<long long>(last.form.area));
    std::printf("%-34s painting time: gamen %.2f ms, form %.2f ms, other widgets %.2f ms\n", "",
                double(last.gamen.ns) / 1e6, double(last.form.ns) / 1e6,
                last.paintMs - double(last.gamen.ns + last.form.ns) / 1e6);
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

    LiveForm live;
    DesktopForm &form = live.form;
    // The window is shown and painted once before the meter exists, so its first appearance is not
    // measured.
    form.window().show();
    QCoreApplication::processEvents();
    PaintMeter meter(&form.window());

    std::printf("Automatic P-and-Q run, %d steps, median of %d (speed 1: of 3)\n", kSteps,
                kRepeats);
    setAllOverlayBoxes(form, true);
    const auto allFast = measure(form, meter, "0", kRepeats);
    setAllOverlayBoxes(form, false);
    const auto noneFast = measure(form, meter, "0", kRepeats);
    report("speed 0, all six boxes ticked", allFast);
    report("speed 0, no box ticked", noneFast);

    setAllOverlayBoxes(form, true);
    // A run at this speed waits for at least 535 ms, so each series takes three samples instead of
    // seven.
    const auto allPaced = measure(form, meter, "1", 3);
    setAllOverlayBoxes(form, false);
    const auto nonePaced = measure(form, meter, "1", 3);
    report("speed 1, all six boxes ticked", allPaced);
    report("speed 1, no box ticked", nonePaced);
    std::printf("%-34s (the waits alone take at least %d ms)\n", "", kSteps);

    // A difference of 53.5 ms, for example, is 53.5 * 1000 / 535 = 100 us a step.
    const double overlays = medianRunMs(allFast) - medianRunMs(noneFast);
    std::printf("overlay steps at speed 0: %.2f ms for %d steps (%.1f us a step)\n", overlays,
                kSteps, overlays * 1000 / kSteps);
    return 0;
}
