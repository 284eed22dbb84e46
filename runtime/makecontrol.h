// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controlclasses.h"
#include "runtime/formdesign.h"

#include <memory>

namespace runtime
{

// The control of a design row, as the runtime's class of its kind (Kinds: its ControlClasses),
// made from the row, or for a shape and a line from the place
// the row gives, and then what the runtime adds (args). Frames, labels and pictures are plain
// controls: the runtime shows them and the program only finds them.
template <typename Kinds, typename... Args>
std::unique_ptr<Control> makeControl(const ControlDesign &row, Args &&...args)
{
    switch (row.kind) {
    case Kind::CommandButton:
        return std::make_unique<typename Kinds::CommandButton>(row, args...);
    case Kind::CheckBox:
        return std::make_unique<typename Kinds::CheckBox>(row, args...);
    case Kind::OptionButton:
        return std::make_unique<typename Kinds::OptionButton>(row, args...);
    case Kind::ComboBox:
        return std::make_unique<typename Kinds::ComboBox>(row, args...);
    case Kind::TextBox:
        return std::make_unique<typename Kinds::TextBox>(row, args...);
    case Kind::PictureBox:
        return std::make_unique<typename Kinds::PictureBox>(row, args...);
    case Kind::Rectangle:
    case Kind::Circle:
        return std::make_unique<typename Kinds::Shape>(geometryOf(row.box), args...);
    case Kind::Line:
        return std::make_unique<typename Kinds::LineControl>(endsOf(row.segment), args...);
    case Kind::Frame:
    case Kind::Label:
    case Kind::Picture:
        break;
    }
    return std::make_unique<Control>();
}

} // namespace runtime
