/*
 * Saves the meadow with its brush and economy setting, and reports failures. persist() throws when
 * saving is refused or fails, for callers that must know; store() catches and logs, so the meadow
 * runs on.
 */
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <syslog.h>

#include "app/Desktop.h"
#include "app/EditorHands.h"
#include "app/ReadOnlyWarning.h"
#include "platform/FileError.h"

namespace pq {

void Desktop::persist() {
    if (showcase_ || readOnly_ || !editor_)
        throw FileError(FileError::noPermission, "saving is not allowed in this run");
    Save save;
    save.world = w_;
    save.brush = toolOf(*editor_);
    save.economical = economical_;
    saving_.persist(save.encode());
}

void Desktop::store() {
    // The same refusals as in persist(), tested first so that a run that may not save stays out of
    // the log.
    if (showcase_ || !editor_ || readOnly_) return;
    try {
        persist();
    } catch (const std::exception& error) {
        logSaveFailure(error);
    }
}

void Desktop::logSaveFailure(const std::exception& error) {
    syslog(LOG_ERR, "Pebblequill 存档失败 %s", error.what());
    std::fprintf(stderr, "Pebblequill 存档失败 %s\n", error.what());
}

// Shown after the first tick; the meadow keeps running behind it.
void Desktop::warnReadOnly() {
    const QString folder = QDir::toNativeSeparators(QString::fromStdString(saving_.file().parent_path().string()));
    readOnlyWarning(folder)->exec();
}

}  // namespace pq
