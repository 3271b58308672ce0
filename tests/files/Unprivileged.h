#pragma once

#include <QByteArray>

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Where permissions matter the code under test must not run as root, who may
// read and write any file. Run by root, `look` runs as the user nobody: in a
// child that gives up root, its answer coming back through a pipe. Run by
// any other user, right here.
template <typename Look>
QByteArray asUnprivileged(Look look)
{
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0)
        return look();
    int fds[2];
    if (::pipe(fds) != 0)
        qFatal("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        QByteArray line = "could not become nobody";
        if (::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0
            && ::setresuid(kNobody, kNobody, kNobody) == 0)
            line = look();
        [[maybe_unused]] const ssize_t n = ::write(fds[1], line.constData(), size_t(line.size()));
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray line;
    char buf[256];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        line.append(buf, n);
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    return line;
}
