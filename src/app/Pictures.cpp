#include "app/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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
    QPixmap loaded;
    // Decode by content, not by name, so a damaged file is simply no picture.
    if (loaded.load(QDir(folder).filePath(QString::fromLatin1(k.file))))
        k.pixmap = loaded;
    return k.pixmap;
}
