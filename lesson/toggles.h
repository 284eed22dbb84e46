// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/announcer.h"
#include "lesson/placements.h"

// The Click handlers of the overlay check boxes: a ticked box shows its overlay for the state on
// screen, a cleared one parks it. A value box that comes to show a value tells it.
class Toggles
{
public:
    Toggles(const FormControls &controls, FormState &state, const Announcer &announcer)
        : c_(controls), state_(state), place_(controls), announcer_(announcer)
    {
    }

    void positionLines();
    void gapSegment();
    void timeCursor();
    void timeValue();
    void gapValue();

private:
    bool hasLeft(int walker) const;
    double text1Value() const;
    void fortyMinuteCorrection();
    // Whether the walker has left the start, so that its overlay follows the step on screen.
    bool followsScreen(int walker);
    bool qAloneAfterPArrived() const;
    int pStep() const;
    int qStep() const;

    const FormControls &c_;
    FormState &state_;
    Placements place_;
    const Announcer &announcer_;
};
