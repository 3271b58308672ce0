#pragma once

#include <QString>

class QFile;

// What is at a path, links followed.
enum class PathKind {
    Regular,      // a regular file
    Missing,      // nothing there, or a link that leads to nothing
    NotRegular,   // a named pipe, a device, a socket or a folder
    Failed,       // something that could not be examined or opened: no
                  // permission, a loop of links, a name too long
};

struct PathFound {
    PathKind kind;
    QString reason;   // for a message; empty for a regular file
};

// Looks at the path without opening anything there: a named pipe would hold
// the opener until some program wrote to it, and a device may never end or
// do something when opened.
PathFound whatIsAt(const QString &path);

// Opens the file at `path` for reading, into `file`, when the path leads to a
// regular file; anything else there is left unopened (Regular means opened).
// The decision is made again on the opened descriptor, so nothing swapped in
// after the first look is read; the first look keeps devices from being
// opened at all.
PathFound openRegularFile(QFile &file, const QString &path);
