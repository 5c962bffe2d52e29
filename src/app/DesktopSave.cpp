// Saving and loading the meadow. Until the save file is built, nothing is
// read or written: persist refuses, store does nothing, load finds nothing.
#include <QDir>
#include <QStandardPaths>
#include <cstdio>
#include <stdexcept>

#include "app/Desktop.h"

namespace pq {

QString Desktop::saveFile() const {
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) data = QDir::homePath() + "/.local/share";
    return data + "/Pebblequill/Meadow.json";
}

void Desktop::persist() { throw std::runtime_error("saving is not available"); }

void Desktop::store() {}

std::optional<Save> Desktop::load(const QString&) { return std::nullopt; }

void Desktop::importLegacySave(const QString&, const QString&) {}

void Desktop::logSaveFailure(const std::exception& error) {
    std::fprintf(stderr, "Pebblequill 存档失败 %s\n", error.what());
}

// The read-only warning after the first tick.
void Desktop::warnReadOnly() {}

}  // namespace pq
