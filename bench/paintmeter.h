#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <cstdint>

// Watches every paint event of one window's widgets: the area each repaints, in the window's
// pixels, and the time each paint takes.
class PaintMeter : public QObject
{
public:
    explicit PaintMeter(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintMeter() override { qApp->removeEventFilter(this); }
    PaintMeter(const PaintMeter &) = delete;
    PaintMeter &operator=(const PaintMeter &) = delete;

    struct Widget {
        int paints = 0;
        std::int64_t area = 0;
        std::int64_t firstArea = -1;
        std::int64_t ns = 0;
    };

    // While paused, paints are not counted (a grab of the window for a comparison).
    bool paused = false;
    QRegion painted;             // all that was repainted
    std::int64_t paintedSum = 0; // every widget's area, overlaps between widgets counted again
    std::int64_t paintNs = 0;

    Widget of(const QWidget *widget) const { return widgets_.value(widget); }
    void clear()
    {
        painted = QRegion();
        paintedSum = 0;
        paintNs = 0;
        widgets_.clear();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Paint || paused || inside_ || widget == nullptr ||
            widget->window() != window_) {
            return false;
        }
        const QRegion region = static_cast<QPaintEvent *>(event)->region();
        std::int64_t area = 0;
        for (const QRect &r : region) {
            area += std::int64_t(r.width()) * r.height();
        }
        painted += region.translated(widget->mapTo(window_, QPoint(0, 0)));
        paintedSum += area;
        Widget &totals = widgets_[widget];
        ++totals.paints;
        totals.area += area;
        if (totals.firstArea < 0) {
            totals.firstArea = area;
        }
        // Delivered here, so that the time of the paint itself can be taken; sent again, not
        // handed to event(), so that the widget's own filters still see it: a scroll area, such
        // as the full-screen view, paints its viewport in one.
        QElapsedTimer timer;
        timer.start();
        inside_ = true;
        const bool handled = QCoreApplication::sendEvent(watched, event);
        inside_ = false;
        totals.ns += timer.nsecsElapsed();
        paintNs += timer.nsecsElapsed();
        return handled;
    }

private:
    QWidget *window_;
    QHash<const QWidget *, Widget> widgets_;
    bool inside_ = false;
};
