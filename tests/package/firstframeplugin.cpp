#include "firstframeplugin.h"

#include "firstframewatcher.h"

QObject *FirstFramePlugin::create(const QString &key, const QString &)
{
    return key == QLatin1String("firstframe") ? new FirstFrameWatcher : nullptr;
}
