#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// For tests that start up as the program does (App::run, its event loop, its
// quit or its end) in a child process of the test, which that run may end.
// A test function runs itself again in the child: there inChild() is true
// and it starts up; in the test process it runs the child and looks at what
// the child left.
namespace childrun {

inline constexpr char kFunction[] = "PRAVENTO_CHILD_FUNCTION";

// Whether this process is the child that runs the test function.
inline bool inChild(const char *function)
{
    return qgetenv(kFunction) == function;
}

// Runs the test function again in a child process, offscreen, with the
// settings folder given. Returns its exit status (-1 when it crashed or ran
// for more than a minute) and, if asked, what it wrote on standard output.
inline int run(const QString &function, const QString &config, QByteArray *out = nullptr)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFunction), function);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"-platform", "offscreen", function});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    if (out)
        *out = child.readAllStandardOutput();
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

} // namespace childrun
