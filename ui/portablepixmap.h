// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>

namespace ui
{

// Reads a binary portable pixmap (P6, one byte per channel). Pictures shipped in this form load
// without Qt's image readers, whose plugins would otherwise be looked for and loaded at start-up.
// Malformed data gives a null image.
QImage readPortablePixmap(QByteArrayView data);

} // namespace ui
