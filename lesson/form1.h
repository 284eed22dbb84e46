// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/announcer.h"
#include "lesson/classroomkeys.h"
#include "lesson/formcontrols.h"
#include "lesson/overlaystep.h"
#include "lesson/pens.h"
#include "lesson/placements.h"
#include "lesson/toggles.h"
#include "run/rundriver.h"
#include "run/runhost.h"

namespace runtime
{
class Clock;
class EventPump;
class Window;
} // namespace runtime

// The demonstration's window as its handlers see it: the controls of the window a runtime built
// from layout::form1(), the form-level state, and the handlers that bring it to its initial
// screen and end it. The runs drive it as their host.
class Form1 : public RunHost
{
public:
    // Resolves the window's controls, connects the handlers and runs Load.
    Form1(runtime::Window &window, runtime::Clock &clock, runtime::EventPump &pump);
    Form1(const Form1 &) = delete;
    Form1 &operator=(const Form1 &) = delete;

    runtime::Window &window() const { return window_; }
    const FormControls &controls() const { return controls_; }
    FormState &state() { return state_; }
    RunDriver &runs() { return runs_; }

    // The Click of Command3 "初期画面", also called by every run and by a right press on gamen.
    void reset() override;
    void drawGraphGrid();
    // The Click of end "終了".
    void end();

    void showStep(walk::StepForm form, const std::string &label) override;
    std::string delayText() const override;
    void setNextEnabled(bool enabled) override;
    void tell(const RunNews &news) override;
    bool isEnded() const override;

private:
    void connectHandlers();
    void load();
    // The reset the teacher asks for (初期画面, a right press on gamen), which is told.
    void resetAsked();

    runtime::Window &window_;
    FormControls controls_;
    FormState state_;
    Placements placements_{controls_};
    Announcer announcer_{controls_};
    Pens pens_;
    OverlayStep overlayStep_{controls_, state_};
    Toggles toggles_{controls_, state_, announcer_};
    RunDriver runs_;
    ClassroomKeys keys_{controls_};
};
