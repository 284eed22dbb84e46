// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/formcontrols.h"

#include <string>

// Where each teaching overlay goes for a step, and where it rests while not in use. The run steps
// and the check-box toggles place the overlays through the same blocks.
class Placements
{
public:
    explicit Placements(const FormControls &controls) : c_(controls) {}

    void pDot(int stepY) const;
    void qDot(int stepY) const;
    void pLines(int stepY) const;
    void qLines(int stepY) const;
    void gapSegment(int stepY) const;
    void timeCursor(int stepY) const;
    void timeValue(const std::string &label, int stepY) const;
    void gapValue(const std::string &label, int stepY) const;

    void parkPLines() const;
    void parkQLines() const;
    void parkGapSegment() const;
    void parkTimeCursor() const;
    // The value boxes rest with their initial texts, so that no stale value stays on show.
    void parkTimeValue() const;
    void parkGapValue() const;

private:
    const FormControls &c_;
};
