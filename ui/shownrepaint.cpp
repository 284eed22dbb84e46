#include "shownrepaint.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

namespace ui
{

void repaintShown(QWidget &widget, const QRect &area)
{
    QWidget *window = widget.window();
    const QGraphicsProxyWidget *proxy = window->graphicsProxyWidget();
    if (proxy == nullptr || proxy->scene() == nullptr || !widget.isVisible()) {
        widget.update(area);
        return;
    }
    // What the window's own controls asked for so far goes to the view now, as its own rectangle,
    // instead of joining what they ask for later in the frame.
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents(proxy->scene(), QEvent::MetaCall);
    const QRectF inWindow(
        area.intersected(widget.rect()).translated(widget.mapTo(window, QPoint())));
    const QRectF inScene = proxy->sceneTransform().mapRect(inWindow);
    for (QGraphicsView *view : proxy->scene()->views()) {
        view->viewport()->update(view->viewportTransform().mapRect(inScene).toAlignedRect());
    }
}

} // namespace ui
