#pragma once

#include <QString>

class QFile;

// What opening a file for reading found at its path.
enum class OpenOutcome {
    Opened,       // a regular file, now open for reading
    Missing,      // nothing there, or a link that leads to nothing
    NotRegular,   // a named pipe, a device, a socket or a folder: left unopened
    Failed,       // something there that could not be opened or examined:
                  // no permission, a loop of links, a name too long
};

struct OpenResult {
    OpenOutcome outcome;
    QString reason;   // why it was not opened, for a message; empty when opened
};

// Opens the file at `path` for reading, into `file`, when the path leads,
// links followed, to a regular file; anything else there is left unopened.
// A named pipe would hold the reader until some program wrote to it, a
// device may never end or do something when opened, and a socket or a
// folder is no file. The decision is made on the opened descriptor, so
// nothing swapped in after the check is read; the check before opening
// keeps devices from being opened at all.
OpenResult openRegularFile(QFile &file, const QString &path);
