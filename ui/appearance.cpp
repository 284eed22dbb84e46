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

} // namespace ui
