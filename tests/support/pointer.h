// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QtTest>

// A user's mouse over one window, in the window's own pixels. The events enter through the
// platform's path, so a press grabs the mouse; buttons still held at the end are released.
class Pointer
{
public:
    // Qt drops a move to where the pointer already is, so the pointer starts in a corner.
    explicit Pointer(QWindow *window) : window_(window) { QTest::mouseMove(window_, last_); }
    ~Pointer()
    {
        if (held_) {
            QTest::mouseRelease(window_, Qt::LeftButton, {}, last_);
        }
    }
    Pointer(const Pointer &) = delete;
    Pointer &operator=(const Pointer &) = delete;

    void press(QPoint at)
    {
        held_ = true;
        last_ = at;
        QTest::mousePress(window_, Qt::LeftButton, {}, at);
    }
    void move(QPoint at)
    {
        last_ = at;
        QTest::mouseMove(window_, at);
    }
    void release(QPoint at)
    {
        held_ = false;
        last_ = at;
        QTest::mouseRelease(window_, Qt::LeftButton, {}, at);
    }
    void click(QPoint at)
    {
        move(at);
        QTest::mouseClick(window_, Qt::LeftButton, {}, at);
    }
    // A left press at the first point, moves through the others, the release at the last.
    void drag(const QList<QPoint> &path)
    {
        press(path.first());
        for (qsizetype i = 1; i < path.size(); ++i) {
            move(path[i]);
        }
        release(path.last());
    }

private:
    QWindow *window_;
    bool held_ = false;
    QPoint last_{1, 1};
};
