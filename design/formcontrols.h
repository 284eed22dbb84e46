#pragma once

#include "sim/runhost.h"

#include <array>
#include <cstdint>

namespace ui
{
class CheckBox;
class ComboBox;
class CommandButton;
class Form;
class ImageItem;
class LineControl;
class OptionButton;
class PictureBox;
class Shape;
class TextBox;
} // namespace ui

// The controls the handlers work with, by their layout names; arrays keep their layout indices,
// and the numbered controls sit at their number (check[1] is Check1). The rest of the window is
// found by name in the layout's registry.
struct FormControls {
    ui::Form *form1 = nullptr;
    ui::PictureBox *gamen = nullptr;
    ui::CommandButton *end = nullptr;
    std::array<ui::CommandButton *, 7> command{}; // 1 to 6
    std::array<ui::CheckBox *, 7> check{};        // 1 to 6
    ui::TextBox *text1 = nullptr;
    ui::TextBox *text2 = nullptr;
    ui::TextBox *text3 = nullptr;
    ui::ComboBox *combo1 = nullptr;
    std::array<ui::OptionButton *, 12> option1{};
    std::array<ui::Shape *, 2> shape1{};
    ui::Shape *shape3 = nullptr;
    std::array<ui::LineControl *, 2> line3{};
    std::array<ui::LineControl *, 2> line4{};
    ui::LineControl *line5 = nullptr;
    ui::LineControl *line6 = nullptr;
    ui::ImageItem *image1 = nullptr;
};

// The window's state that outlives a handler: what the runs share with the rest of the window,
// and the pens' own.
struct FormState : RunState {
    std::int16_t penColor = 0;
    bool penDown = false;
    float lastX = 0;
    float lastY = 0;
};
