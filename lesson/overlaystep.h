// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/placements.h"
#include "sim/walkmodel.h"

// Brings the overlays whose boxes are ticked up to the current step of a run. Each box is read
// when its block's turn comes.
class OverlayStep
{
public:
    OverlayStep(const FormControls &controls, const FormState &state)
        : c_(controls), state_(state), place_(controls)
    {
    }

    void operator()(walk::StepForm form, const std::string &label) const;

private:
    void draw(int block, int stepY, const std::string &label) const;

    const FormControls &c_;
    const FormState &state_;
    Placements place_;
};
