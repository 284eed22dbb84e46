// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGenericPlugin>

// Qt loads generic plugins named in QT_QPA_GENERIC_PLUGINS into any application it starts, so
// an installed program can be watched without a test hook or a command-line option of its own.
class FirstFramePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "firstframe.json")

public:
    QObject *create(const QString &key, const QString &settings) override;
};
