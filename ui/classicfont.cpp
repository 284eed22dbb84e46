// SPDX-License-Identifier: GPL-3.0-or-later
#include "classicfont.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>

namespace ui
{

void installFontSubstitutes()
{
    QStringList substitutes = {"IPAPGothic", "VL PGothic"};
    // Any other Japanese sans face comes last, so the texts never fall back to a face without kana.
    const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
    for (const QString &family : japanese) {
        if (family.contains("Gothic", Qt::CaseInsensitive) || family.contains("Sans")) {
            substitutes << family;
        }
    }
    QFont::insertSubstitutions(kClassicFamily, substitutes);
}

int pixelsForPoints(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont classicFont(double points, bool bold)
{
    QFont font(kClassicFamily);
    font.setPixelSize(pixelsForPoints(points));
    font.setBold(bold);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging | QFont::PreferNoShaping));
    return font;
}

} // namespace ui
