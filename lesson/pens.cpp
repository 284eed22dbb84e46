#include "pens.h"

#include "runtime/colour.h"

#include <array>

namespace
{

struct Pen {
    std::int16_t colour;
    int width;
    bool eraser;
};

// Indexed like Option1: the thin row is 0-3, 8, 9 and the thick row 4-7, 10, 11.
// clang-format off
constexpr std::array<Pen, 12> kPens = {{
    {12, 3, false}, {14, 3, false}, {9, 3, false}, {15, 15, true}, // thin 赤 黄 青, thin eraser
    {12, 6, false}, {14, 6, false}, {9, 6, false}, {15, 25, true}, // thick 赤 黄 青, thick eraser
    {10, 3, false}, {13, 3, false}, {10, 6, false}, {13, 6, false}, // thin 緑 紫, thick 緑 紫
}};
// clang-format on

} // namespace

Pens::Pens(const FormControls &controls, FormState &state, std::function<void()> reset)
    : controls_(controls), state_(state), reset_(std::move(reset))
{
}

void Pens::selectPen(int index)
{
    controls_.shape3->setVisible(false);
    const Pen &pen = kPens.at(std::size_t(index));
    state_.penColor = pen.colour;
    controls_.gamen->setDrawWidth(pen.width);
    if (pen.eraser) {
        // The cursor's height stays 25, so its width alone makes it a circle of the eraser's size.
        controls_.shape3->setWidth(float(pen.width));
        controls_.shape3->setVisible(true);
    }
}

void Pens::mouseDown(int button, int, float x, float y)
{
    if (button == runtime::PictureBox::Left) {
        state_.penDown = true;
        controls_.gamen->beginStroke();
    }
    if (button == runtime::PictureBox::Right) {
        controls_.gamen->cls();
        reset_();
    }
    state_.lastX = x;
    state_.lastY = y;
}

void Pens::mouseMove(int, int, float x, float y)
{
    runtime::Shape &cursor = *controls_.shape3;
    cursor.setTop(y - cursor.height() / 2);
    cursor.setLeft(x - cursor.width() / 2);
    if (state_.penDown) {
        controls_.gamen->strokeLine({state_.lastX, state_.lastY}, {x, y},
                                    runtime::qbColor(state_.penColor));
    }
    state_.lastX = x;
    state_.lastY = y;
}

void Pens::mouseUp(int, int, float, float)
{
    state_.penDown = false;
}
