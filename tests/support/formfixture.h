#pragma once

#include "appearance.h"
#include "form.h"
#include "form1.h"
#include "scriptedpump.h"
#include "virtualclock.h"

#include <QApplication>
#include <QImage>
#include <memory>

// The window as the program builds it, on a virtual clock and a scripted pump.
struct FormFixture {
    VirtualClock clock;
    ScriptedPump pump{clock};
    std::unique_ptr<Form1> form;

    static void setUpApplication() { ui::applyClassicAppearance(); }

    FormFixture()
    {
        form = std::make_unique<Form1>(clock, pump);
        pump.onExhausted = [this] { form->end(); };
    }

    const ui::FormControls &c() const { return form->controls(); }
    ui::FormState &state() { return form->state(); }

    // The window as shown, or gamen's client area, painted offscreen.
    QImage grabWindow() const { return form->window().grab().toImage(); }
};
