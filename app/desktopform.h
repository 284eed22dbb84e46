// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/form1.h"
#include "ui/window.h"

#include <memory>

namespace runtime
{
class Clock;
class EventPump;
} // namespace runtime

// Form1 on the desktop: the Qt Widgets window built from the lesson's design, with the lesson
// running on it.
class DesktopForm
{
public:
    DesktopForm(runtime::Clock &clock, runtime::EventPump &pump);

    // The top-level window.
    ui::Form &window() const { return qtWindow_->form(); }
    // Its controls by name, as the toolkit's widgets and items.
    ui::Window &qtWindow() const { return *qtWindow_; }
    Form1 &lesson() { return lesson_; }
    const Form1 &lesson() const { return lesson_; }

private:
    std::unique_ptr<ui::Window> qtWindow_;
    Form1 lesson_;
};
