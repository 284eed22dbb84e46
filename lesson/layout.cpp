// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace layout
{
namespace
{

// Colours are written 0x00BBGGRR, blue before red: kRed is 0x000000FF and kBlue 0x00FF0000. A web
// colour copied in as RRGGBB would swap the two.
constexpr std::uint32_t kLightGreen = 0x00C0FFC0;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kDarkGreen = 0x00004000;
constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kRed = 0x000000FF;
constexpr std::uint32_t kYellow = 0x0000FFFF;
constexpr std::uint32_t kCyan = 0x00FFFF00;
// Red and green full with blue at 80 gives a pale yellow, close to P's yellow circle; the next
// value is a pale cyan in the same way, close to Q's.
constexpr std::uint32_t kPButton = 0x0080FFFF;
constexpr std::uint32_t kPqButton = 0x00FFFF80;
// Olive edges P's circle and draws both Line3 lines; blue does the same for Q's circle and the
// Line4 lines. Changing one here changes circle and lines together.
constexpr std::uint32_t kOlive = 0x00008080;
constexpr std::uint32_t kBlue = 0x00FF0000;

// One maker per kind, so that each row of the table below names only what the kind has.

constexpr ControlDesign pictureBox(const char *name, Box box, std::uint32_t back, Font font,
                                   Spoken spoken)
{
    // Designated initialisers must follow the order in which ControlDesign declares its members,
    // here and in the makers below. A member left out keeps its default, as the container does
    // here. The border is the one gamenClientOrigin() adds, so the drawn frame and the computed
    // origin cannot drift apart.
    return {.kind = Kind::PictureBox,
            .name = name,
            .box = box,
            .backColor = back,
            .font = font,
            .borderWidth = kGamenBorder,
            .spoken = spoken};
}

constexpr ControlDesign commandButton(const char *name, const char *container, Box box,
                                      const char *caption, std::uint32_t back, Spoken spoken)
{
    // No font is taken, so a button keeps ControlDesign's default one. Buttons in a frame are
    // placed from the frame's corner: Command1 at (16, 24) fits the 113 by 137 of Frame1, which
    // itself stands at (8, 216).
    return {.kind = Kind::CommandButton,
            .name = name,
            .container = container,
            .box = box,
            .caption = caption,
            .backColor = back,
            .spoken = spoken};
}

constexpr ControlDesign textBox(const char *name, const char *container, Box box, const char *text,
                                Font font, Align alignment, Spoken spoken)
{
    // The box's first text travels in the caption member: Text2 starts with "0.0" and Text3 with
    // "000". The alignment is named by each row, since Text1 and Text2 are right-aligned and Text3
    // is centred.
    return {.kind = Kind::TextBox,
            .name = name,
            .container = container,
            .box = box,
            .caption = text,
            .font = font,
            .alignment = alignment,
            .spoken = spoken};
}

constexpr ControlDesign comboBox(const char *name, Box box, const char *text, Font font,
                                 const char *items, Spoken spoken)
{
    // The list is one string with blanks between the entries, so an entry cannot hold a blank
    // itself. The caption is the text shown at first, "20", which is also one of the entries.
    return {.kind = Kind::ComboBox,
            .name = name,
            .box = box,
            .caption = text,
            .font = font,
            .listItems = items,
            .spoken = spoken};
}

constexpr ControlDesign checkBox(const char *name, Box box, const char *caption, std::uint32_t back,
                                 Font font, Spoken spoken)
{
    // The captions in the table are only the controls' names. The words a reader sees beside the
    // boxes are separate labels, and the spoken name says what a box is for, so a new box needs
    // both.
    return {.kind = Kind::CheckBox,
            .name = name,
            .box = box,
            .caption = caption,
            .backColor = back,
            .font = font,
            .spoken = spoken};
}

constexpr ControlDesign frame(const char *name, Box box, const char *caption, std::uint32_t back,
                              Spoken spoken)
{
    // A frame must stand in the table before the buttons that name it as their container: Frame1
    // comes before Command1 and Command2.
    return {.kind = Kind::Frame,
            .name = name,
            .box = box,
            .caption = caption,
            .backColor = back,
            .spoken = spoken};
}

// The index ties a button to its pen: Option1 number 7 is the thick eraser, as is entry 7 of the
// pens. FormControls counts up from 0 until an index is missing, so a gap would hide every button
// after it.
constexpr ControlDesign optionButton(const char *name, int index, const char *container, Box box,
                                     const char *caption, std::uint32_t back, Font font,
                                     bool selected, Spoken spoken)
{
    // Only index 0, the thin red pen, is marked as selected in the table, and Form1::reset()
    // chooses the same one. Changing the first pen means changing both places.
    return {.kind = Kind::OptionButton,
            .name = name,
            .index = index,
            .container = container,
            .box = box,
            .caption = caption,
            .backColor = back,
            .font = font,
            .selected = selected,
            .spoken = spoken};
}

// Labels size themselves to their caption: only the corner is designed.
constexpr ControlDesign label(const char *name, int index, const char *container, double left,
                              double top, const char *caption, std::uint32_t back,
                              std::uint32_t fore, Font font)
{
    // Width and height keep Box's defaults. No spoken name is set either, which leaves a plain
    // label different from the heading below.
    return {.kind = Kind::Label,
            .name = name,
            .index = index,
            .container = container,
            .box = {left, top},
            .caption = caption,
            .backColor = back,
            .foreColor = fore,
            .font = font};
}

// The label that names the lesson: screen readers take it as the window's heading.
constexpr ControlDesign heading(const char *name, double left, double top, const char *caption,
                                std::uint32_t back, std::uint32_t fore, Font font)
{
    // The index -1 marks a control that belongs to no array, the value the other single controls
    // of the table carry too.
    ControlDesign design = label(name, -1, "Form1", left, top, caption, back, fore, font);
    // The spoken name is the caption itself, "比例の利用", so the title is written once and what is
    // shown and what is said stay the same.
    design.spoken = {caption};
    return design;
}

// Serves rectangles and circles alike, hence the kind as first argument. A circle is given by its
// box too: Shape1 is 50 wide and 33 high, so the box is not square.
constexpr ControlDesign shape(Kind kind, const char *name, int index, const char *container,
                              Box box, std::uint32_t fill, std::uint32_t border)
{
    // The general colour members take on a shape's meaning here: the back colour is the fill and
    // the fore colour the outline. Shape3 has no fill, only an outline.
    return {.kind = kind,
            .name = name,
            .index = index,
            .container = container,
            .box = box,
            .backColor = fill,
            .foreColor = border};
}

// A line has no box; its segment gives both ends as x, y, x, y. Line1 runs from (256, 600) to
// (136, 600), right to left, so code must not expect the left end first.
constexpr ControlDesign line(const char *name, int index, const char *container, Segment segment,
                             std::uint32_t colour, int width, bool dashed)
{
    // The line's colour goes into the fore colour, as a shape's outline does, and its width into
    // the border width.
    return {.kind = Kind::Line,
            .name = name,
            .index = index,
            .container = container,
            .segment = segment,
            .foreColor = colour,
            .borderWidth = width,
            .dashed = dashed};
}

constexpr ControlDesign picture(const char *name, Box box)
{
    // Neither container nor index is named, so both keep their defaults; Image1 stands among the
    // form's own lightweight controls.
    return {.kind = Kind::Picture, .name = name, .box = box};
}

// Short names keep the columns of the table narrow; they stand for the kind argument of shape().
constexpr Kind R = Kind::Rectangle;
constexpr Kind C = Kind::Circle;
constexpr Font kBold9{9, true};
// The size is 14.25, not the 14 of the name. The walkers' name labels and the box of the gap's
// value share it, so a change here touches all of them.
constexpr Font kBold14{14.25, true};

// clang-format off
constexpr std::array kForm1 = std::to_array<ControlDesign>({
    // Windowed controls, in focus order (containers before what they hold).
    //             name        container  left  top  width height  caption / text   colours, font ...
    pictureBox   ("gamen",                {280,  96, 729, 577},                      kWhite, {9}, {"グラフ"}),
    commandButton("end",       "Form1",   {928,   8,  81,  33}, "終了",              0x00FFC0C0, {"終了"}),
    textBox      ("Text1",     "Form1",   {352,  16,  81,  33}, "Text1",             {18}, Align::Right, {"時間（分）"}),
    comboBox     ("Combo1",               {832,  64,  41,  21}, "20",                {9.75}, "01 05 10 20 40", {"表示速度"}),
    commandButton("Command3",  "Form1",   { 16,  64,  89,  33}, "初期画面",          0x0080FF80, {"初期画面"}),
    checkBox     ("Check1",               {504,  64,  17,  17}, "Check1",            kLightGreen, {9}, {"位置"}),
    checkBox     ("Check2",               {616,  40,  17,  17}, "Check2",            kLightGreen, {9}, {"２人の差"}),
    checkBox     ("Check3",               {712,  40,  17,  17}, "Check3",            kLightGreen, {9}, {"時間"}),
    textBox      ("Text2",     "gamen",   {568,   8,  65,  28}, "0.0",               {20.25}, Align::Right, {"時間の値"}),
    checkBox     ("Check4",               {712,  64,  17,  17}, "Check4",            kLightGreen, {9}, {"値（時間）"}),
    checkBox     ("Check5",               {392,  64,  17,  17}, "Check5",            kLightGreen, {9}, {"グラフ"}),
    textBox      ("Text3",     "gamen",   {648,   8,  49,  28}, "000",               kBold14, Align::Centre, {"２人の差の値"}),
    checkBox     ("Check6",               {616,  64,  17,  17}, "Check6",            kLightGreen, {9}, {"値（２人の差）"}),
    frame        ("Frame1",               {  8, 216, 113, 137}, "自動",              kLightGreen, {"自動"}),
    commandButton("Command1",  "Frame1",  { 16,  24,  81,  41}, "Ｐさん",            kPButton, {"Ｐさん", "自動"}),
    commandButton("Command2",  "Frame1",  {  8,  80,  97,  41}, "Ｐさん・Ｑさん",    kPqButton, {"Ｐさん・Ｑさん", "自動"}),
    frame        ("Frame2",               {  8, 368, 113, 193}, "手動",              kLightGreen, {"手動"}),
    commandButton("Command4",  "Frame2",  { 16,  24,  81,  41}, "Ｐさん",            kPButton, {"Ｐさん", "手動"}),
    commandButton("Command5",  "Frame2",  {  8,  80,  97,  41}, "Ｐさん・Ｑさん",    kPqButton, {"Ｐさん・Ｑさん", "手動"}),
    commandButton("Command6",  "Frame2",  { 56, 136,  41,  41}, "次",                0x0080C0FF, {"次", "手動"}),
    optionButton ("Option1", 11, "gamen", {272,   8,  41,  17}, "紫",                kWhite, {9}, false, {"太字 紫"}),
    optionButton ("Option1", 10, "gamen", {232,   8,  41,  17}, "緑",                kWhite, {9}, false, {"太字 緑"}),
    optionButton ("Option1",  9, "gamen", {272,  24,  41,  17}, "紫",                kWhite, {9}, false, {"細字 紫"}),
    optionButton ("Option1",  8, "gamen", {232,  24,  41,  17}, "緑",                kWhite, {9}, false, {"細字 緑"}),
    optionButton ("Option1",  7, "gamen", {312,   8,  65,  17}, "消しゴム",          kWhite, {9}, false, {"太字 消しゴム"}),
    optionButton ("Option1",  6, "gamen", {192,   8,  41,  17}, "青",                kWhite, {9}, false, {"太字 青"}),
    optionButton ("Option1",  5, "gamen", {152,   8,  41,  17}, "黄",                kWhite, {9}, false, {"太字 黄"}),
    optionButton ("Option1",  4, "gamen", {112,   8,  41,  17}, "赤",                kWhite, {9}, false, {"太字 赤"}),
    optionButton ("Option1",  3, "gamen", {312,  24,  65,  17}, "消しゴム",          kWhite, {9}, false, {"細字 消しゴム"}),
    optionButton ("Option1",  2, "gamen", {192,  24,  41,  17}, "青",                kWhite, {9}, false, {"細字 青"}),
    optionButton ("Option1",  1, "gamen", {152,  24,  41,  17}, "黄",                kWhite, {9}, false, {"細字 黄"}),
    optionButton ("Option1",  0, "gamen", {112,  24,  41,  17}, "赤",                kWhite, {9}, true,  {"細字 赤"}),

    // Lightweight controls of Form1, from back to front.
    //        name    index container  geometry                     colours ...
    shape(R, "Shape2",  -1, "Form1", {136, 128, 121, 472},          0x00E0E0E0, kNone),
    picture( "Image1",               {120, 108, 152,  93}),
    line(    "Line1",   -1, "Form1", {256, 600, 136, 600},          kRed, 5, false),
    shape(C, "Shape1",   0, "Form1", {144, 600,  50,  33},          kYellow, kOlive),
    shape(C, "Shape1",   1, "Form1", {200, 600,  50,  33},          kCyan, kBlue),
    label(   "Label1",  -1, "Form1", 288,  16, "時間",              kLightGreen, kDarkGreen, {21.75}),
    label(   "Label2",  -1, "Form1", 440,  16, "分",                kLightGreen, kDarkGreen, {21.75}),
    label(   "Label3",  -1, "Form1", 760,  64, "表示速度",          kLightGreen, kBlack, {12}),
    label(   "Label4",   0, "Form1", 136, 648, "Ｐさん",            kYellow, kSystem, kBold14),
    label(   "Label5",  -1, "Form1", 200, 648, "Ｑさん",            kCyan, kSystem, kBold14),
    line(    "Line2",   -1, "Form1", {192, 200, 192, 600},          kSystem, 1, true),
    heading( "Label6",           8,   8, "比例の利用",                0x00008000, kWhite, {26.25}),
    label(   "Label7",  -1, "Form1", 425,  64, "位　　 置",         kLightGreen, kBlack, {14.25}),
    label(   "Label8",  -1, "Form1", 536,  40, "２人の差",          kLightGreen, kBlack, {14.25}),
    line(    "Line4",    0, "Form1", {464,  88, 488,  88},          kBlue, 3, false),
    line(    "Line3",    0, "Form1", {432,  88, 456,  88},          kOlive, 3, false),
    label(   "Label9",  -1, "Form1", 640,  40, "時　　間",          kLightGreen, kBlack, {14.25}),
    label(   "Label10", -1, "Form1", 685,  64, "値",                kLightGreen, kBlack, {14.25}),
    label(   "Label11", -1, "Form1", 310,  64, "グ　ラ　フ",        kLightGreen, kBlack, {14.25}),
    label(   "Label12", -1, "Form1", 586,  64, "値",                kLightGreen, kBlack, {14.25}),

    // Lightweight controls of gamen, from back to front.
    line(    "Line3",    1, "gamen", {424,  32, 448,  32},          kOlive, 3, false),
    line(    "Line4",    1, "gamen", {456,  32, 480,  32},          kBlue, 3, false),
    line(    "Line6",   -1, "gamen", {520,  32, 544,  32},          0x0000C000, 3, false),
    line(    "Line5",   -1, "gamen", {488,  32, 512,  32},          kRed, 3, false),
    label(   "Label4",   1, "gamen",  80,  26, "細字",              kWhite, kSystem, {9}),
    label(   "Label4",   2, "gamen",  80,  10, "太字",              kWhite, kSystem, kBold9),
    shape(C, "Shape3",  -1, "gamen", {384,  12,  33,  25},          kNone, kSystem),
});
// clang-format on

// clang-format off
constexpr std::array kRestPlaces = {
    RestPlace{"Line3", 0, {432, 88, 456, 88}},
    RestPlace{"Line3", 1, {425, 32, 448, 32}}, // 1 px right of its design place
    RestPlace{"Line4", 0, {468, 88, 488, 88}}, // 4 px right of its design place
    RestPlace{"Line4", 1, {456, 32, 480, 32}},
    RestPlace{"Line5", -1, {488, 32, 512, 32}},
    RestPlace{"Line6", -1, {520, 32, 544, 32}},
    RestPlace{"Text2", -1, {}, {568, 8}},
    RestPlace{"Text3", -1, {}, {648, 15}},     // 7 px below its design place
};
// clang-format on

// Indexed like Option1: the thin row is 0-3, 8, 9 and the thick row 4-7, 10, 11.
// clang-format off
constexpr std::array<Pen, 12> kPens = {{
    {12, 3, false}, {14, 3, false}, {9, 3, false}, {15, 15, true}, // thin 赤 黄 青, thin eraser
    {12, 6, false}, {14, 6, false}, {9, 6, false}, {15, 25, true}, // thick 赤 黄 青, thick eraser
    {10, 3, false}, {13, 3, false}, {10, 6, false}, {13, 6, false}, // thin 緑 紫, thick 緑 紫
}};
// clang-format on

// The row of a table by name and index; a name the table lacks is a programming error.
template <typename Row, std::size_t size>
const Row &row(const std::array<Row, size> &table, std::string_view name, int index)
{
    // A linear search in which the first match wins, so a name and index given twice would leave
    // the second row unreachable.
    for (const Row &r : table) {
        // Both parts must agree: Line3 exists as 0 and as 1, and asking for it with -1 finds
        // neither. Single controls are found by -1.
        if (r.name == name && r.index == index) {
            return r;
        }
    }
    // A string_view need not end in a zero, so the length is passed as the precision, which printf
    // takes as an int. Asking for Line3 with index 5 prints "The layout has no control Line3(5)."
    std::fprintf(stderr, "The layout has no control %.*s(%d).\n", int(name.size()), name.data(),
                 index);
    // The function returns a reference, and without a matching row there is nothing it could refer
    // to; it stops instead of returning.
    std::abort();
}

} // namespace

FormDesign form1()
{
    // The controls come from the same table that form1Layout() and design() read, so a window
    // built from this design and a later lookup by name agree.
    return {.name = kForm1Name,
            .caption = kForm1Caption,
            .width = kForm1Width,
            .height = kForm1Height,
            .backColor = kForm1BackColor,
            .controls = kForm1};
}

std::span<const ControlDesign> form1Layout()
{
    // The view points into a constant of static storage, so it stays valid for the whole run. The
    // rows keep their order, which carries meaning: focus order for the windowed controls, back to
    // front for the lightweight ones.
    return kForm1;
}

std::span<const Pen> pens()
{
    // To be indexed with the Option1 index, not with a row's position in the control table, where
    // the buttons are listed from 11 down to 0. Entry 4 is the thick red pen, {12, 6, false}.
    return kPens;
}

const ControlDesign &design(std::string_view name, int index)
{
    // Gives the place a control was designed with, which for some is not where it rests: Text3 is
    // designed at top 8 but rests at 15. Use restPlace() for the latter. The reference stays valid
    // for the whole run.
    return row(kForm1, name, index);
}

const RestPlace &restPlace(std::string_view name, int index)
{
    // Only Line3 to Line6, Text2 and Text3 have a rest place; any other name, even one the layout
    // knows, stops the program. Lines carry a segment, while the two text boxes leave it empty and
    // carry a corner.
    return row(kRestPlaces, name, index);
}

Point gamenClientOrigin()
{
    // The box is measured to the outside of the border, while what gamen holds is placed inside
    // it. With gamen at (280, 96), the result is (280 + kGamenBorder, 96 + kGamenBorder); adding a
    // child's corner to it gives the child's place on the form.
    const Box &box = design("gamen").box;
    return {box.left + kGamenBorder, box.top + kGamenBorder};
}

} // namespace layout
