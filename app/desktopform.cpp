// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktopform.h"

#include "lesson/layout.h"
#include "ui/portablepixmap.h"

#include <QFile>

namespace
{

// The design's one picture, Image1, is the landscape the program ships.
QImage landscape(std::string_view)
{
    QFile file(":/landscape.ppm");
    return file.open(QIODevice::ReadOnly) ? ui::readPortablePixmap(file.readAll()) : QImage();
}

} // namespace

DesktopForm::DesktopForm(runtime::Clock &clock, runtime::EventPump &pump)
    : qtWindow_(std::make_unique<ui::Window>(layout::form1(), landscape)),
      lesson_(*qtWindow_, clock, pump)
{
}
