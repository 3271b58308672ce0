#pragma once

// Settings files as the tests write and read them: whole files from their
// values, files with some lines changed, and what a file holds afterwards.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <array>
#include <sys/stat.h>

namespace settingsfiles {

inline constexpr int kLines = 73;
// The lists' design rows, PopupMenu1..PopupMenu17, as a first quit writes them.
inline const std::array<int, 17> kDesignRows{0, 0, 0, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<no file>");
    return f.readAll();
}

// Which file is at the path: a save replaces it with a new one.
inline ino_t inodeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A whole file from its 73 values: position, page, rows, texts, help.
inline QByteArray fileOf(int top, int left, int page, const std::array<int, 17> &rows,
                         const QStringList &texts, bool help)
{
    QByteArray b;
    b += QByteArray::number(top) + '\n' + QByteArray::number(left) + "\n\n\n";
    b += QByteArray::number(page) + '\n';
    for (int r : rows)
        b += QByteArray::number(r) + '\n';
    for (int i = 0; i < 50; ++i)
        b += (i < texts.size() ? texts.at(i) : QString()).toUtf8() + '\n';
    b += help ? "1\n" : "0\n";
    return b;
}

// The file's lines (each ended by "\n"), one entry a line.
inline QList<QByteArray> linesOf(QByteArray bytes)
{
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes.split('\n');
}

// A file with some of its lines replaced (1-based line numbers); `count`
// cuts it short or lengthens it with the lines given beyond 73.
inline QByteArray edited(const QByteArray &base, const QMap<int, QByteArray> &lines, int count = kLines,
                         bool finalLineEnd = true)
{
    QList<QByteArray> l = linesOf(base);
    while (l.size() < count)
        l.append(QByteArray());
    for (auto it = lines.begin(); it != lines.end(); ++it)
        l[it.key() - 1] = it.value();
    l = l.mid(0, count);
    QByteArray b = l.join('\n');
    if (finalLineEnd && count > 0)
        b += '\n';
    return b;
}

} // namespace settingsfiles
