#include "placements.h"

#include "app/layout.h"
#include "sim/walkmodel.h"
#include "ui/linecontrol.h"
#include "ui/picturebox.h"
#include "ui/shape.h"
#include "ui/textbox.h"

namespace
{

// The time value stands left of the time cursor, the gap value right of the gap segment.
constexpr int kTimeValueLeftOfCursor = 30;
constexpr int kGapValueRightOfSegment = 5;

void setLine(ui::LineControl *line, float x1, float x2, float y1, float y2)
{
    line->setX1(x1);
    line->setX2(x2);
    line->setY1(y1);
    line->setY2(y2);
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
void projection(ui::LineControl &form, ui::LineControl &graph, const ui::Shape &marker, float formY,
                double markerTop, int stepY)
{
    form.setX1(marker.left() - 10.0f);
    form.setX2(gamenLeftOnForm());
    form.setY1(formY);
    form.setY2(formY);
    const float y = float(walk::projectionY(markerTop));
    setLine(&graph, 0, float(walk::graphX(stepY)), y, y);
}

} // namespace

void Placements::pDot(int stepY) const
{
    c_.gamen->circle(QPointF(walk::graphX(stepY), walk::graphY(stepY)), 1);
}

void Placements::qDot(int stepY) const
{
    c_.gamen->circle(QPointF(walk::graphX(stepY), walk::graphY(walk::qTop(stepY))), 1);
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
    ui::LineControl &gap = *c_.line5;
    const float x = float(walk::graphX(stepY));
    gap.setX1(x);
    gap.setY1(float(walk::projectionY(stepY)));
    gap.setX2(x);
    gap.setY2(float(walk::projectionY(walk::qTop(stepY))));
}

void Placements::timeCursor(int stepY) const
{
    const float x = float(walk::graphX(stepY));
    setLine(c_.line6, x, x, 55, 503);
}

void Placements::timeValue(const std::string &label, int stepY) const
{
    c_.text2->setText(QString::fromStdString(label));
    c_.text2->setTop(510);
    c_.text2->setLeft(float(walk::graphX(stepY) - kTimeValueLeftOfCursor));
}

void Placements::gapValue(const std::string &label, int stepY) const
{
    // 20 m per minute of walking, read back from the label the step shows.
    c_.text3->setText(QString::fromStdString(walk::NumberToText(walk::TextToNumber(label) * 20)));
    c_.text3->setTop(float((walk::graphY(stepY) + walk::graphY(walk::qTop(stepY))) / 2 - 14));
    c_.text3->setLeft(float(walk::graphX(stepY) + kGapValueRightOfSegment));
}

void Placements::parkPLines() const
{
    setLine(c_.line3[0], 432, 456, 88, 88);
    setLine(c_.line3[1], 425, 448, 32, 32);
}

void Placements::parkQLines() const
{
    setLine(c_.line4[0], 468, 488, 88, 88);
    setLine(c_.line4[1], 456, 480, 32, 32);
}

void Placements::parkGapSegment() const
{
    setLine(c_.line5, 488, 512, 32, 32);
}

void Placements::parkTimeCursor() const
{
    setLine(c_.line6, 520, 544, 32, 32);
}

void Placements::parkTimeValue() const
{
    c_.text2->setTop(8);
    c_.text2->setLeft(568);
    c_.text2->setText("0.0");
}

void Placements::parkGapValue() const
{
    c_.text3->setTop(15);
    c_.text3->setLeft(648);
    c_.text3->setText("000");
}
