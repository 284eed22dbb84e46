// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/controls.h"

#include <cstdint>
#include <span>

// What a window runtime builds a form from: one row per control, with its design values. The
// rows themselves are the program's (lesson/layout.cpp).
namespace runtime
{

enum class Kind {
    // Windowed controls: widgets of their own, in front of everything their container paints.
    Frame,
    CommandButton,
    CheckBox,
    TextBox,
    ComboBox,
    PictureBox,
    OptionButton,
    // Lightweight controls: painted by their container, never taking the mouse.
    Label,
    Rectangle,
    Circle,
    Line,
    Picture,
};

constexpr bool isWindowed(Kind kind)
{
    switch (kind) {
    case Kind::Label:
    case Kind::Rectangle:
    case Kind::Circle:
    case Kind::Line:
    case Kind::Picture:
        return false;
    default:
        return true;
    }
}

enum class Align { Left, Right, Centre };

// Colours are 0x00BBGGRR as the layout stores them; these two values stand outside that range.
inline constexpr std::uint32_t kSystem = 0xFF000000; // the platform's colour for the role
inline constexpr std::uint32_t kNone = 0xFE000000;   // transparent fill or no border

// Pixels in the container's client area.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct Segment {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// Where a control built from its row stands at first.
constexpr Geometry geometryOf(const Box &box)
{
    return {float(box.left), float(box.top), float(box.width), float(box.height)};
}

constexpr Ends endsOf(const Segment &segment)
{
    return {float(segment.x1), float(segment.y1), float(segment.x2), float(segment.y2)};
}

struct Point {
    double x = 0;
    double y = 0;
};

struct Font {
    double points = 12;
    bool bold = false;
};

// What screen readers announce: the name, and for buttons in a frame the frame's caption. A label
// with a name is the window's heading.
struct Spoken {
    const char *name = "";
    const char *description = "";
};

// One control of the window with its design values. Lines have a segment, every other kind a
// box; shapes take backColor as fill and foreColor as border colour.
struct ControlDesign {
    Kind kind = Kind::Label;
    const char *name = "";
    int index = -1;
    const char *container = "Form1";
    Box box{};
    Segment segment{};
    const char *caption = "";
    std::uint32_t backColor = kSystem;
    std::uint32_t foreColor = kSystem;
    Font font{};
    Align alignment = Align::Left;
    int borderWidth = 1;
    bool dashed = false;
    const char *listItems = ""; // combo box entries, separated by blanks
    bool selected = false;      // option buttons
    Spoken spoken{};
};

// A whole form: its own name, caption, client size and back colour, and its controls, windowed
// ones first in focus order, then the lightweight ones of each container from back to front.
struct FormDesign {
    const char *name = "";
    const char *caption = "";
    int width = 0;
    int height = 0;
    std::uint32_t backColor = 0;
    std::span<const ControlDesign> controls;
};

} // namespace runtime
