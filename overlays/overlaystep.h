#pragma once

#include "placements.h"
#include "rundriver.h"

// Brings the overlays whose boxes are ticked up to the current step of a run. Each box is read
// when its block's turn comes.
class OverlayStep
{
public:
    OverlayStep(const ui::FormControls &controls, const ui::FormState &state)
        : c_(controls), state_(state), place_(controls)
    {
    }

    void operator()(StepForm form, const std::string &label) const;

private:
    bool ticked(int check) const;
    void oneWalker(int stepY, const std::string &label) const;
    void twoWalkerPhase1(int stepY, const std::string &label) const;
    void twoWalkerPhase2(int stepY, const std::string &label) const;

    const ui::FormControls &c_;
    const ui::FormState &state_;
    Placements place_;
};
