#include "files/Folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {
// The errno of the step that failed, or 0 where the folder is there.
int madeOrError(const QString &folder)
{
    const QByteArray at = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(at.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;   // a folder above that cannot be searched, a file in place of one
    // Where the folder above is missing too, making that one is the first
    // step, and its failure the cause.
    const QString above = QFileInfo(folder).path();
    if (above != folder) {
        if (const int error = madeOrError(above))
            return error;
    }
    if (::mkdir(at.constData(), 0777) == 0)
        return 0;
    const int error = errno;
    // Made by someone else since the look.
    if (error == EEXIST && ::stat(at.constData(), &st) == 0 && S_ISDIR(st.st_mode))
        return 0;
    return error;
}
}

bool makeFolder(const QString &path, QString *reason)
{
    const int error = madeOrError(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (error == 0)
        return true;
    if (reason)
        *reason = QString::fromLocal8Bit(std::strerror(error));
    return false;
}
