// What one step of a full automatic P-and-Q run with every overlay ticked costs, in a private X
// server and offscreen side by side: processor time per step against the waits alone, against
// the least a step of any Qt Widgets window costs and against the system's own sleep; the time of
// a whole run at speed 0; and the area each step repaints against the area whose pixels changed.
//
// Then full screen against design size in X servers of 1920 x 1080 and 1280 x 800: the program's
// and the X server's processor time per step, the pace, a run at speed 01, the screen area
// repainted against the area changed, and the first frame of the switch to full screen.
//
//   bench_steps                       both platforms, each in a process of its own
//   bench_steps screens               full screen against design size only
//   bench_steps --child SPEED PARTS   one platform (QT_QPA_PLATFORM), PARTS from
//   cpu,alone,zero,area,copies,screen,switch,full

#include "privatexserver.h"
#include "ui/combobox.h"

#include "app/desktopform.h"
#include "bench/overlayboxes.h"
#include "bench/paintmeter.h"
#include "runtime/clock.h"
#include "runtime/pacedwait.h"
#include "tests/support/qtcontrols.h"
#include "ui/appearance.h"
#include "ui/commandbutton.h"
#include "ui/eventpump.h"
#include "ui/form.h"
#include "ui/imageitem.h"
#include "ui/lightweight.h"
#include "ui/linecontrol.h"
#include "ui/picturebox.h"
#include "ui/presentation.h"
#include "ui/shape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QMap>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QRegion>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int kSteps = 535;
constexpr int kOneWalkerSteps = 401;

std::int64_t cpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// How often the main thread has gone to sleep so far, for a wait or for anything else it waited
// on (a lock, the X connection).
std::int64_t mainThreadSleeps()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// The shipped event pump, counting how often the main thread went to sleep in a wait: a wait
// that finds events pending handles them without sleeping, and every sleep ends in a wake-up.
class CountingPump : public runtime::EventPump
{
public:
    void doEvents() override { pump_.doEvents(); }
    void waitForEvents(std::int64_t timeoutNs) override
    {
        const std::int64_t before = mainThreadSleeps();
        pump_.waitForEvents(timeoutNs);
        wakeUps += mainThreadSleeps() - before;
    }

    std::int64_t wakeUps = 0;

private:
    ui::QtEventPump pump_;
};

// The X server's processor time so far, when the parent has said which process it is.
std::int64_t xServerCpuNs()
{
    const QByteArray pid = qgetenv("HIREI_XSERVER_PID");
    QFile stat("/proc/" + pid + "/stat");
    if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // After the command in parentheses: the state, then utime and stime as the 12th and 13th.
    const QList<QByteArray> fields = stat.readAll().split(')').last().trimmed().split(' ');
    const std::int64_t ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
    return ticks * 1'000'000'000 / sysconf(_SC_CLK_TCK);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void showAndExpose(DesktopForm &form)
{
    form.window().show();
    if (!QTest::qWaitForWindowExposed(&form.window())) {
        std::fprintf(stderr, "the window was not exposed; the figures may flatter the steps\n");
    }
    QCoreApplication::processEvents();
}

void runAt(DesktopForm &form, const char *speed, int button = 2)
{
    controlsOf(form).combo1->setEditText(speed);
    controlsOf(form).command[std::size_t(button)]->click();
    QCoreApplication::processEvents();
}

// The least a step of a Qt Widgets window can cost: a plain window of the form's size that moves
// one small square per step.
class MovingSquare : public QWidget
{
public:
    void step()
    {
        update(square_);
        square_.moveLeft((square_.left() + 1) % 400);
        update(square_);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(square_, Qt::black);
    }

private:
    QRect square_{0, 0, 10, 10};
};

// The least a step of this window's kind could cost in Qt Widgets: a plain window of the form's
// size that paints what a step changes (two discs moved, three numbers, two dots of the graph
// kept in an image, four overlay lines) through update(rect), each drawn directly.
class StepFloor : public QWidget
{
public:
    StepFloor() : graph_(729, 577, QImage::Format_RGB32)
    {
        graph_.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void step()
    {
        const auto moved = [&](QRect &rect, QPoint by) {
            update(rect);
            rect.translate(by);
            update(rect);
        };
        ++count_;
        moved(discs_[0], {0, -1});
        moved(discs_[1], {0, count_ % 2 == 0 ? -1 : 0});
        for (QRect &line : lines_) {
            moved(line, {1, 0});
        }
        for (const QRect &number : numbers_) {
            update(number);
        }
        {
            QPainter painter(&graph_);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::black);
            for (int dot = 0; dot < 2; ++dot) {
                const QPoint at(40 + count_ % 600, 60 + dot * 200 + count_ % 300);
                painter.drawEllipse(at, 2, 2);
                update(QRect(at - QPoint(3, 3), QSize(7, 7)).translated(kGraph));
            }
        }
        moved(numbers_[1], {1, 0});
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (const QRect &rect : event->region()) {
            painter.setClipRect(rect);
            painter.fillRect(rect, QColor(192, 255, 192));
            painter.drawImage(rect.intersected(QRect(kGraph, graph_.size())), graph_,
                              rect.intersected(QRect(kGraph, graph_.size())).translated(-kGraph));
            painter.setPen(Qt::black);
            painter.setBrush(Qt::yellow);
            for (const QRect &disc : discs_) {
                painter.drawEllipse(disc);
            }
            painter.setPen(QPen(Qt::blue, 3));
            for (const QRect &line : lines_) {
                painter.drawLine(line.topLeft() + QPoint(0, 1), line.topRight() + QPoint(0, 1));
            }
            for (const QRect &number : numbers_) {
                painter.fillRect(number, Qt::white);
                painter.setPen(Qt::black);
                painter.drawText(number, Qt::AlignRight | Qt::AlignVCenter,
                                 QString::number(count_ / 10.0, 'f', 1));
            }
        }
    }

private:
    static constexpr QPoint kGraph{280, 96};
    QImage graph_;
    int count_ = 0;
    QRect discs_[2] = {{152, 600, 34, 34}, {208, 600, 34, 34}};
    QRect lines_[4] = {
        {136, 300, 120, 3}, {300, 400, 200, 3}, {300, 200, 150, 3}, {400, 500, 90, 3}};
    QRect numbers_[3] = {{352, 16, 81, 33}, {600, 300, 65, 28}, {700, 400, 49, 28}};
};

// Processor time of a whole run at the given speed, and of as many waits without the steps: the
// two-walker run with every overlay, or P alone with none.
void measureCpu(const char *speed, bool pAlone)
{
    runtime::SteadyClock clock;
    CountingPump pump;
    DesktopForm form(clock, pump);
    showAndExpose(form);
    if (!pAlone) {
        setAllOverlayBoxes(form, true);
    }
    const int button = pAlone ? 1 : 2;
    const int steps = pAlone ? kOneWalkerSteps : kSteps;
    // Glyph caches, first paints and the like are paid before anything is measured.
    runAt(form, "1", button);

    std::int64_t cpu = cpuNs();
    std::int64_t wall = clock.nowNs();
    const std::int64_t xBefore = xServerCpuNs();
    const std::int64_t sleeps = mainThreadSleeps();
    const std::int64_t wakeUps = pump.wakeUps;
    runAt(form, speed, button);
    const double runSleeps = double(mainThreadSleeps() - sleeps);
    const double runWakeUps = double(pump.wakeUps - wakeUps);
    const double runCpu = double(cpuNs() - cpu);
    const double runX = double(xServerCpuNs() - xBefore);
    const double runWall = double(clock.nowNs() - wall);

    const std::int32_t ms = std::atoi(speed);
    cpu = cpuNs();
    runtime::PacedWait wait(clock, pump);
    for (int i = 0; i < steps; ++i) {
        wait.WaitMs(ms, [&] { return form.lesson().isEnded(); });
    }
    const double waitsCpu = double(cpuNs() - cpu);
    const char *prefix = pAlone ? "p_" : "";
    std::printf("%scpu_run_ms=%.4f\n%scpu_waits_ms=%.4f\n%swall_run_ms=%.4f\n", prefix,
                runCpu / 1e6 / steps, prefix, waitsCpu / 1e6 / steps, prefix,
                runWall / 1e6 / steps);
    if (pAlone) {
        return;
    }
    std::printf("x_run_ms=%.4f\nsleeps_run=%.3f\nwakeups_run=%.3f\n", runX / 1e6 / steps,
                runSleeps / steps, runWakeUps / steps);
    // A plain window of the form's size doing nothing but its step per wait, with the same wait:
    // what the program's step is measured against. Prints its CPU and the X server's per step.
    const auto reference = [&](QWidget &window, const auto &step, const char *name) {
        window.resize(form.window().size());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::fprintf(stderr, "the %s's window was not exposed\n", name);
        }
        QCoreApplication::processEvents();
        const std::int64_t windowCpu = cpuNs();
        const std::int64_t x = xServerCpuNs();
        wait.restart();
        for (int i = 0; i < steps; ++i) {
            step();
            wait.WaitMs(ms, [] { return false; });
        }
        std::printf("cpu_%s_ms=%.4f\nx_%s_ms=%.4f\n", name,
                    double(cpuNs() - windowCpu) / 1e6 / steps, name,
                    double(xServerCpuNs() - x) / 1e6 / steps);
        window.hide();
    };
    MovingSquare square;
    reference(
        square, [&] { square.step(); }, "square");
    StepFloor floor;
    reference(
        floor, [&] { floor.step(); }, "floor");
    // The floor under any wait: the system's own sleep of the same length, once and split in two
    // as the shipped wait sleeps (all but the last millisecond, then that millisecond).
    for (const bool split : {false, true}) {
        cpu = cpuNs();
        for (int i = 0; i < steps; ++i) {
            const std::int64_t first = split ? std::int64_t(ms - 1) * 1'000'000 : ms * 1'000'000LL;
            const timespec whole{0, long(first)};
            clock_nanosleep(CLOCK_MONOTONIC, 0, &whole, nullptr);
            if (split) {
                const timespec last{0, 1'000'000};
                clock_nanosleep(CLOCK_MONOTONIC, 0, &last, nullptr);
            }
        }
        std::printf("%s=%.4f\n", split ? "cpu_sleeps_split_ms" : "cpu_sleeps_ms",
                    double(cpuNs() - cpu) / 1e6 / steps);
    }
}

// A whole run at speed 0 (no waits, so no painting until the run returns) and the paint after it,
// with every overlay and, in turns with it, with none.
void measureSpeedZero()
{
    runtime::SteadyClock clock;
    ui::QtEventPump pump;
    DesktopForm form(clock, pump);
    showAndExpose(form);
    controlsOf(form).combo1->setEditText("0");
    std::vector<double> every, none;
    for (int i = 0; i < 15; ++i) {
        for (const bool ticked : {true, false}) {
            setAllOverlayBoxes(form, ticked);
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            controlsOf(form).command[2]->click();
            QCoreApplication::processEvents();
            (ticked ? every : none).push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("zero_run_ms=%.3f\nzero_run_min_ms=%.3f\nzero_none_ms=%.3f\n", median(every),
                *std::min_element(every.begin(), every.end()), median(none));
}

std::int64_t areaOf(const QRegion &region)
{
    std::int64_t area = 0;
    for (const QRect &r : region) {
        area += std::int64_t(r.width()) * r.height();
    }
    return area;
}

struct Change {
    std::int64_t pixels = 0;
    std::int64_t rectangles = 0; // per 16 x 16 tile, the bounding box of its changed pixels
};

Change changeBetween(const QImage &before, const QImage &after)
{
    constexpr int kTile = 16;
    const int w = after.width();
    const int tw = (w + kTile - 1) / kTile;
    std::vector<QRect> tiles(std::size_t(tw * ((after.height() + kTile - 1) / kTile)));
    Change change;
    for (int y = 0; y < after.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (a[x] != b[x]) {
                ++change.pixels;
                tiles[std::size_t((y / kTile) * tw + x / kTile)] |= QRect(x, y, 1, 1);
            }
        }
    }
    for (const QRect &tile : tiles) {
        change.rectangles += std::int64_t(tile.width()) * tile.height();
    }
    return change;
}

// A clock moved only by the pump below, so that every step waits exactly once.
class StepClock : public runtime::Clock
{
public:
    std::int64_t nowNs() const override { return now_; }
    void advance(std::int64_t ns) { now_ += ns; }

private:
    std::int64_t now_ = 0;
};

// At each step's wait: lets the window repaint, then compares the window with the last step's.
class FramePump : public runtime::EventPump
{
public:
    FramePump(StepClock &clock) : clock_(clock) {}

    void start(QWidget *window, PaintMeter *meter)
    {
        window_ = window;
        meter_ = meter;
        last_ = grab();
        meter_->clear();
    }

    void doEvents() override { QCoreApplication::processEvents(); }
    void waitForEvents(std::int64_t timeoutNs) override
    {
        QCoreApplication::processEvents();
        if (window_ != nullptr) {
            QImage now = grab();
            const Change change = changeBetween(last_, now);
            painted.push_back(double(areaOf(meter_->painted)));
            paintedSum.push_back(double(meter_->paintedSum));
            changedPixels.push_back(double(change.pixels));
            changedRects.push_back(double(change.rectangles));
            meter_->clear();
            last_ = std::move(now);
        }
        clock_.advance(timeoutNs == kForever ? 1'000'000 : timeoutNs);
    }

    std::vector<double> painted, paintedSum, changedPixels, changedRects;

private:
    QImage grab()
    {
        meter_->paused = true;
        QImage image = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        meter_->paused = false;
        return image;
    }

    StepClock &clock_;
    QWidget *window_ = nullptr;
    PaintMeter *meter_ = nullptr;
    QImage last_;
};

double mean(const std::vector<double> &values, std::size_t from)
{
    double sum = 0;
    for (std::size_t i = from; i < values.size(); ++i) {
        sum += values[i];
    }
    return sum / double(values.size() - from);
}

// The same for the plain window that paints a step's changes through update(rect): how much more
// than the changed pixels rectangles repaint at best.
void measureFloorArea()
{
    StepFloor floor;
    floor.resize(1024, 687);
    floor.show();
    if (!QTest::qWaitForWindowExposed(&floor)) {
        std::fprintf(stderr, "the floor's window was not exposed\n");
    }
    QCoreApplication::processEvents();
    PaintMeter meter(&floor);
    const auto grab = [&] {
        meter.paused = true;
        QImage image = floor.grab().toImage().convertToFormat(QImage::Format_RGB32);
        meter.paused = false;
        return image;
    };
    QImage last = grab();
    std::vector<double> painted, changed;
    for (int i = 0; i < 200; ++i) {
        meter.clear();
        floor.step();
        QCoreApplication::processEvents();
        QImage now = grab();
        painted.push_back(double(areaOf(meter.painted)));
        changed.push_back(double(changeBetween(last, now).pixels));
        last = std::move(now);
    }
    std::printf("floor_painted=%.0f\nfloor_changed_px=%.0f\n", mean(painted, 0), mean(changed, 0));
}

// What a copy of a kept drawing saves: each control painted where its units fall on whole pixels,
// so that it is copied, and shifted by half a pixel, so that it is drawn again.
void measureCopies()
{
    runtime::SteadyClock clock;
    ui::QtEventPump pump;
    DesktopForm form(clock, pump);
    showAndExpose(form);
    QImage image(form.window().size() + QSize(1, 1), QImage::Format_RGB32);
    const auto microseconds = [&](const ui::Lightweight &item, qreal shift) {
        QPainter painter(&image);
        painter.translate(shift, shift);
        const QRect exposed = item.bounds().toAlignedRect();
        constexpr int kTimes = 2000;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kTimes; ++i) {
            item.paint(painter, exposed);
        }
        return double(timer.nsecsElapsed()) / 1e3 / kTimes;
    };
    const QtControls &c = controlsOf(form);
    const std::pair<const char *, const ui::Lightweight *> items[] = {
        {"disc", c.shape1[0]},
        {"line", c.line3[0]},
        {"image", &runtime::get<ui::ImageItem>(form.qtWindow(), "Image1")}};
    for (const auto &[name, item] : items) {
        microseconds(*item, 0); // kept
        std::printf("copied_%s_us=%.3f\ndrawn_%s_us=%.3f\n", name, microseconds(*item, 0), name,
                    microseconds(*item, 0.5));
    }
}

QGraphicsView &enterFullScreen(DesktopForm &form)
{
    ui::Presentation &presentation = form.window().presentation();
    presentation.enter();
    if (!QTest::qWaitForWindowExposed(presentation.view())) {
        std::fprintf(stderr, "the full-screen view was not exposed\n");
    }
    QCoreApplication::processEvents();
    return *presentation.view();
}

// The two-walker run with every overlay at speed 20: the program's and the X server's time per
// step and the pace; then the whole run at speed 01. At design size or in full screen.
void measureScreenSteps(bool fullScreen)
{
    runtime::SteadyClock clock;
    CountingPump pump;
    DesktopForm form(clock, pump);
    showAndExpose(form);
    setAllOverlayBoxes(form, true);
    if (fullScreen) {
        enterFullScreen(form);
    }
    runAt(form, "1");
    const char *prefix = fullScreen ? "full_" : "design_";
    const std::int64_t cpu = cpuNs();
    const std::int64_t x = xServerCpuNs();
    const std::int64_t wall = clock.nowNs();
    const std::int64_t sleeps = mainThreadSleeps();
    const std::int64_t wakeUps = pump.wakeUps;
    runAt(form, "20");
    std::printf("%scpu_ms=%.4f\n%sx_ms=%.4f\n%space=%.4f\n%ssleeps=%.3f\n%swakeups=%.3f\n", prefix,
                double(cpuNs() - cpu) / 1e6 / kSteps, prefix,
                double(xServerCpuNs() - x) / 1e6 / kSteps, prefix,
                double(clock.nowNs() - wall) / 1e6 / kSteps / 20, prefix,
                double(mainThreadSleeps() - sleeps) / kSteps, prefix,
                double(pump.wakeUps - wakeUps) / kSteps);
    const std::int64_t start = clock.nowNs();
    runAt(form, "1");
    std::printf("%srun01_s=%.4f\n", prefix, double(clock.nowNs() - start) / 1e9);
}

// What a step repaints against the pixels that changed, at design size ("area_") or, enlarged, in
// the full-screen view's screen pixels ("full_").
void measureArea(bool fullScreen)
{
    StepClock clock;
    FramePump pump(clock);
    DesktopForm form(clock, pump);
    showAndExpose(form);
    setAllOverlayBoxes(form, true);
    controlsOf(form).combo1->setEditText("1");
    QWidget &shown = fullScreen ? enterFullScreen(form) : static_cast<QWidget &>(form.window());
    PaintMeter meter(&shown);
    pump.start(&shown, &meter);
    controlsOf(form).command[2]->click();
    // The first step also shows the reset, which redraws the whole graph.
    const char *prefix = fullScreen ? "full" : "area";
    std::printf("%s_steps=%zu\n%s_painted=%.0f\n%s_painted_sum=%.0f\n%s_changed_px=%.0f\n"
                "%s_changed_rects=%.0f\n",
                prefix, pump.painted.size(), prefix, mean(pump.painted, 1), prefix,
                mean(pump.paintedSum, 1), prefix, mean(pump.changedPixels, 1), prefix,
                mean(pump.changedRects, 1));
}

// The switch to full screen after a full run with every overlay and 100 strokes: from the key
// to the end of the view's first paint, the first time and again later.
void measureSwitch()
{
    runtime::SteadyClock clock;
    ui::QtEventPump pump;
    DesktopForm form(clock, pump);
    showAndExpose(form);
    setAllOverlayBoxes(form, true);
    runAt(form, "0");
    ui::PictureBox &gamen = *controlsOf(form).gamen;
    for (int stroke = 0; stroke < 100; ++stroke) {
        const float x = float(40 + (stroke * 37) % 600);
        const float y = float(60 + (stroke * 53) % 450);
        gamen.onMouseDown(1, 0, x, y);
        for (int i = 1; i <= 10; ++i) {
            gamen.onMouseMove(1, 0, x + float(i * 6), y + float((i % 3) * 5));
        }
        gamen.onMouseUp(1, 0, x + 60, y);
    }
    QCoreApplication::processEvents();
    ui::Presentation &presentation = form.window().presentation();
    for (const char *which : {"switch_first_ms", "switch_again_ms"}) {
        QElapsedTimer timer;
        timer.start();
        presentation.enter();
        PaintMeter meter(presentation.view());
        while (meter.painted.isEmpty() && timer.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
        std::printf("%s=%.2f\n", which, double(timer.nsecsElapsed()) / 1e6);
        presentation.leave();
        QCoreApplication::processEvents();
    }
}

int child(int &argc, char **argv)
{
    ui::prepareDisplay();
    QApplication app(argc, argv);
    const char *speed = argv[2];
    const QString parts = QString::fromLocal8Bit(argv[3]);
    ui::applyClassicAppearance();
    if (parts.contains("cpu")) {
        measureCpu(speed, false);
    }
    if (parts.contains("alone")) {
        measureCpu(speed, true);
    }
    if (parts.contains("zero")) {
        measureSpeedZero();
    }
    if (parts.contains("area")) {
        measureArea(false);
        measureFloorArea();
    }
    if (parts.contains("screen")) {
        measureScreenSteps(false);
        measureScreenSteps(true);
        measureArea(true);
    }
    if (parts.contains("copies")) {
        measureCopies();
    }
    if (parts.contains("full")) { // full screen alone, to profile
        measureScreenSteps(true);
    }
    if (parts.contains("screen") || parts.contains("switch")) {
        measureSwitch();
    }
    return 0;
}

using Figures = QMap<QString, double>;

Figures runChild(const QString &program, const QString &platform, const QString &display,
                 const QString &parts = "cpu,alone,zero,area", pid_t xServer = -1)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", platform);
    if (!display.isEmpty()) {
        env.insert("DISPLAY", display);
    }
    if (xServer > 0) {
        env.insert("HIREI_XSERVER_PID", QString::number(xServer));
    }
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {"--child", "20", parts});
    process.waitForFinished(-1);
    Figures figures;
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0) {
            figures.insert(QString::fromUtf8(line.left(eq)), line.mid(eq + 1).toDouble());
        }
    }
    return figures;
}

double sum(const Figures &f, const char *a, const char *b)
{
    return f.value(a, -1) + f.value(b, -1);
}

void row(const char *what, const Figures &x, const Figures &o, const char *key, const char *goal)
{
    std::printf("%-44s %12.4g %12.4g   %s\n", what, x.value(key, -1), o.value(key, -1), goal);
}

void ratioRow(const char *what, const Figures &x, const Figures &o, const char *num,
              const char *den, const char *goal)
{
    auto ratio = [&](const Figures &f) { return f.value(num, -1) / f.value(den, 1); };
    std::printf("%-44s %12.3f %12.3f   %s\n", what, ratio(x), ratio(o), goal);
}

// Full screen against design size, each in an X server of the screen's size.
void printScreens(const QString &self)
{
    Figures wide, laptop;
    for (auto &[size, figures] : {std::pair<const char *, Figures *>{"1920x1080x24", &wide},
                                  std::pair<const char *, Figures *>{"1280x800x24", &laptop}}) {
        PrivateXServer server(size);
        if (server.isRunning()) {
            *figures = runChild(self, "xcb", server.display(), "screen,area", server.pid());
        }
    }
    Figures doubled; // 1920 x 1080 at pixel ratio 2
    {
        PrivateXServer server("3840x2160x24");
        qputenv("QT_SCALE_FACTOR", "2");
        if (server.isRunning()) {
            doubled = runChild(self, "xcb", server.display(), "switch", server.pid());
        }
        qunsetenv("QT_SCALE_FACTOR");
    }
    const Figures &w = wide;
    const Figures &l = laptop;
    std::printf("\nFull screen (F11) against design size, in X servers of the screen's size; "
                "the same run, speed 20\n\n");
    std::printf("%-52s %12s %12s   %s\n", "", "1920 x 1080", "1280 x 800", "goal");
    const auto line = [&](const char *what, double a, double b, const char *goal) {
        std::printf("%-52s %12.4g %12.4g   %s\n", what, a, b, goal);
    };
    const auto figure = [&](const char *what, const char *key, const char *goal) {
        line(what, w.value(key, -1), l.value(key, -1), goal);
    };
    figure("design size: program CPU per step (ms)", "design_cpu_ms", "");
    figure("design size: X server CPU per step (ms)", "design_x_ms", "");
    figure("full screen: program CPU per step (ms)", "full_cpu_ms", "");
    figure("full screen: X server CPU per step (ms)", "full_x_ms", "");
    line("(program + X server) full screen / design size",
         sum(w, "full_cpu_ms", "full_x_ms") / sum(w, "design_cpu_ms", "design_x_ms"),
         sum(l, "full_cpu_ms", "full_x_ms") / sum(l, "design_cpu_ms", "design_x_ms"), "<= 2");
    figure("design size: pace at 20 (wall per step / 20 ms)", "design_pace", "");
    figure("full screen: pace at 20", "full_pace", "<= 1.01");
    figure("design size: the wait's wake-ups per step", "design_wakeups", "1 (precise timer)");
    figure("full screen: the wait's wake-ups per step", "full_wakeups", "1 (precise timer)");
    figure("design size: the main thread's sleeps, any cause", "design_sleeps", "");
    figure("full screen: the main thread's sleeps, any cause", "full_sleeps", "");
    figure("design size: run at speed 01 (s)", "design_run01_s", "");
    figure("full screen: run at speed 01 (s)", "full_run01_s", "");
    line("  full screen / design size", w.value("full_run01_s") / w.value("design_run01_s", 1),
         l.value("full_run01_s") / l.value("design_run01_s", 1), "<= 1.2");
    figure("full screen: repainted screen px per step", "full_painted", "");
    figure("full screen: changed screen px per step", "full_changed_px", "");
    figure("  changed, boxed per 16 x 16 tile", "full_changed_rects", "");
    line("  repainted / changed", w.value("full_painted") / w.value("full_changed_px", 1),
         l.value("full_painted") / l.value("full_changed_px", 1), "<= 2");
    line("  the same at design size", w.value("area_painted") / w.value("area_changed_px", 1),
         l.value("area_painted") / l.value("area_changed_px", 1), "");
    line("  floor: plain window, update(rect)",
         w.value("floor_painted") / w.value("floor_changed_px", 1),
         l.value("floor_painted") / l.value("floor_changed_px", 1), "");
    line("  repainted / changed, boxed", w.value("full_painted") / w.value("full_changed_rects", 1),
         l.value("full_painted") / l.value("full_changed_rects", 1), "");
    figure("F11 after a run and 100 strokes: first frame (ms)", "switch_first_ms", "<= 50");
    figure("  the next F11 (ms)", "switch_again_ms", "<= 50");
    std::printf("%-52s %12.4g %12s   %s\n", "  1920 x 1080 at pixel ratio 2, first (ms)",
                doubled.value("switch_first_ms", -1), "", "<= 100");
    std::printf("%-52s %12.4g %12s   %s\n", "  at pixel ratio 2, the next (ms)",
                doubled.value("switch_again_ms", -1), "", "<= 100");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && QByteArray(argv[1]) == "--child") {
        return child(argc, argv);
    }
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    if (argc == 2 && QByteArray(argv[1]) == "screens") {
        printScreens(self);
        return 0;
    }
    PrivateXServer server;
    if (!server.isRunning()) {
        std::fprintf(stderr,
                     "the private X server could not be started; the X column stays empty\n");
    }
    const Figures x = server.isRunning() ? runChild(self, "xcb", server.display(),
                                                    "cpu,alone,zero,area", server.pid())
                                         : Figures();
    const Figures o = runChild(self, "offscreen", QString(), "cpu,alone,zero,area,copies");

    std::printf("Automatic P-and-Q run, %d steps, every overlay ticked, speed 20\n\n", kSteps);
    std::printf("%-44s %12s %12s   %s\n", "", "X (Xvfb)", "offscreen", "goal");
    row("CPU per step, whole run (ms)", x, o, "cpu_run_ms", "");
    row("CPU per wait alone, no step (ms)", x, o, "cpu_waits_ms", "");
    row("  with one 10 x 10 square moved per wait (ms)", x, o, "cpu_square_ms", "");
    row("X server CPU per step, whole run (ms)", x, o, "x_run_ms", "");
    row("floor: plain window, a step's changes (ms)", x, o, "cpu_floor_ms", "");
    row("  its X server CPU per step (ms)", x, o, "x_floor_ms", "");
    std::printf("%-44s %12.3f %12s   %s\n", "(program + X server) run / floor",
                sum(x, "cpu_run_ms", "x_run_ms") / sum(x, "cpu_floor_ms", "x_floor_ms"), "",
                "<= 1.2");
    row("  a bare clock_nanosleep of 20 ms (ms)", x, o, "cpu_sleeps_ms", "");
    row("  the same split 19 + 1 ms (ms)", x, o, "cpu_sleeps_split_ms", "");
    row("the wait's wake-ups per step, whole run", x, o, "wakeups_run", "1 (precise timer)");
    row("  the main thread's sleeps, any cause", x, o, "sleeps_run", "");
    ratioRow("whole run / waits alone", x, o, "cpu_run_ms", "cpu_waits_ms", "");
    std::printf("%-44s %12.4f %12.4f\n", "wall time per step / 20 ms",
                x.value("wall_run_ms", -1) / 20, o.value("wall_run_ms", -1) / 20);
    row("P alone, no overlay: CPU per step (ms)", x, o, "p_cpu_run_ms", "");
    row("P alone: CPU per wait alone (ms)", x, o, "p_cpu_waits_ms", "");
    row("run at speed 0 and its paint (ms, median)", x, o, "zero_run_ms", "<= 25");
    row("  fastest of 15 (ms)", x, o, "zero_run_min_ms", "");
    ratioRow("  against the same run with no overlay", x, o, "zero_run_ms", "zero_none_ms", "");
    row("repainted px per step (window, union)", x, o, "area_painted", "");
    row("repainted px per step (sum over widgets)", x, o, "area_painted_sum", "");
    row("changed px per step", x, o, "area_changed_px", "");
    row("changed px, boxed per 16 x 16 tile", x, o, "area_changed_rects", "");
    ratioRow("repainted / changed, boxed", x, o, "area_painted", "area_changed_rects", "");
    ratioRow("repainted / changed", x, o, "area_painted", "area_changed_px", "");
    ratioRow("  floor: plain window, update(rect)", x, o, "floor_painted", "floor_changed_px", "");
    std::printf(
        "\nKept drawings copied where whole units fall on whole pixels, against drawn (us)\n");
    for (const char *name : {"disc", "line", "image"}) {
        std::printf("  %-8s copied %8.3f   drawn %8.3f   drawn / copied %6.2f\n", name,
                    o.value(QString("copied_%1_us").arg(name), -1),
                    o.value(QString("drawn_%1_us").arg(name), -1),
                    o.value(QString("drawn_%1_us").arg(name), -1) /
                        o.value(QString("copied_%1_us").arg(name), 1));
    }
    printScreens(self);
    return 0;
}
