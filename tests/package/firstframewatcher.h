// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

// Waits for the first window of the program to be exposed and painted, prints on stdout what
// that first frame holds, then asks the window to close as its title bar's close button does.
class FirstFrameWatcher : public QObject
{
public:
    FirstFrameWatcher();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reportAndClose();

    QPointer<QWindow> window_;
};
