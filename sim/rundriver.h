#pragma once

#include "formcontrols.h"

#include <cstdint>
#include <functional>
#include <string>

namespace ui
{
class Clock;
class EventPump;
} // namespace ui

// Which overlay blocks a step of a run updates.
enum class StepForm { OneWalker, TwoWalkerPhase1, TwoWalkerPhase2 };

// The four runs, "次" and the paced wait between steps. A run is a counting loop on stepY inside
// a Click handler; it hands control back to the window only while it waits or pauses, so every
// other handler, another run included, can run nested there.
class RunDriver
{
public:
    struct Hooks {
        std::function<void()> reset;
        std::function<void(StepForm form, const std::string &label)> overlayStep;
    };

    RunDriver(const ui::FormControls &controls, ui::FormState &state, ui::Clock &clock,
              ui::EventPump &pump, Hooks hooks);

    void runAutomaticP() { run(false, false); }
    void runAutomaticPQ() { run(true, false); }
    void runManualP() { run(false, true); }
    void runManualPQ() { run(true, true); }
    // The Click of Command6 "次".
    void next() { state_.nextFlag = 1; }

    // Waits at least ms milliseconds, handling window events meanwhile; returns at once, without
    // handling any, for ms of 0 or less.
    void WaitMs(std::int32_t ms);

private:
    void run(bool twoWalkers, bool manual);
    // Each returns false once the window has ended, so that no further step is drawn.
    bool phaseOne(bool twoWalkers, bool manual);
    bool phaseTwo(bool manual);
    bool countDown(int from, int to, const std::function<bool()> &body);
    bool delayAndPause(const std::string &label, bool manual, double endValue);
    bool ended() const;

    const ui::FormControls &controls_;
    ui::FormState &state_;
    ui::Clock &clock_;
    ui::EventPump &pump_;
    Hooks hooks_;
};
