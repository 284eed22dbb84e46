// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/desktopform.h"
#include "lesson/formcontrols.h"
#include "ui/checkbox.h"
#include "ui/combobox.h"
#include "ui/commandbutton.h"
#include "ui/form.h"
#include "ui/linecontrol.h"
#include "ui/optionbutton.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"
#include "ui/window.h"

// The controls the lesson's handlers work with, under the lesson's names, as the toolkit's
// widgets and items: what the tests press, type into and look at.
using QtKinds =
    runtime::ControlClasses<ui::Form, ui::PictureBox, ui::CommandButton, ui::CheckBox, ui::TextBox,
                            ui::ComboBox, ui::OptionButton, ui::Shape, ui::LineControl>;

using QtControls = ControlsOf<QtKinds>;

inline QtControls controlsOf(DesktopForm &form)
{
    return QtControls::in(form.qtWindow());
}
