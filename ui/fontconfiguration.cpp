// SPDX-License-Identifier: GPL-3.0-or-later
#include "fontconfiguration.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <unistd.h>

namespace ui
{

namespace
{

// Where Debian's fonts-ipafont-gothic puts IPAPGothic, the first substitute.
constexpr const char *kFaceFile = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

// The face's folder, the system's font caches, and the rendering the system's defaults give it:
// slight hinting and the default LCD filter.
constexpr const char *kConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/opentype/ipafont-gothic</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="pattern">
    <edit name="hinting" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

void configureFaceAlone()
{
    if (access(kFaceFile, R_OK) != 0) {
        FcInit();
        return;
    }
    FcConfig *config = FcConfigCreate();
    const auto *xml = reinterpret_cast<const FcChar8 *>(kConfiguration);
    const bool built = config != nullptr && FcConfigParseAndLoadFromMemory(config, xml, FcTrue) &&
                       FcConfigBuildFonts(config);
    const FcFontSet *fonts = built ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
    if (fonts != nullptr && fonts->nfont > 0) {
        FcConfigSetCurrent(config);
    } else {
        FcInit();
    }
    if (config != nullptr) {
        // The current configuration holds a reference of its own.
        FcConfigDestroy(config);
    }
}

} // namespace

void loadFontConfiguration()
{
    static std::once_flag once;
    std::call_once(once, configureFaceAlone);
}

} // namespace ui
