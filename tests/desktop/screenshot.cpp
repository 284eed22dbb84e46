// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the window offscreen after a full two-walker run with every overlay ticked, and saves it
// (for the README):  make_screenshot docs/screenshot.png
#include "app/desktopform.h"
#include "runtime/clock.h"
#include "ui/appearance.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/eventpump.h"
#include "ui/form.h"
#include "ui/window.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::applyClassicAppearance();

    runtime::SteadyClock clock;
    ui::QtEventPump pump;
    DesktopForm form(clock, pump);
    const ui::Window &w = form.qtWindow();
    for (int n = 1; n <= 6; ++n) {
        runtime::get<ui::CheckBox>(w, "Check" + std::to_string(n)).click();
    }
    auto &speed = runtime::get<ui::ComboBox>(w, "Combo1");
    speed.setEditText("0");
    runtime::get<ui::CommandButton>(w, "Command2").click();
    speed.setEditText("20");
    return form.window().grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
