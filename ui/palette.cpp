// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include "runtime/colour.h"

namespace ui
{

// Turns the runtime's colours into opaque QColor values; packed and indexed colours are first
// decoded by the runtime.
QColor toQColor(runtime::Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QColor bgr(std::uint32_t value)
{
    return toQColor(runtime::fromBgr(value));
}

QColor qbColor(int index)
{
    return toQColor(runtime::qbColor(index));
}

} // namespace ui
