#pragma once

#include <QString>

// Makes the folder at `path` and every missing folder above it, as
// QDir::mkpath does, and tells why it could not: `reason` gets the system's
// reason for the step that failed ("Permission denied" where the user may
// not write the folder above), not a consequence that a later step would
// find ("No such file or directory" when a file is then made in the folder
// that is not there). A file in place of one of the folders is "Not a
// directory". True where the folder is there, made now or before.
bool makeFolder(const QString &path, QString *reason);
