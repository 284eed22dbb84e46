// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation.h"

#include "ui/picturebox.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEngine>
#include <QScreen>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>

namespace ui
{
namespace
{

// Paints only the window's parts within the region the view repaints. Qt's own proxy paints all
// that lies within the region's bounding rectangle, which for a step reaches from Text1 at the top
// to the markers at the bottom: every control in it would be painted, only to be clipped away.
class WindowProxy : public QGraphicsProxyWidget
{
public:
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *) override
    {
        QWidget *shown = widget();
        if (shown == nullptr || !shown->isVisible()) {
            return;
        }
        QRegion exposed((option->exposedRect & rect()).toAlignedRect());
        const QRegion repainted = painter->paintEngine()->systemClip();
        if (!repainted.isEmpty()) {
            const QTransform toWindow = painter->deviceTransform().inverted();
            QRegion inWindow;
            for (const QRect &rect : repainted) {
                inWindow += toWindow.mapRect(QRectF(rect)).toAlignedRect();
            }
            exposed &= inWindow;
        }
        if (!exposed.isEmpty()) {
            shown->render(painter, exposed.boundingRect().topLeft(), exposed);
        }
    }
};

} // namespace

Presentation::Presentation(QWidget &window, QColor margins) : window_(window), margins_(margins) {}

Presentation::~Presentation()
{
    // The proxy would delete the window it holds.
    if (active_) {
        proxy_->setWidget(nullptr);
    }
}

void Presentation::enter()
{
    if (active_) {
        return;
    }
    QScreen *screen = window_.screen();
    const QRect area = screen->geometry();
    scale_ =
        std::min(qreal(area.width()) / window_.width(), qreal(area.height()) / window_.height());
    designPosition_ = window_.pos();
    quitsOnClose_ = window_.testAttribute(Qt::WA_QuitOnClose);
    QWidget *focus = window_.focusWidget();

    if (!view_) {
        makeView();
    }
    scene_->setSceneRect(QRectF(QPointF(0, 0), area.size()));
    view_->setScreen(screen);
    view_->setGeometry(area);
    view_->showFullScreen();

    // A widget shown elsewhere cannot be embedded.
    window_.hide();
    proxy_->setWidget(&window_);
    window_.show(); // inside the view
    active_ = true;
    proxy_->setScale(scale_);
    // On whole device pixels, so that the window's pixels do not straddle the screen's.
    const qreal ratio = view_->devicePixelRatioF();
    const QSizeF shown = QSizeF(window_.size()) * scale_;
    proxy_->setPos(std::round((area.width() - shown.width()) / 2 * ratio) / ratio,
                   std::round((area.height() - shown.height()) / 2 * ratio) / ratio);
    for (PictureBox *picture : window_.findChildren<PictureBox *>()) {
        picture->setDisplayScale(scale_ * ratio / picture->devicePixelRatioF());
    }

    view_->activateWindow();
    view_->setFocus();
    proxy_->setFocus();
    if (focus != nullptr) {
        focus->setFocus();
    }
}

void Presentation::makeView()
{
    scene_ = std::make_unique<QGraphicsScene>();
    scene_->setBackgroundBrush(margins_);
    proxy_ = new WindowProxy;
    scene_->addItem(proxy_);
    view_ = std::make_unique<QGraphicsView>(scene_.get());
    view_->setWindowTitle(window_.windowTitle());
    view_->setWindowIcon(window_.windowIcon());
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->installEventFilter(this);
}

void Presentation::leave()
{
    if (!active_) {
        return;
    }
    QWidget *focus = window_.focusWidget();
    for (PictureBox *picture : window_.findChildren<PictureBox *>()) {
        picture->setDisplayScale(1);
    }
    // The view, its scene and the proxy stay: a handler that a click or a key in full screen
    // started may still be running inside them, nested in their event handling, and returns
    // into them after the window has left.
    active_ = false;
    proxy_->setWidget(nullptr);
    view_->hide();
    window_.setAttribute(Qt::WA_QuitOnClose, quitsOnClose_);
    window_.hide();
    window_.move(designPosition_);
    window_.show();
    window_.activateWindow();
    if (focus != nullptr) {
        focus->setFocus();
    }
}

bool Presentation::hasOpenPopup() const
{
    if (!active_) {
        return false;
    }
    // Qt shows the popups of an embedded window in proxies of their own, under the window's.
    const QList<QGraphicsItem *> children = proxy_->childItems();
    return std::any_of(children.begin(), children.end(), [](QGraphicsItem *child) {
        const auto *popup = qgraphicsitem_cast<QGraphicsProxyWidget *>(child);
        return popup != nullptr && popup->isVisible() && popup->widget() != nullptr &&
               popup->widget()->windowType() == Qt::Popup;
    });
}

bool Presentation::eventFilter(QObject *watched, QEvent *event)
{
    // Closing the full-screen view closes the window it shows.
    if (watched == view_.get() && event->type() == QEvent::Close) {
        event->ignore();
        window_.close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
