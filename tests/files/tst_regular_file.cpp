// What is at a path, and opening it only when it is a regular file: each
// kind of thing a user's folder can hold at a settings or picture path.
#include "testmain.h"

#include "Unprivileged.h"
#include "files/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
// The look and the opening, told in one line: "<kind> <kind> <reason>".
QByteArray lookAndOpen(const QString &path)
{
    QFile file;
    const PathFound opened = openRegularFile(file, path);
    return QByteArray::number(int(whatIsAt(path).kind)) + ' ' + QByteArray::number(int(opened.kind)) + ' '
           + opened.reason.toUtf8();
}

} // namespace

Q_DECLARE_METATYPE(PathKind)

class TestRegularFile : public QObject
{
    Q_OBJECT

    // In /tmp, open to every user: the unreadable file must be unreadable
    // by its permission bits alone, not because its folder cannot be reached.
    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/pravento-files-XXXXXX")};

    QString at(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                        | QFileDevice::ExeOther | QFileDevice::ReadGroup
                                                        | QFileDevice::ExeGroup));
        QFile regular(at("regular"));
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.write("what the user saved\n");
        regular.close();
        QVERIFY(QFile::copy(at("regular"), at("unreadable")));
        QVERIFY(::chmod(QFile::encodeName(at("unreadable")).constData(), 0200) == 0);
        QVERIFY(QFile::link(at("regular"), at("link-to-regular")));
        QVERIFY(QFile::link(at("nothing-yet"), at("dangling-link")));
        QVERIFY(::mkfifo(QFile::encodeName(at("pipe")).constData(), 0600) == 0);
        QVERIFY(QFile::link(at("pipe"), at("link-to-pipe")));
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), at("link-to-device")));
        QVERIFY(QFile::link(at("loop-b"), at("loop-a")));
        QVERIFY(QFile::link(at("loop-a"), at("loop-b")));
    }

    // A pipe is never opened (the open would wait for a writer and the test
    // would hang here), nor a device; a file that cannot be examined is no
    // file to read or to replace.
    void kinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<PathKind>("kind");
        QTest::addColumn<QString>("reason");
        const struct {
            const char *name;
            PathKind kind;
            const char *reason;
        } rows[] = {
            {"regular", PathKind::Regular, ""},
            {"link-to-regular", PathKind::Regular, ""},
            {"missing", PathKind::Missing, "no such file"},
            {"dangling-link", PathKind::Missing, "no such file"},
            {"pipe", PathKind::NotRegular, "not a regular file"},
            {"link-to-pipe", PathKind::NotRegular, "not a regular file"},
            {"folder", PathKind::NotRegular, "not a regular file"},
            {"link-to-device", PathKind::NotRegular, "not a regular file"},
            {"loop-a", PathKind::Failed, "Too many levels of symbolic links"},
            {"regular/inside", PathKind::Failed, "Not a directory"},
        };
        for (const auto &r : rows)
            QTest::newRow(r.name) << at(r.name) << r.kind << QString::fromLatin1(r.reason);
        QTest::newRow("device") << QStringLiteral("/dev/zero") << PathKind::NotRegular
                                << QStringLiteral("not a regular file");
    }

    void kinds()
    {
        QFETCH(QString, path);
        QFETCH(PathKind, kind);
        QFETCH(QString, reason);
        const PathFound found = whatIsAt(path);
        QCOMPARE(found.kind, kind);
        QCOMPARE(found.reason, reason);

        QFile file;
        const PathFound opened = openRegularFile(file, path);
        QCOMPARE(opened.kind, kind);
        QCOMPARE(opened.reason, reason);
        QCOMPARE(file.isOpen(), kind == PathKind::Regular);
        if (file.isOpen())
            QCOMPARE(file.readAll(), QByteArray("what the user saved\n"));
    }

    // Mode 200: the user may write the file but not read it. It is a regular
    // file to look at, and opening it fails with the reason.
    void unreadable()
    {
        const QByteArray want = QByteArray::number(int(PathKind::Regular)) + ' '
                                + QByteArray::number(int(PathKind::Failed)) + " Permission denied";
        QCOMPARE(asUnprivileged([this] { return lookAndOpen(at("unreadable")); }), want);
    }
};

PRAVENTO_TEST_MAIN(TestRegularFile)
#include "tst_regular_file.moc"
