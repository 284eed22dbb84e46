// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// How each of the four runs ends, started on a fresh window with the graph's dots ticked and
// "次" pressed at every stop: the one table the lesson's, the desktop's and the page's suites
// check (tests/web/test_runs.py reads it too). P always ends at its arrival.
struct RunEnding {
    const char *name;
    const char *button;
    float qTop;
    const char *text1;
    int stepY;
    // An automatic run never clears the flag that its reset set.
    int nextFlag;
    bool manual;
    // One dot per step shown, two while both walk: P walks 400 steps to its arrival, shown twice
    // at 40 minutes; with Q, the run goes on alone with Q to its last step.
    int dots;
};

inline constexpr std::array<RunEnding, 4> kRunEndings = {{
    {"AutomaticP", "Command1", 600.0f, " 40.0", 199, 1, false, 401},
    {"AutomaticPAndQ", "Command2", 200.25f, " 53.3", 66, 1, false, 936},
    {"ManualP", "Command4", 600.0f, " 40.0", 199, 0, true, 401},
    {"ManualPAndQ", "Command5", 200.25f, " 53.3", 66, 0, true, 936},
}};
