// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/formdesign.h"

#include <cstdint>
#include <span>
#include <string_view>

// The design of the window: every control with its position, colours, font and texts, and where
// the reset rests the overlays.
namespace layout
{

using runtime::Align;
using runtime::Box;
using runtime::ControlDesign;
using runtime::Font;
using runtime::FormDesign;
using runtime::isWindowed;
using runtime::Kind;
using runtime::kNone;
using runtime::kSystem;
using runtime::Point;
using runtime::Segment;
using runtime::Spoken;

// Windowed controls come first, in focus order; the lightweight ones of each container follow
// from back to front.
std::span<const ControlDesign> form1Layout();
// The design of one control; there is no control of another name.
const ControlDesign &design(std::string_view name, int index = -1);

inline constexpr const char *kForm1Name = "Form1";
inline constexpr const char *kForm1Caption = "４.比例と反比例 (by q.Xandel)";
inline constexpr int kForm1Width = 1024;
inline constexpr int kForm1Height = 687;
inline constexpr std::uint32_t kForm1BackColor = 0x00C0FFC0;

// The window as a runtime builds it.
FormDesign form1();

// What each pen button (Option1, by its index) draws with: a colour of the classic palette and
// the draw width; an eraser draws in white and shows a cursor of its size.
struct Pen {
    std::int16_t colour = 0;
    int width = 1;
    bool eraser = false;
};
// One for every Option1 of the design, by its index.
std::span<const Pen> pens();

inline constexpr int kGamenBorder = 2;

// Where gamen's client area, inside its sunken border, starts on the form.
Point gamenClientOrigin();

// Where the reset rests an overlay while it is not in use: a line's segment, a text box's
// left and top. Mostly the design places; Line3(1), Line4(0) and Text3 rest a little apart.
struct RestPlace {
    const char *name = "";
    int index = -1;
    Segment segment{};
    Point at{};
};
// The rest place of one overlay; there is no overlay of another name.
const RestPlace &restPlace(std::string_view name, int index = -1);

} // namespace layout
