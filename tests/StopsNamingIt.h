#pragma once

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// A lookup of a name the program does not have is a fault of the program: it
// stops there, with Qt's fatal message naming what it looked for, instead of
// handing out a null pointer or throwing past Qt's event loop. Runs the
// lookup in a child process, which the stop ends, and tells what was wrong
// with how it ended; empty when it stopped as it should.
template <class Lookup>
QString stopsNamingIt(const QString &name, Lookup lookup)
{
    int out[2];
    if (::pipe(out) != 0)
        return QStringLiteral("no pipe");
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0)
        return QStringLiteral("no child process");
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        // The stop ends the child plainly: no core file, and no stack trace
        // from the test library's crash handler.
        const struct rlimit noCore = {0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::signal(SIGABRT, SIG_DFL);
        lookup();
        ::_exit(0);
    }
    ::close(out[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, int(n));
    ::close(out[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return QStringLiteral("the child process was lost");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return QStringLiteral("the lookup went on");
    if (!said.contains(name.toUtf8()))
        return QStringLiteral("the stop does not name it: ") + QString::fromUtf8(said);
    // Stopped by Qt's fatal message, not by an exception that nobody catches
    // (Qt does not let one pass through its event loop).
    if (!said.contains("QFATAL") || said.contains("terminate called"))
        return QStringLiteral("not Qt's fatal message: ") + QString::fromUtf8(said);
    return QString();
}
