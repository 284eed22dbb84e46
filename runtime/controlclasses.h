// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace runtime
{

// One runtime's class of each kind of control: the face's own for the lesson, a toolkit's for
// the tests of its window, the classes a runtime builds its controls as.
template <typename FormClass, typename PictureBoxClass, typename CommandButtonClass,
          typename CheckBoxClass, typename TextBoxClass, typename ComboBoxClass,
          typename OptionButtonClass, typename ShapeClass, typename LineControlClass>
struct ControlClasses {
    using Form = FormClass;
    using PictureBox = PictureBoxClass;
    using CommandButton = CommandButtonClass;
    using CheckBox = CheckBoxClass;
    using TextBox = TextBoxClass;
    using ComboBox = ComboBoxClass;
    using OptionButton = OptionButtonClass;
    using Shape = ShapeClass;
    using LineControl = LineControlClass;
};

} // namespace runtime
