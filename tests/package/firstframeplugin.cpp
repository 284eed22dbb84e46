/*
 * Hands Qt a new FirstFrameWatcher for the key "firstframe", otherwise null.
 */
#include "firstframeplugin.h"

#include "tests/package/firstframewatcher.h"

QObject *FirstFramePlugin::create(const QString &key, const QString &)
{
    return key == QLatin1String("firstframe") ? new FirstFrameWatcher : nullptr;
}
