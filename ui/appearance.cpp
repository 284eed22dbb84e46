#include "appearance.h"

#include "ui/classicfont.h"

#include <QApplication>

namespace ui
{

void applyClassicAppearance()
{
    QApplication::setStyle("Fusion");
    installFontSubstitutes();
    QApplication::setFont(classicFont(12));
}

} // namespace ui
