#pragma once

#include "controlregistry.h"
#include "formcontrols.h"
#include "overlaystep.h"
#include "pens.h"
#include "placements.h"
#include "presenterkeys.h"
#include "rundriver.h"
#include "toggles.h"

#include <memory>

namespace ui
{
class Clock;
class EventPump;
class Form;
} // namespace ui

// The window of the demonstration: its controls as laid out, the form-level state, and the
// handlers that bring it to its initial screen and end it.
class Form1
{
public:
    Form1(ui::Clock &clock, ui::EventPump &pump);
    ~Form1();
    Form1(const Form1 &) = delete;
    Form1 &operator=(const Form1 &) = delete;

    ui::Form &window() const { return *window_; }
    const ui::FormControls &controls() const { return controls_; }
    ui::FormState &state() { return state_; }
    const ControlRegistry &registry() const { return registry_; }
    RunDriver &runs() { return runs_; }

    // The Click of Command3 "初期画面", also called by every run and by a right press on gamen.
    void reset();
    void drawGraphGrid();
    // The Click of end "終了".
    void end();

private:
    void resolveControls();
    void connectHandlers();
    void load();

    std::unique_ptr<ui::Form> window_;
    ControlRegistry registry_;
    ui::FormControls controls_;
    ui::FormState state_;
    Placements placements_{controls_};
    Pens pens_;
    OverlayStep overlayStep_{controls_, state_};
    Toggles toggles_{controls_, state_};
    RunDriver runs_;
    std::unique_ptr<PresenterKeys> presenterKeys_;
};
