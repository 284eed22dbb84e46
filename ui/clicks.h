// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace ui
{

// Calls a button's onClick after each of its clicked signals: a click of the user's, or click()
// by the program.
template <typename Button> void callOnClick(Button &button)
{
    QObject::connect(&button, &Button::clicked, &button, [&button] {
        if (button.onClick) {
            button.onClick();
        }
    });
}

} // namespace ui
