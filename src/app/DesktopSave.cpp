#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <syslog.h>

#include "app/Desktop.h"
#include "app/EditorHands.h"
#include "platform/FileError.h"

namespace pq {

void Desktop::persist() {
    if (lab || readOnly || !editor)
        throw FileError(FileError::noPermission, "saving is not allowed in this run");
    Save save;
    save.version = 3;
    save.world = w;
    save.brush = toolOf(*editor);
    save.economical = economical;
    saving_.persist(save.encode());
}

void Desktop::store() {
    if (lab || !editor || readOnly) return;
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
    QMessageBox box(QMessageBox::Warning, "Pebblequill", "原存档无法读取，已保留原文件", QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText("本次游玩不会写入进度。请检查个人资料库 " + folder +
                           " 中的 Meadow.json 或应用旁的旧版 Data 文件夹。");
    box.exec();
}

}  // namespace pq
