// SPDX-License-Identifier: GPL-3.0-or-later
#include "placements.h"

#include "lesson/layout.h"
#include "sim/walkmodel.h"

namespace
{

// The time value stands left of the time cursor, the gap value right of the gap segment.
constexpr int kTimeValueLeftOfCursor = 30;
constexpr int kGapValueRightOfSegment = 5;

void setLine(runtime::LineControl &line, float x1, float y1, float x2, float y2)
{
    line.setX1(x1);
    line.setY1(y1);
    line.setX2(x2);
    line.setY2(y2);
}

void rest(runtime::LineControl &line, const char *name, int index = -1)
{
    const layout::Segment &s = layout::restPlace(name, index).segment;
    setLine(line, float(s.x1), float(s.y1), float(s.x2), float(s.y2));
}

void rest(runtime::TextBox &box, const char *name, const char *text)
{
    const layout::Point &at = layout::restPlace(name).at;
    box.setTop(float(at.y));
    box.setLeft(float(at.x));
    box.setText(text);
}

float qTopF(int stepY)
{
    return float(walk::qTop(stepY));
}

// The form's projection lines end where gamen begins.
float gamenLeftOnForm()
{
    return float(layout::design("gamen").box.left);
}

// A walker's projection lines: on the form from left of its marker to gamen, at the height of
// the marker's top one step earlier; in gamen across to the graph point of its top now.
void projection(runtime::LineControl &form, runtime::LineControl &graph,
                const runtime::Shape &marker, float formY, double markerTop, int stepY)
{
    setLine(form, marker.left() - 10.0f, formY, gamenLeftOnForm(), formY);
    const float y = float(walk::projectionY(markerTop));
    setLine(graph, 0, y, float(walk::graphX(stepY)), y);
}

runtime::PointF graphPoint(int stepY, double markerTop)
{
    return {double(walk::graphX(stepY)), walk::graphY(markerTop)};
}

} // namespace

void Placements::pDot(int stepY) const
{
    c_.gamen->circle(graphPoint(stepY, stepY), 1);
}

void Placements::qDot(int stepY) const
{
    c_.gamen->circle(graphPoint(stepY, walk::qTop(stepY)), 1);
}

void Placements::pLines(int stepY) const
{
    projection(*c_.line3[0], *c_.line3[1], *c_.shape1[0], float(stepY + 1), stepY, stepY);
}

void Placements::qLines(int stepY) const
{
    projection(*c_.line4[0], *c_.line4[1], *c_.shape1[1], qTopF(stepY + 1), walk::qTop(stepY),
               stepY);
}

void Placements::gapSegment(int stepY) const
{
    const float x = float(walk::graphX(stepY));
    setLine(*c_.line5, x, float(walk::projectionY(stepY)), x,
            float(walk::projectionY(walk::qTop(stepY))));
}

void Placements::timeCursor(int stepY) const
{
    const float x = float(walk::graphX(stepY));
    setLine(*c_.line6, x, 55, x, 503);
}

void Placements::timeValue(const std::string &label, int stepY) const
{
    c_.text2->setText(label);
    c_.text2->setTop(510);
    c_.text2->setLeft(float(walk::graphX(stepY) - kTimeValueLeftOfCursor));
}

void Placements::gapValue(const std::string &label, int stepY) const
{
    // 20 m per minute of walking, read back from the label the step shows.
    c_.text3->setText(walk::NumberToText(walk::TextToNumber(label) * 20));
    c_.text3->setTop(float((walk::graphY(stepY) + walk::graphY(walk::qTop(stepY))) / 2 - 14));
    c_.text3->setLeft(float(walk::graphX(stepY) + kGapValueRightOfSegment));
}

void Placements::parkPLines() const
{
    rest(*c_.line3[0], "Line3", 0);
    rest(*c_.line3[1], "Line3", 1);
}

void Placements::parkQLines() const
{
    rest(*c_.line4[0], "Line4", 0);
    rest(*c_.line4[1], "Line4", 1);
}

void Placements::parkGapSegment() const
{
    rest(*c_.line5, "Line5");
}

void Placements::parkTimeCursor() const
{
    rest(*c_.line6, "Line6");
}

void Placements::parkTimeValue() const
{
    rest(*c_.text2, "Text2", "0.0");
}

void Placements::parkGapValue() const
{
    rest(*c_.text3, "Text3", "000");
}
