#pragma once

#include <QPoint>

// Where gamen's client area starts on the window: 2 px inside its border at 280, 96.
inline constexpr QPoint kGamenOrigin(282, 98);

// A point of gamen's client area in window pixels.
inline QPoint onWindow(QPoint inGamen)
{
    return kGamenOrigin + inGamen;
}
