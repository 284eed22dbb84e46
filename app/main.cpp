// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktopform.h"
#include "app/toolkittexts.h"
#include "runtime/clock.h"
#include "ui/appearance.h"
#include "ui/eventpump.h"
#include "ui/fontconfiguration.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ui::prepareDisplay();
    // Fonts load while the application connects to its display, which is mostly waiting.
    const ui::FontConfigurationLoader fonts;
    QApplication app(argc, argv);
    ui::applyClassicAppearance();
    installJapaneseToolkitTexts();

    runtime::SteadyClock clock;
    ui::QtEventPump pump;
    DesktopForm form(clock, pump);
    form.window().show();
    return QApplication::exec();
}
