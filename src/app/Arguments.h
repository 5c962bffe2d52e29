#pragma once
// What the command line asks for: the studio's mode and the files to open.
// Read by the entry point and by start-up.
#include <QStringList>
#include <optional>

namespace pq {

// The element after the first "--studio"; none when "--studio" is absent or last.
std::optional<QString> studioMode(const QStringList& args);

// The files named on the command line (the program's own path and the
// studio's mode name excluded), as absolute paths.
QStringList namedFiles(const QStringList& args);

}  // namespace pq
