// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The toolkit's own texts, such as the menu of a text box, in Japanese like the rest of the
// window: taken from the toolkit's translations where they are installed, and left in English
// where they are not. Call it once the application exists; true when the translations loaded.
bool installJapaneseToolkitTexts();
