#include "files/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
OpenResult failed(int error)
{
    return {OpenOutcome::Failed, QString::fromLocal8Bit(std::strerror(error))};
}

OpenResult notRegular()
{
    return {OpenOutcome::NotRegular, QStringLiteral("not a regular file")};
}
}

OpenResult openRegularFile(QFile &file, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT)
            return {OpenOutcome::Missing, QStringLiteral("no such file")};
        return failed(errno);
    }
    if (!S_ISREG(st.st_mode))
        return notRegular();
    // Without waiting and without taking a terminal, should a pipe or a
    // device have been put at the path since the check.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? OpenResult{OpenOutcome::Missing, QStringLiteral("no such file")}
                               : failed(errno);
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return notRegular();
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {OpenOutcome::Failed, file.errorString()};
    }
    return {OpenOutcome::Opened, QString()};
}
