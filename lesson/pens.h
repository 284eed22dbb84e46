// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson/formcontrols.h"

#include <functional>

// Freehand pens and erasers on gamen: the Click of Option1 and gamen's mouse handlers.
class Pens
{
public:
    Pens(const FormControls &controls, FormState &state, std::function<void()> reset);

    void selectPen(int index);
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);

private:
    const FormControls &controls_;
    FormState &state_;
    std::function<void()> reset_;
};
