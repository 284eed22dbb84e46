#pragma once

#include <cstdint>
#include <span>

namespace layout
{

enum class Kind {
    Frame,
    CommandButton,
    CheckBox,
    TextBox,
    ComboBox,
    PictureBox,
    OptionButton,
    Label,
    Rectangle,
    Circle,
    Line,
    Picture,
};

// Colours are 0x00BBGGRR as the layout stores them; these two values stand outside that range.
inline constexpr std::uint32_t kSystem = 0xFF000000; // the platform's colour for the role
inline constexpr std::uint32_t kNone = 0xFE000000;   // transparent fill or no border

// One control of the window with its design values. Lines give X1, Y1, X2, Y2 in place of
// left, top, width and height. Shapes take backColor as fill and foreColor as border colour.
struct ControlDesign {
    Kind kind;
    const char *name;
    int index = -1;
    const char *container = "Form1";
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    const char *caption = "";
    std::uint32_t backColor = kSystem;
    std::uint32_t foreColor = kSystem;
    double fontPoints = 12;
    bool bold = false;
    int alignment = 0; // text boxes: 0 left, 1 right, 2 centred
    int borderWidth = 1;
    bool dashed = false;
    const char *listItems = ""; // combo box entries, separated by blanks
    bool selected = false;      // option buttons
    // What screen readers announce: the name, and for buttons in a frame the frame's caption.
    const char *accessibleName = "";
    const char *accessibleDescription = "";
};

// Windowed controls come first, in focus order; the windowless ones of each container follow
// from back to front.
std::span<const ControlDesign> form1Layout();

inline constexpr const char *kForm1Caption = "４.比例と反比例 (by q.Xandel)";
inline constexpr int kForm1Width = 1024;
inline constexpr int kForm1Height = 687;
inline constexpr std::uint32_t kForm1BackColor = 0x00C0FFC0;
inline constexpr int kGamenBorder = 2;

} // namespace layout
