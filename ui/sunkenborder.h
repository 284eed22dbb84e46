// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace ui
{

// The sunken edge around a picture box, rings of the palette's dark and light colours drawn as
// filled rectangles: a framed widget strokes all its edges at every repaint, also when what
// moved beside it exposes only a few of their pixels.
class SunkenBorder : public QWidget
{
public:
    SunkenBorder(QWidget *parent, int lineWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int lineWidth_;
};

} // namespace ui
