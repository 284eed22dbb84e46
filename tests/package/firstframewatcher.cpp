// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstframewatcher.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>

#include <cstdio>

FirstFrameWatcher::FirstFrameWatcher()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstFrameWatcher::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWindow *>(watched);
    if (event->type() == QEvent::Expose && window != nullptr && window->isExposed() &&
        window_.isNull()) {
        window_ = window;
        // The window paints while this event is delivered; look at the frame once it has.
        QMetaObject::invokeMethod(this, &FirstFrameWatcher::reportAndClose, Qt::QueuedConnection);
    }
    return false;
}

void FirstFrameWatcher::reportAndClose()
{
    if (window_.isNull()) {
        return;
    }
    // What the platform shows of the window, not a fresh rendering of its widgets.
    const QImage frame = window_->screen()
                             ->grabWindow(window_->winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < frame.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            colours.insert(line[x]);
        }
    }
    std::printf("first frame: %dx%d, %lld colours, title \"%s\"\n", frame.width(), frame.height(),
                static_cast<long long>(colours.size()), window_->title().toUtf8().constData());
    std::fflush(stdout);
    window_->close();
}
