// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance.h"

#include "ui/classicfont.h"
#include "ui/fontconfiguration.h"

#include <QApplication>

namespace ui
{

void applyClassicAppearance()
{
    QApplication::setStyle("Fusion");
    loadFontConfiguration();
    installFontSubstitutes();
    QApplication::setFont(classicFont(12));
}

void prepareDisplay()
{
    // A step repaints a few small rectangles. Sent to an X server through shared memory, each
    // flush costs a round trip to it before the next paint; sent with the request, it does not.
    qputenv("QT_XCB_NO_MITSHM", "1");
}

} // namespace ui
