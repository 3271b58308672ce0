#include "files/LimitedLines.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

// Splits a file into lines, keeping of each no more than asked.
class LineReader
{
public:
    explicit LineReader(QFile &file) : m_file(file) {}

    // The next line without its "\n", at most `keep` bytes of it; `cut`
    // tells whether the line went on. Nothing at the end of the file or on a
    // read error (failed() tells which).
    std::optional<QByteArray> next(qsizetype keep, bool &cut)
    {
        QByteArray line;
        cut = false;
        bool any = false;
        for (;;) {
            if (m_at == m_have && !fill())
                return any ? std::optional<QByteArray>(line) : std::nullopt;
            any = true;
            const char *start = m_chunk.data() + m_at;
            const auto *end = static_cast<const char *>(std::memchr(start, '\n', size_t(m_have - m_at)));
            const qsizetype length = end ? end - start : m_have - m_at;
            const qsizetype taken = std::min(length, keep - line.size());
            line.append(start, taken);
            cut = cut || taken < length;
            m_at += length + (end ? 1 : 0);
            if (end)
                return line;
        }
    }

    bool failed() const { return m_failed; }

private:
    bool fill()
    {
        if (m_failed)
            return false;
        const qint64 n = m_file.read(m_chunk.data(), qint64(m_chunk.size()));
        if (n < 0)
            m_failed = true;
        m_at = 0;
        m_have = std::max<qint64>(n, 0);
        return n > 0;
    }

    QFile &m_file;
    std::vector<char> m_chunk = std::vector<char>(64 * 1024);
    qsizetype m_at = 0, m_have = 0;
    bool m_failed = false;
};
}

std::optional<std::vector<LimitedLine>> readLimitedLines(QFile &file, const std::vector<int> &limits)
{
    LineReader reader(file);
    std::vector<LimitedLine> lines;
    for (const int limit : limits) {
        // UTF-8 spends at most four bytes on a UTF-16 unit (a character
        // beyond the first 65,536 is four bytes for two units; each byte of
        // an invalid sequence decodes to one replacement character). Of
        // 4 x (limit + 1) bytes only a sequence that starts in the last
        // three can be cut short, and the bytes before it decode to at
        // least limit + 1 units, exactly as in the whole line.
        bool cut = false;
        std::optional<QByteArray> bytes = reader.next(4 * (qsizetype(limit) + 1), cut);
        if (!bytes)
            break;
        if (!cut && bytes->endsWith('\r'))
            bytes->chop(1);
        LimitedLine line{QString::fromUtf8(*bytes), !cut};
        if (line.text.size() > limit) {
            qsizetype keep = limit;
            if (keep > 0 && line.text.at(keep - 1).isHighSurrogate())
                --keep;
            line.text.truncate(keep);
            line.whole = false;
        }
        lines.push_back(std::move(line));
    }
    if (reader.failed())
        return std::nullopt;
    lines.resize(limits.size());
    return lines;
}
