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
#include "ui/optionbutton.h"
#include "ui/picturebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

// What it costs gamen to draw its picture again from its drawings after a full P-and-Q run with
// every overlay and a number of strokes: all of it, as on entering or leaving full screen, and
// the area of the last stroke, as on undo and redo; at design size, on a 1920 x 1080 projector
// and on the same at pixel ratio 2. Against a 60 Hz frame and against drawing the strokes live.

namespace
{

constexpr int kSegments = 20;
constexpr int kRepeats = 9;
constexpr double kFrameMs = 1000.0 / 60;

double medianMs(int repeats, const std::function<void()> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Strokes across the grid in the thin and thick pens and the erasers, the same in every run.
double drawStrokes(const QtControls &c, int strokes)
{
    ui::PictureBox &gamen = *c.gamen;
    std::minstd_rand random(14);
    std::uniform_real_distribution<float> x(70, 720);
    std::uniform_real_distribution<float> y(53, 505);
    std::uniform_real_distribution<float> step(-15, 15);
    QElapsedTimer timer;
    timer.start();
    for (int s = 0; s < strokes; ++s) {
        c.option1[std::size_t(s) % c.option1.size()]->click();
        float atX = x(random);
        float atY = y(random);
        gamen.onMouseDown(1, 0, atX, atY);
        for (int i = 0; i < kSegments; ++i) {
            atX += step(random);
            atY += step(random);
            gamen.onMouseMove(1, 0, atX, atY);
        }
        gamen.onMouseUp(1, 0, atX, atY);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

void measure(DesktopForm &form, int strokes)
{
    const QtControls &c = controlsOf(form);
    ui::PictureBox &gamen = *c.gamen;
    gamen.setDisplayScale(1);
    c.command[2]->click();
    const std::size_t runDrawings = gamen.drawingList().size();
    const double liveMs = drawStrokes(c, strokes);
    std::printf("\n%zu drawings: the grid and the run (%zu), %d strokes of %d segments, drawn live "
                "in %.2f ms\n",
                gamen.drawingList().size(), runDrawings, strokes, kSegments, liveMs);
    std::printf("%-24s %27s %27s\n", "", "all of it", "undo + redo, last stroke");

    const struct {
        const char *where;
        double scale;
    } scales[] = {
        {"design size", 1},
        {"1920 x 1080", 1080 / 687.0},
        {"1920 x 1080, ratio 2", 2 * 1080 / 687.0},
    };
    double designMs = 0;
    for (const auto &[where, scale] : scales) {
        const double allMs =
            medianMs(kRepeats, [&, scale = scale] { gamen.setDisplayScale(scale); });
        const double undoMs = medianMs(kRepeats, [&] {
            gamen.undoStroke();
            gamen.redoStroke();
        });
        designMs = designMs == 0 ? allMs : designMs;
        std::printf("%-24s %7.2f ms = %5.2f frames %7.2f ms = %5.2f frames   all: %4.2f x design,"
                    " %4.2f x live\n",
                    where, allMs, allMs / kFrameMs, undoMs, undoMs / kFrameMs, allMs / designMs,
                    allMs / liveMs);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const auto app = startBenchApplication(argc, argv);

    LiveForm live;
    DesktopForm &form = live.form;
    setAllOverlayBoxes(form, true);
    controlsOf(form).combo1->setEditText("0");
    std::printf("Drawing gamen's picture again, median of %d; a frame is %.1f ms\n", kRepeats,
                kFrameMs);
    for (int strokes : {30, 100, 300}) {
        measure(form, strokes);
    }
    return 0;
}
