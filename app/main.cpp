#include "classicfont.h"
#include "clock.h"
#include "eventpump.h"
#include "form.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // One style everywhere, so the window looks the same on every desktop.
    QApplication::setStyle("Fusion");
    ui::installFontSubstitutes();
    QApplication::setFont(ui::classicFont(12));

    ui::SteadyClock clock;
    ui::QtEventPump pump;
    Form1 form(clock, pump);
    form.window().show();
    return QApplication::exec();
}
