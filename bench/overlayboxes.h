#pragma once

#include "app/form1.h"
#include "ui/checkbox.h"

// Ticks or clears every overlay's box (Check1 to Check6), clicking only those that differ.
inline void setAllOverlayBoxes(Form1 &form, bool ticked)
{
    for (int n = 1; n <= 6; ++n) {
        ui::CheckBox *box = form.controls().check[std::size_t(n)];
        if (box->isChecked() != ticked) {
            box->click();
        }
    }
}
