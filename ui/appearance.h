#pragma once

namespace ui
{

// One look for the whole application, whatever the desktop: the Fusion style for the standard
// controls and the classic Japanese Gothic (or its substitute) as the default font. Call it once,
// after the QApplication exists and before the window is built.
void applyClassicAppearance();

} // namespace ui
