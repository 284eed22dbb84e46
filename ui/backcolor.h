// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace ui
{

// The back colour of a windowed control that paints its own face, so that the colour shows
// whatever the widget style would fill it with.
class BackColor
{
public:
    explicit BackColor(QColor colour) : colour_(colour) {}

    QColor backColor() const { return colour_; }

private:
    QColor colour_;
};

} // namespace ui
