#pragma once

class QWidget;

// Whether the keyboard's focus is in a text field (a text box or the speed box), whose keys then
// keep their usual meaning.
bool textFieldHasFocus();
