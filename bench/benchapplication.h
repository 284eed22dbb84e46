#pragma once

#include "app/desktopform.h"
#include "runtime/clock.h"
#include "ui/appearance.h"
#include "ui/eventpump.h"

#include <QApplication>
#include <memory>

// A benchmark's application: offscreen unless QT_QPA_PLATFORM names a platform, with the
// program's own look.
inline std::unique_ptr<QApplication> startBenchApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ui::prepareDisplay();
    auto app = std::make_unique<QApplication>(argc, argv);
    ui::applyClassicAppearance();
    return app;
}

// The program's window as it runs: on the steady clock and the Qt event pump.
struct LiveForm {
    runtime::SteadyClock clock;
    ui::QtEventPump pump;
    DesktopForm form{clock, pump};
};
