// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/layout.h"

#include <QPoint>

// Where gamen's client area starts on the window, inside its border, as the layout places it.
inline const QPoint kGamenOrigin = [] {
    const layout::Point origin = layout::gamenClientOrigin();
    return QPoint(int(origin.x), int(origin.y));
}();

// A point of gamen's client area in window pixels.
inline QPoint onWindow(QPoint inGamen)
{
    return kGamenOrigin + inGamen;
}
