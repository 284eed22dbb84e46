/*
 * Forks and executes the server command with the write end of a pipe as its first argument, then
 * blocks until a display number arrives or the pipe closes. The destructor terminates and reaps
 * that process.
 */
#include "privatexserver.h"

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

PrivateXServer::PrivateXServer(const QString &screen, const QStringList &extra)
{
    int fds[2];
    if (pipe(fds) != 0) {
        return;
    }
    std::vector<std::string> args = {HIREI_PRIVATE_XSERVER, std::to_string(fds[1]),
                                     screen.toStdString()};
    for (const QString &arg : extra) {
        args.push_back(arg.toStdString());
    }
    // These pointers lead into the strings of args, so args must be complete before this loop and
    // stay unchanged until execv.
    std::vector<char *> argv;
    for (std::string &arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // If the parent kept this write end open, the read loop would never see end of file when the
    // server exits without reporting.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        return;
    }
    // The server writes its display number and a newline once it accepts connections.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (!number.empty()) {
        display_ = QStringLiteral(":") + QString::fromStdString(number);
    }
}

PrivateXServer::~PrivateXServer()
{
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}
