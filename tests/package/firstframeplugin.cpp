// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstframeplugin.h"

#include "tests/package/firstframewatcher.h"

// Hands Qt a FirstFrameWatcher for the key firstframe and null for other keys.
QObject *FirstFramePlugin::create(const QString &key, const QString &)
{
    return key == QLatin1String("firstframe") ? new FirstFrameWatcher : nullptr;
}
