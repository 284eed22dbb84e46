#pragma once

#include <QString>
#include <QStringList>
#include <sys/types.h>

// An X server of the benchmark's own, started as every test starts one (scripts/privatexserver.sh):
// it picks a free display itself, reports it, and does not reset between clients.
class PrivateXServer
{
public:
    // The screen is given as WIDTHxHEIGHTxDEPTH; further arguments go to the server as they are.
    explicit PrivateXServer(const QString &screen = "1280x800x24", const QStringList &extra = {});
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    bool isRunning() const { return !display_.isEmpty(); }
    // ":N", or empty when the server could not be started.
    const QString &display() const { return display_; }
    // The server's process, for its processor time.
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    QString display_;
};
