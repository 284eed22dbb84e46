// SPDX-License-Identifier: GPL-3.0-or-later
#include "pens.h"

#include "lesson/layout.h"
#include "runtime/colour.h"

// Turns mouse input on gamen into freehand strokes. Choosing a pen puts its colour in the shared
// form state and its width on gamen; a left press then starts a stroke, and moves extend it
// segment by segment until a button is released.
Pens::Pens(const FormControls &controls, FormState &state, std::function<void()> reset)
    : controls_(controls), state_(state), reset_(std::move(reset))
{
}

void Pens::selectPen(int index)
{
    // Hidden first, so that going from an eraser to a plain pen leaves no eraser cursor behind.
    controls_.shape3->setVisible(false);
    const layout::Pen &pen = layout::pens()[std::size_t(index)];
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
    // The first segment of a stroke starts from this press point.
    state_.lastX = x;
    state_.lastY = y;
}

void Pens::mouseMove(int, int, float x, float y)
{
    runtime::Shape &cursor = *controls_.shape3;
    // Centres the cursor on the pointer: with height 25 and y at 100, top becomes 87.5.
    cursor.setTop(y - cursor.height() / 2);
    cursor.setLeft(x - cursor.width() / 2);
    if (state_.penDown) {
        controls_.gamen->strokeLine({state_.lastX, state_.lastY}, {x, y},
                                    runtime::qbColor(state_.penColor));
    }
    // Updated only after drawing, since the segment needs the previous point.
    state_.lastX = x;
    state_.lastY = y;
}

void Pens::mouseUp(int, int, float, float)
{
    state_.penDown = false;
}
