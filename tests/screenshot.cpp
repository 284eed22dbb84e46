// Paints the window offscreen after a full two-walker run with every overlay ticked, and saves it
// (for the README):  make_screenshot docs/screenshot.png
#include "app/form1.h"
#include "runtime/clock.h"
#include "ui/appearance.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/eventpump.h"
#include "ui/form.h"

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
    Form1 form(clock, pump);
    const FormControls &c = form.controls();
    for (int n = 1; n <= 6; ++n) {
        c.check[std::size_t(n)]->click();
    }
    c.combo1->setEditText("0");
    c.command[2]->click();
    c.combo1->setEditText("20");
    return form.window().grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
