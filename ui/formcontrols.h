#pragma once

#include <array>
#include <cstdint>

class QComboBox;

namespace ui
{

class CheckBox;
class CommandButton;
class Form;
class ImageItem;
class LineControl;
class OptionButton;
class PictureBox;
class Shape;
class TextBox;

// The controls the handlers work with, by their layout names; arrays keep their layout indices,
// and the numbered controls sit at their number (check[1] is Check1). The rest of the window is
// found by name in the layout's registry.
struct FormControls {
    Form *form1 = nullptr;
    PictureBox *gamen = nullptr;
    CommandButton *end = nullptr;
    std::array<CommandButton *, 7> command{}; // 1 to 6
    std::array<CheckBox *, 7> check{};        // 1 to 6
    TextBox *text1 = nullptr;
    TextBox *text2 = nullptr;
    TextBox *text3 = nullptr;
    QComboBox *combo1 = nullptr;
    std::array<OptionButton *, 12> option1{};
    std::array<Shape *, 2> shape1{};
    Shape *shape3 = nullptr;
    std::array<LineControl *, 2> line3{};
    std::array<LineControl *, 2> line4{};
    LineControl *line5 = nullptr;
    LineControl *line6 = nullptr;
    ImageItem *image1 = nullptr;
};

// The window's state that outlives a handler.
struct FormState {
    std::int16_t stepY = 0;
    std::int16_t nextFlag = 0;
    std::int16_t penColor = 0;
    bool penDown = false;
    float lastX = 0;
    float lastY = 0;
};

} // namespace ui
