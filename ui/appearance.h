// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui
{

// One look for the whole application, whatever the desktop: the Fusion style for the standard
// controls and the classic Japanese Gothic (or its substitute) as the default font. Call it once,
// after the QApplication exists and before the window is built.
void applyClassicAppearance();

// How the application is to talk to its display, read while it connects: call it before the
// QApplication exists.
void prepareDisplay();

} // namespace ui
