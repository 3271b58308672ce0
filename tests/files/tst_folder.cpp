// Making a settings folder, and the reason it could not be made: the step
// that failed, wherever in the path it lies, for the user who runs the
// program, who may not write or search every folder above it.
#include "testmain.h"

#include "Unprivileged.h"
#include "files/Folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {
// makeFolder told in one line: "made", or "not made: <reason>".
QByteArray made(const QString &path)
{
    QString reason;
    if (makeFolder(path, &reason))
        return "made";
    return "not made: " + reason.toUtf8();
}

// Everything below a folder that can be listed.
QStringList tree(const QString &folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    return paths;
}
} // namespace

class TestFolder : public QObject
{
    Q_OBJECT

    // In /tmp, open to every user: the folders that the unprivileged user
    // may not write or search are so by their own permission bits alone.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/pravento-folder-XXXXXX")};

    QString at(const QString &name) const { return m_dir.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0);
        QDir dir(m_dir.path());
        QVERIFY(dir.mkpath(QStringLiteral("there")));
        QVERIFY(dir.mkpath(QStringLiteral("locked/there")));
        QVERIFY(dir.mkdir(QStringLiteral("closed")));
        QFile file(at(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QFile::link(at(QStringLiteral("there")), at(QStringLiteral("link-to-folder"))));
        QVERIFY(QFile::link(at(QStringLiteral("nothing-yet")), at(QStringLiteral("dangling-link"))));
        // Whoever runs the tests owns them: with these modes even that user,
        // unless root, may not write the one or search the other.
        QVERIFY(::chmod(QFile::encodeName(at(QStringLiteral("locked"))).constData(), 0555) == 0);
        QVERIFY(::chmod(QFile::encodeName(at(QStringLiteral("closed"))).constData(), 0) == 0);
    }

    void cleanupTestCase()
    {
        ::chmod(QFile::encodeName(at(QStringLiteral("locked"))).constData(), 0755);
        ::chmod(QFile::encodeName(at(QStringLiteral("closed"))).constData(), 0755);
    }

    // Each row makes folders of its own, so that no row finds what an earlier
    // one made. A missing folder below a missing one fails where the first
    // one does, with that one's reason: "No such file or directory" from
    // the deeper one would hide the cause. Where nothing was made, nothing
    // was changed either.
    void make_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("unprivileged");
        QTest::addColumn<int>("error");   // 0: made, or there already
        const struct {
            const char *name;
            const char *path;
            bool unprivileged;
            int error;
        } rows[] = {
            {"there already", "there", false, 0},
            {"missing", "new", false, 0},
            {"three missing", "a/b/c", false, 0},
            {"missing, with a slash at its end", "d/e/", false, 0},
            {"link to a folder", "link-to-folder", false, 0},
            {"missing, through a link to a folder", "link-to-folder/f/g", false, 0},
            {"a file in its place", "file", false, ENOTDIR},
            {"a file in place of a folder above", "file/h/i", false, ENOTDIR},
            {"a link to nothing in its place", "dangling-link", false, EEXIST},
            {"missing, in a folder the user may not write", "locked/j", true, EACCES},
            {"two missing, in a folder the user may not write", "locked/k/l", true, EACCES},
            {"there already, in a folder the user may not write", "locked/there", true, 0},
            {"in a folder the user may not search", "closed/m", true, EACCES},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << QString::fromLatin1(r.path) << r.unprivileged << r.error;
    }

    void make()
    {
        QFETCH(QString, path);
        QFETCH(bool, unprivileged);
        QFETCH(int, error);
        const QString folder = at(path);
        const QStringList before = tree(m_dir.path());
        const QByteArray got = unprivileged ? asUnprivileged([&] { return made(folder); }) : made(folder);
        QCOMPARE(got, error ? "not made: " + QByteArray(std::strerror(error)) : QByteArray("made"));
        if (error) {
            QCOMPARE(tree(m_dir.path()), before);
        } else {
            QVERIFY(QFileInfo(folder).isDir());
        }
    }
};

PRAVENTO_TEST_MAIN(TestFolder)
#include "tst_folder.moc"
