// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/formcontrols.h"
#include "run/runhost.h"

#include <string>

// What a pupil who cannot see the window is told, in short sentences built from the walk's own
// numbers: a run's start, each stop of a manual run, P's arrival, the end of the walk, a reset
// asked for, and the value a value box shows once it is ticked. Never each step: a run of 535
// steps would drown a screen reader.
class Announcer
{
public:
    explicit Announcer(const FormControls &controls) : c_(controls) {}

    void tell(const RunNews &news) const;
    void reset() const;
    // Called once the value box has been placed for the step on screen: tells what it shows.
    void timeValueShown() const;
    void gapValueShown() const;

    static std::string sentence(const RunNews &news);

private:
    void say(const std::string &text) const;

    const FormControls &c_;
};
