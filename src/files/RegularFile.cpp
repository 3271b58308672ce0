/*
 * Sorts a path into the PathKind cases and opens only regular files. whatIsAt looks with stat, and
 * openRegularFile repeats that look with fstat on the descriptor it opened before handing it to
 * the QFile. Both map a failing errno through failed() and a stat result through kindOf().
 */
#include "files/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
PathFound failed(int error)
{
    // ENOENT gets a fixed wording so that a missing path always reads the same; any other errno
    // keeps the system's own text.
    if (error == ENOENT)
        return {PathKind::Missing, QStringLiteral("no such file")};
    return {PathKind::Failed, QString::fromLocal8Bit(std::strerror(error))};
}

PathFound kindOf(const struct stat &st)
{
    if (S_ISREG(st.st_mode))
        return {PathKind::Regular, QString()};
    return {PathKind::NotRegular, QStringLiteral("not a regular file")};
}
}

PathFound whatIsAt(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return failed(errno);
    return kindOf(st);
}

PathFound openRegularFile(QFile &file, const QString &path)
{
    const PathFound found = whatIsAt(path);
    if (found.kind != PathKind::Regular)
        return found;
    // Without waiting and without taking a terminal, should a pipe or a
    // device have been put at the path since the look.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    struct stat st {};
    const PathFound opened = ::fstat(fd, &st) == 0 ? kindOf(st) : failed(errno);
    if (opened.kind != PathKind::Regular) {
        ::close(fd);
        return opened;
    }
    // Once this succeeds, AutoCloseHandle makes the QFile own the descriptor; if it fails, the
    // descriptor is still ours to close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {PathKind::Failed, file.errorString()};
    }
    return opened;
}
