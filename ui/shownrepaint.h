#pragma once

class QRect;
class QWidget;

namespace ui
{

// Asks for area of widget to be repainted where it is shown. A window embedded in a graphics view
// would hand the view the bounding rectangle of all it asked for in one frame; there the view's
// pixels that show area are asked for directly instead, each area on its own.
void repaintShown(QWidget &widget, const QRect &area);

} // namespace ui
