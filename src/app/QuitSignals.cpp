/*
 * Turns SIGTERM, SIGINT and SIGHUP into a quit that runs in the event loop. The signal handler
 * writes the signal number as one byte into one end of a non-blocking socket pair. A socket
 * notifier on the other end drains that socket, then triggers the quit item, or quits directly
 * while that item is disabled. The socket pair is process-wide state created once.
 */
#include "app/QuitSignals.h"

#include "widgets/MenuBar1.h"

#include <QAction>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is written by the signal handler, [1] is read by the event loop.
int g_socket[2] = {-1, -1};

void onQuitSignal(int signal)
{
    // write() may change errno under the code the signal interrupted, so the handler restores it.
    const int saved = errno;
    const char byte = char(signal);
    // Non-blocking: when the socket is full a quit is pending already.
    [[maybe_unused]] const ssize_t n = ::write(g_socket[0], &byte, 1);
    errno = saved;
}

void quitAsKilepes()
{
    QAction *quit = MenuBar1::instance()->item(QStringLiteral("QuitItem"));
    if (quit->isEnabled())
        quit->trigger();
    else
        QCoreApplication::quit();
}

} // namespace

void installQuitSignals(QObject *owner)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);

    // A later call returns here, having only set SIGXFSZ to ignored again.
    if (g_socket[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_socket) != 0) {
        std::perror("Pravento: the quit signals are not handled");
        return;
    }
    auto *notifier = new QSocketNotifier(g_socket[1], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [] {
        char bytes[64];
        // Reading until empty means several signals arriving together cause one quit; the
        // non-blocking read then fails instead of waiting.
        while (::read(g_socket[1], bytes, sizeof bytes) > 0) {
        }
        quitAsKilepes();
    });

    struct sigaction quit {};
    quit.sa_handler = onQuitSignal;
    sigemptyset(&quit.sa_mask);
    // With SA_RESTART, system calls interrupted by the signal resume instead of failing with
    // EINTR.
    quit.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler != SIG_IGN)
            sigaction(signal, &quit, nullptr);
    }
}
