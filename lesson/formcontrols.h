#pragma once

#include "runtime/controls.h"
#include "runtime/window.h"
#include "sim/runhost.h"

#include <array>
#include <cstdint>

// The controls the handlers work with, by their layout names; arrays keep their layout indices,
// and the numbered controls sit at their number (check[1] is Check1). The rest of the window is
// found by name in the window.
struct FormControls {
    runtime::Form *form1 = nullptr;
    runtime::PictureBox *gamen = nullptr;
    runtime::CommandButton *end = nullptr;
    std::array<runtime::CommandButton *, 7> command{}; // 1 to 6
    std::array<runtime::CheckBox *, 7> check{};        // 1 to 6
    runtime::TextBox *text1 = nullptr;
    runtime::TextBox *text2 = nullptr;
    runtime::TextBox *text3 = nullptr;
    runtime::ComboBox *combo1 = nullptr;
    std::array<runtime::OptionButton *, 12> option1{};
    std::array<runtime::Shape *, 2> shape1{};
    runtime::Shape *shape3 = nullptr;
    std::array<runtime::LineControl *, 2> line3{};
    std::array<runtime::LineControl *, 2> line4{};
    runtime::LineControl *line5 = nullptr;
    runtime::LineControl *line6 = nullptr;
};

// The window's state that outlives a handler: what the runs share with the rest of the window,
// and the pens' own.
struct FormState : RunState {
    std::int16_t penColor = 0;
    bool penDown = false;
    float lastX = 0;
    float lastY = 0;
};
