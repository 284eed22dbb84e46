#pragma once

#include "app/desktopform.h"
#include "tests/support/qtcontrols.h"
#include "ui/checkbox.h"

// Ticks or clears every overlay's box (Check1 to Check6), clicking only those that differ.
inline void setAllOverlayBoxes(DesktopForm &form, bool ticked)
{
    for (int n = 1; n <= 6; ++n) {
        ui::CheckBox *box = controlsOf(form).check[std::size_t(n)];
        if (box->isChecked() != ticked) {
            box->click();
        }
    }
}
