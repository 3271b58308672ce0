// Reading a text file's lines, each only as far as its reader can hold it:
// the ends of lines, the reader's 64 KiB chunks, and characters that do not
// fit whole.
#include "testmain.h"

#include "files/LimitedLines.h"
#include "files/RegularFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// One expected line: its text, and whether the line ended within its limit (whole) or was cut
// short.
struct Want {
    QString text;
    bool whole;
};

// The rows place their line ends and their cut-off points just before, at and beyond multiples of
// this size.
constexpr qsizetype kChunk = 64 * 1024;
const QString kFace = QString::fromUtf8("\xF0\x9F\x98\x80");   // two UTF-16 units, four bytes
} // namespace

// These vectors are registered so that the QTest data columns can carry them.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<Want>)

class TestLimitedLines : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // The content is written to the same file each time, truncated first so that nothing is left
    // from an earlier row. The file is then reopened read-only and handed to readLimitedLines. A
    // write that is short by even one byte stops the whole run, so that no row is checked against
    // a file it did not mean.
    std::optional<std::vector<LimitedLine>> read(const QByteArray &content, const std::vector<int> &limits)
    {
        const QString path = m_dir.filePath(QStringLiteral("lines"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(content) != content.size())
            qFatal("fixture not written");
        out.close();
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            qFatal("fixture not opened");
        return readLimitedLines(in, limits);
    }

private Q_SLOTS:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::vector<int>>("limits");
        QTest::addColumn<std::vector<Want>>("want");
        // 65531 x's put their newline inside the first chunk, and the next line straddles the
        // 65536 border.
        const QByteArray x(kChunk - 5, 'x');
        QTest::newRow("plain") << QByteArray("one\ntwo\n") << std::vector<int>{10, 10}
                               << std::vector<Want>{{"one", true}, {"two", true}};
        QTest::newRow("CR LF, and no end at the last line")
            << QByteArray("one\r\ntwo") << std::vector<int>{10, 10}
            << std::vector<Want>{{"one", true}, {"two", true}};
        QTest::newRow("file ends early") << QByteArray("one\n") << std::vector<int>{10, 10, 10}
                                         << std::vector<Want>{{"one", true}, {"", true}, {"", true}};
        QTest::newRow("lines beyond the last asked for are not read")
            << QByteArray("one\ntwo\nthree\n") << std::vector<int>{10} << std::vector<Want>{{"one", true}};
        QTest::newRow("longer than its limit, the next line whole")
            << QByteArray("abcdefgh\nnext\n") << std::vector<int>{3, 10}
            << std::vector<Want>{{"abc", false}, {"next", true}};
        QTest::newRow("exactly its limit") << QByteArray("abc\n") << std::vector<int>{3}
                                           << std::vector<Want>{{"abc", true}};
        // A limit of zero cuts any non-empty line, and the result is not whole. An empty line
        // under the same limit is still whole.
        QTest::newRow("a limit of nothing") << QByteArray("kept out\n\nthird\n") << std::vector<int>{0, 0, 10}
                                            << std::vector<Want>{{"", false}, {"", true}, {"third", true}};
        QTest::newRow("a line across the chunk border")
            << x + "\nacross the border\nafter\n" << std::vector<int>{int(kChunk), 40, 40}
            << std::vector<Want>{{QString::fromLatin1(x), true}, {"across the border", true}, {"after", true}};
        // The 65537-character line only learns that it is whole from the newline in the second
        // chunk.
        QTest::newRow("the end of a line just past the chunk border")
            << QByteArray(kChunk, 'y') + "z\nnext\n" << std::vector<int>{int(kChunk) + 1, 10}
            << std::vector<Want>{{QString(kChunk, QLatin1Char('y')) + QLatin1Char('z'), true}, {"next", true}};
        // Once the five characters are kept, the rest of the line is skipped over three chunks,
        // and the next line is still found.
        QTest::newRow("a cut line that spans chunks")
            << QByteArray(3 * kChunk, 'w') + "\nnext\n" << std::vector<int>{5, 10}
            << std::vector<Want>{{"wwwww", false}, {"next", true}};
        // Limits count UTF-16 units: "ab" plus the two-unit character needs 4. With a limit of 3,
        // the whole character is dropped rather than split.
        QTest::newRow("a character across the limit is left out whole")
            << ("ab" + kFace.toUtf8() + "c\n") << std::vector<int>{3}
            << std::vector<Want>{{"ab", false}};
        QTest::newRow("a character at the limit is kept")
            << ("ab" + kFace.toUtf8() + "c\n") << std::vector<int>{4}
            << std::vector<Want>{{"ab" + kFace, false}};
        // With a limit of 5, two characters fill 4 units. A third would need 6, so it is left out.
        QTest::newRow("four-byte characters beyond what is read of the line")
            << kFace.repeated(20).toUtf8() + "\nnext\n" << std::vector<int>{5, 10}
            << std::vector<Want>{{kFace.repeated(2), false}, {"next", true}};
        // Each é is one UTF-16 unit but two bytes, so a limit of 2 keeps two of them and not one.
        QTest::newRow("two-byte characters") << QByteArray("\xC3\xA9\xC3\xA9\xC3\xA9\n") << std::vector<int>{2}
                                             << std::vector<Want>{{QString::fromUtf8("\xC3\xA9\xC3\xA9"), false}};
    }

    void lines()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::vector<int>, limits);
        QFETCH(std::vector<Want>, want);
        const std::optional<std::vector<LimitedLine>> got = read(content, limits);
        QVERIFY(got);
        // The line count must match as well, which shows that missing lines come back empty and
        // whole, and that no extra line is read.
        QCOMPARE(got->size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            QCOMPARE(got->at(i).text, want[i].text);
            QCOMPARE(got->at(i).whole, want[i].whole);
        }
    }

    // A file whose bytes cannot be read (/proc/self/mem at its start is a
    // regular file that gives EIO) is not taken in part.
    void readError()
    {
        QFile file;
        QCOMPARE(openRegularFile(file, QStringLiteral("/proc/self/mem")).kind, PathKind::Regular);
        // A failed read gives no lines at all, not the lines read before the error.
        QVERIFY(!readLimitedLines(file, {10, 10}));
    }
};

PRAVENTO_TEST_MAIN(TestLimitedLines)
#include "tst_limited_lines.moc"
