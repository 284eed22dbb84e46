#pragma once

#include "app/form1.h"
#include "tests/support/scriptedpump.h"
#include "tests/support/virtualclock.h"
#include "ui/appearance.h"
#include "ui/form.h"

#include <QApplication>
#include <QImage>
#include <QTest>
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

    const FormControls &c() const { return form->controls(); }
    FormState &state() { return form->state(); }

    // The window as shown, or gamen's client area, painted offscreen.
    QImage grabWindow() const { return form->window().grab().toImage(); }
};

// A text box's text, for comparing with the toolkit's strings.
inline QString textOf(const runtime::TextBox &box)
{
    return QString::fromStdString(box.text());
}

// Shows the fixture's window and waits until it is exposed, for input sent through the window.
inline bool showWindow(FormFixture &f)
{
    f.form->window().show();
    return QTest::qWaitForWindowExposed(&f.form->window());
}
