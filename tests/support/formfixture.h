// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/desktopform.h"
#include "tests/fake/scriptedpump.h"
#include "tests/fake/virtualclock.h"
#include "tests/support/qtcontrols.h"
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
    std::unique_ptr<DesktopForm> form;
    QtControls controls;

    static void setUpApplication() { ui::applyClassicAppearance(); }

    FormFixture()
    {
        form = std::make_unique<DesktopForm>(clock, pump);
        controls = controlsOf(*form);
        pump.onExhausted = [this] { form->lesson().end(); };
    }

    const QtControls &c() const { return controls; }
    FormState &state() { return form->lesson().state(); }
    // Any control of the window by its name ("Option1(3)"): its widget, or its windowless item.
    QWidget *widget(const QString &key) const { return form->qtWindow().widget(key.toStdString()); }
    ui::Lightweight *item(const QString &key) const
    {
        return form->qtWindow().item(key.toStdString());
    }
    template <typename T> T *control(std::string_view name, int index = -1) const
    {
        return &runtime::get<T>(form->qtWindow(), name, index);
    }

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
