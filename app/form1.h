#pragma once

#include "annotate/pens.h"
#include "app/classroomshortcuts.h"
#include "app/controlregistry.h"
#include "app/presenterkeys.h"
#include "design/formcontrols.h"
#include "overlays/overlaystep.h"
#include "overlays/placements.h"
#include "overlays/toggles.h"
#include "sim/rundriver.h"
#include "sim/runhost.h"

#include <memory>

namespace runtime
{
class Clock;
class EventPump;
} // namespace runtime

namespace ui
{
class Form;
} // namespace ui

// The window of the demonstration: its controls as laid out, the form-level state, and the
// handlers that bring it to its initial screen and end it. The runs drive it as their host.
class Form1 : public RunHost
{
public:
    Form1(runtime::Clock &clock, runtime::EventPump &pump);
    ~Form1() override;
    Form1(const Form1 &) = delete;
    Form1 &operator=(const Form1 &) = delete;

    ui::Form &window() const { return *window_; }
    const FormControls &controls() const { return controls_; }
    FormState &state() { return state_; }
    const ControlRegistry &registry() const { return registry_; }
    RunDriver &runs() { return runs_; }
    ClassroomShortcuts &shortcuts() { return *shortcuts_; }

    // The Click of Command3 "初期画面", also called by every run and by a right press on gamen.
    void reset() override;
    void drawGraphGrid();
    // The Click of end "終了".
    void end();

    void showStep(walk::StepForm form, const std::string &label) override;
    std::string delayText() const override;
    void setNextEnabled(bool enabled) override;
    bool isEnded() const override;

private:
    void resolveControls();
    void connectHandlers();
    void load();

    std::unique_ptr<ui::Form> window_;
    ControlRegistry registry_;
    FormControls controls_;
    FormState state_;
    Placements placements_{controls_};
    Pens pens_;
    OverlayStep overlayStep_{controls_, state_};
    Toggles toggles_{controls_, state_};
    RunDriver runs_;
    std::unique_ptr<PresenterKeys> presenterKeys_;
    std::unique_ptr<ClassroomShortcuts> shortcuts_;
};
