// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <memory>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;

namespace ui
{

// Full screen for a fixed-size top-level window: the window is embedded in a full-screen view,
// scaled uniformly to fit the screen it is on and centred on it. Its widgets paint through the
// scaled painter, so texts and lines are drawn at the screen's own resolution, and the view hands
// mouse and keys on to them in their own pixels. Leaving gives the window back as it was.
class Presentation : public QObject
{
    Q_OBJECT

public:
    Presentation(QWidget &window, QColor margins);
    ~Presentation() override;

    bool isActive() const { return active_; }
    // Screen pixels per window pixel while active.
    qreal scale() const { return scale_; }
    // The full-screen view while active.
    QGraphicsView *view() const { return active_ ? view_.get() : nullptr; }
    // Whether one of the window's popups (a combo box's list) is open in the view.
    bool hasOpenPopup() const;

    void enter();
    void leave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Made at the first entry and kept until the end, reused by every later one.
    void makeView();

    QWidget &window_;
    QColor margins_;
    QPoint designPosition_;
    bool quitsOnClose_ = true;
    qreal scale_ = 1;
    bool active_ = false;
    std::unique_ptr<QGraphicsScene> scene_;
    std::unique_ptr<QGraphicsView> view_;
    QGraphicsProxyWidget *proxy_ = nullptr; // owned by the scene
};

} // namespace ui
