// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/runhost.h"
#include "runtime/controlclasses.h"
#include "runtime/controls.h"
#include "runtime/picturebox.h"
#include "runtime/window.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The controls the handlers work with, by their layout names; arrays keep their layout indices,
// and the numbered controls sit at their number (check[1] is Check1). The lesson reads the
// buttons and boxes by their roles below. The rest of the window is found by name in the window.
// Kinds names the class of each kind of control: the runtime's face for the lesson
// (FormControls), a toolkit's own classes for the tests of that toolkit's window.
template <typename Kinds> struct ControlsOf {
    typename Kinds::Form *form1 = nullptr;
    typename Kinds::PictureBox *gamen = nullptr;
    typename Kinds::CommandButton *end = nullptr;
    std::array<typename Kinds::CommandButton *, 7> command{}; // 1 to 6
    std::array<typename Kinds::CheckBox *, 7> check{};        // 1 to 6
    typename Kinds::TextBox *text1 = nullptr;
    typename Kinds::TextBox *text2 = nullptr;
    typename Kinds::TextBox *text3 = nullptr;
    typename Kinds::ComboBox *combo1 = nullptr;
    // Every pen button of the layout, by its index.
    std::vector<typename Kinds::OptionButton *> option1;
    std::array<typename Kinds::Shape *, 2> shape1{};
    typename Kinds::Shape *shape3 = nullptr;
    std::array<typename Kinds::LineControl *, 2> line3{};
    std::array<typename Kinds::LineControl *, 2> line4{};
    typename Kinds::LineControl *line5 = nullptr;
    typename Kinds::LineControl *line6 = nullptr;

    // The same buttons and boxes by their roles.
    typename Kinds::CommandButton *automaticP = nullptr;  // 自動 Ｐさん
    typename Kinds::CommandButton *automaticPQ = nullptr; // 自動 Ｐさん・Ｑさん
    typename Kinds::CommandButton *reset = nullptr;       // 初期画面
    typename Kinds::CommandButton *manualP = nullptr;     // 手動 Ｐさん
    typename Kinds::CommandButton *manualPQ = nullptr;    // 手動 Ｐさん・Ｑさん
    typename Kinds::CommandButton *next = nullptr;        // 次
    // The overlay boxes by what they show.
    typename Kinds::CheckBox *positionLines = nullptr; // 位置: the walkers' lines to the axes
    typename Kinds::CheckBox *gapSegment = nullptr;    // ２人の差: the gap between P and Q
    typename Kinds::CheckBox *timeCursor = nullptr;    // 時間: the time's line
    typename Kinds::CheckBox *timeValue = nullptr;     // 値（時間）: the time's number
    typename Kinds::CheckBox *graphDots = nullptr;     // グラフ: the dots of the graph
    typename Kinds::CheckBox *gapValue = nullptr;      // 値（２人の差）: the gap's number

    // The controls of a window built from the lesson's layout; a missing one stops the program.
    static ControlsOf in(runtime::Window &w)
    {
        const auto get = [&w]<typename T>(T *&control, std::string_view name, int index = -1) {
            control = &runtime::get<T>(w, name, index);
        };
        ControlsOf c;
        c.form1 = &dynamic_cast<typename Kinds::Form &>(w.form());
        get(c.gamen, "gamen");
        get(c.end, "end");
        for (int n = 1; n <= 6; ++n) {
            get(c.command[std::size_t(n)], "Command" + std::to_string(n));
            get(c.check[std::size_t(n)], "Check" + std::to_string(n));
        }
        get(c.text1, "Text1");
        get(c.text2, "Text2");
        get(c.text3, "Text3");
        get(c.combo1, "Combo1");
        for (int i = 0; w.find("Option1", i) != nullptr; ++i) {
            get(c.option1.emplace_back(), "Option1", i);
        }
        for (int i = 0; i < 2; ++i) {
            get(c.shape1[std::size_t(i)], "Shape1", i);
            get(c.line3[std::size_t(i)], "Line3", i);
            get(c.line4[std::size_t(i)], "Line4", i);
        }
        get(c.shape3, "Shape3");
        get(c.line5, "Line5");
        get(c.line6, "Line6");
        c.automaticP = c.command[1];
        c.automaticPQ = c.command[2];
        c.reset = c.command[3];
        c.manualP = c.command[4];
        c.manualPQ = c.command[5];
        c.next = c.command[6];
        c.positionLines = c.check[1];
        c.gapSegment = c.check[2];
        c.timeCursor = c.check[3];
        c.timeValue = c.check[4];
        c.graphDots = c.check[5];
        c.gapValue = c.check[6];
        return c;
    }
};

using FaceKinds =
    runtime::ControlClasses<runtime::Form, runtime::PictureBox, runtime::CommandButton,
                            runtime::CheckBox, runtime::TextBox, runtime::ComboBox,
                            runtime::OptionButton, runtime::Shape, runtime::LineControl>;

using FormControls = ControlsOf<FaceKinds>;

// The window's state that outlives a handler: what the runs share with the rest of the window,
// and the pens' own.
struct FormState : RunState {
    std::int16_t penColor = 0;
    bool penDown = false;
    float lastX = 0;
    float lastY = 0;
};
