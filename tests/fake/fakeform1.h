// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/form1.h"
#include "lesson/layout.h"
#include "tests/fake/fakeruntime.h"
#include "tests/fake/scriptedpump.h"
#include "tests/fake/virtualclock.h"

// The lesson's Form1 in a fake window built from its design, on a virtual clock and a scripted
// pump: when the pump's budget runs out the window ends, so a run that hangs fails its test.
struct FakeForm1 {
    fake::Window window{layout::form1()};
    VirtualClock clock;
    ScriptedPump pump{clock};
    Form1 form{window, clock, pump};

    FakeForm1()
    {
        pump.onExhausted = [this] { form.end(); };
    }

    const FormControls &c() const { return form.controls(); }
    FormState &state() { return form.state(); }

    fake::PictureBox &gamen() const { return window.get<fake::PictureBox>("gamen"); }
    fake::CommandButton &button(const char *name) const
    {
        return window.get<fake::CommandButton>(name);
    }
    fake::CommandButton &next() const { return button("Command6"); }
    fake::CheckBox &check(int number) const
    {
        return window.get<fake::CheckBox>("Check" + std::to_string(number));
    }
    fake::OptionButton &option(int index) const
    {
        return window.get<fake::OptionButton>("Option1", index);
    }
    fake::Form &formWindow() { return window.form(); }
};
