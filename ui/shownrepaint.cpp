// SPDX-License-Identifier: GPL-3.0-or-later
#include "shownrepaint.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

namespace ui
{
namespace
{

// The scene that shows widget's window, if it is embedded in one and shown.
QGraphicsScene *shownIn(const QWidget &widget)
{
    const QGraphicsProxyWidget *proxy = widget.window()->graphicsProxyWidget();
    return proxy != nullptr && widget.isVisible() ? proxy->scene() : nullptr;
}

// Holds back a view's paint that the scene asks for at once, and asks for it again later.
class PaintLater : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest) {
            return false;
        }
        QCoreApplication::postEvent(watched, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
        return true;
    }
};

} // namespace

void repaintShown(QWidget &widget, const QRect &area)
{
    const QGraphicsScene *scene = shownIn(widget);
    if (scene == nullptr) {
        widget.update(area);
        return;
    }
    QWidget *window = widget.window();
    const QRectF inWindow(
        area.intersected(widget.rect()).translated(widget.mapTo(window, QPoint())));
    const QRectF inScene = window->graphicsProxyWidget()->sceneTransform().mapRect(inWindow);
    for (QGraphicsView *view : scene->views()) {
        // Every screen pixel the area reaches into, at a fractional scale too.
        view->viewport()->update(view->viewportTransform().mapRect(inScene).toAlignedRect());
    }
}

void showToolkitRepaints(QWidget &widget)
{
    QGraphicsScene *scene = shownIn(widget);
    if (scene == nullptr) {
        return;
    }
    // The window hands its repaints to its proxy, and the scene then hands the proxy's to the
    // views, which would paint them at once; they paint with the rest of the frame instead.
    PaintLater later;
    const QList<QGraphicsView *> views = scene->views();
    for (QGraphicsView *view : views) {
        view->installEventFilter(&later);
    }
    QCoreApplication::sendPostedEvents(widget.window(), QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
    for (QGraphicsView *view : views) {
        view->removeEventFilter(&later);
    }
}

} // namespace ui
