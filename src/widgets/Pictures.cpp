#include "widgets/Pictures.h"
#include "files/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {
QString &folderOverride()
{
    static QString folder;
    return folder;
}
}

void setResourcesFolder(const QString &folder)
{
    folderOverride() = folder;
}

QString resourcesFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    QDir dir(QCoreApplication::applicationDirPath());
    if (!dir.cdUp())
        return {};
    // "Resources" beside bin/ in the build tree; once installed, the pictures
    // lie in share/pravento/ beside bin/, where a Linux program keeps its data.
    for (const QString &sub : {QStringLiteral("Resources"),
                               QStringLiteral(PRAVENTO_INSTALLED_PICTURES)}) {
        const QString path = dir.filePath(sub);
        if (QFileInfo(path).isDir())
            return path;
    }
    return {};
}

QPixmap picture(Picture which)
{
    struct Kept {
        const char *file;
        QPixmap pixmap;
    };
    static Kept kept[] = {{"logo.jpg", {}}, {"nevjegy.jpg", {}}, {"raklap.jpg", {}}, {"roll.jpg", {}}};
    Kept &k = kept[int(which)];
    if (!k.pixmap.isNull())
        return k.pixmap;
    const QString folder = resourcesFolder();
    if (folder.isEmpty())
        return {};
    // Only a regular file is a picture: a named pipe there would hold the
    // paint that asks for the picture until some program wrote to it, and
    // the program could not even quit. Anything else counts as a missing
    // file, and is tried again at the next call.
    QFile file;
    if (openRegularFile(file, QDir(folder).filePath(QString::fromLatin1(k.file))).kind
        != PathKind::Regular)
        return {};
    // Decoded from the file just opened, never from the path again; by
    // content, not by name, so a damaged file is simply no picture.
    QImageReader reader(&file);
    const QPixmap loaded = QPixmap::fromImageReader(&reader);
    if (!loaded.isNull())
        k.pixmap = loaded;
    return k.pixmap;
}
