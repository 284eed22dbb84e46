#include "appearance.h"
#include "clock.h"
#include "eventpump.h"
#include "form.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ui::applyClassicAppearance();

    ui::SteadyClock clock;
    ui::QtEventPump pump;
    Form1 form(clock, pump);
    form.window().show();
    return QApplication::exec();
}
