// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QRect;
class QWidget;

namespace ui
{

// Asks for area of widget to be repainted where it is shown. A window embedded in a graphics view
// hands the view, through its proxy, the bounding rectangle of all that its controls asked for
// until the view next paints: a marker moved at the bottom and a number at the top repaint all
// between them. There the view's pixels that show area are asked for directly, each on its own.
void repaintShown(QWidget &widget, const QRect &area);

// What the toolkit itself has asked to repaint in widget's window (a line edit's new text, the
// places a widget moved from and to) goes to the view now, as a rectangle of its own, before
// anything else joins it; the view paints it with the rest of the frame.
void showToolkitRepaints(QWidget &widget);

} // namespace ui
