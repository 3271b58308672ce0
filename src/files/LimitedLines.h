#pragma once

#include <QString>

#include <optional>
#include <vector>

class QFile;

// A line of a text file, as far as its reader asked for it.
struct LimitedLine {
    QString text;
    bool whole = true;   // false when the line in the file went on beyond text
};

// Reads the first limits.size() lines of a UTF-8 file, each ended by "\n"
// (a "\r" before it goes too), keeping of line i at most limits[i] UTF-16
// units, cut between characters, never between the two halves of one. The
// rest of a longer line is read past in chunks and dropped, so a damaged file
// of any size costs no more memory than a whole one. A file that ends early
// gives empty lines for the rest. Nothing on a read error: a file that cannot
// be read to its end is not taken in part.
std::optional<std::vector<LimitedLine>> readLimitedLines(QFile &file, const std::vector<int> &limits);
