// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace runtime
{

struct PointF {
    double x = 0;
    double y = 0;
};

// Whole pixels of a picture: x and y of the top-left pixel, and how many pixels across and down.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool intersects(const Rect &other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
    bool operator==(const Rect &) const = default;

    // The whole pixels that cover the fractional rectangle from (left, top), size wide and high.
    static Rect covering(double left, double top, double width, double height)
    {
        const int x0 = int(std::floor(left));
        const int y0 = int(std::floor(top));
        return {x0, y0, int(std::ceil(left + width)) - x0, int(std::ceil(top + height)) - y0};
    }
};

} // namespace runtime
