#include "app/ReadOnlyWarning.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace pq {

std::unique_ptr<QMessageBox> readOnlyWarning(const QString& folder) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, "Pebblequill", "原存档无法读取，已保留原文件",
                                             QMessageBox::Ok);
    // Qt would label it in English beside a Chinese message.
    box->button(QMessageBox::Ok)->setText("好");
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText("本次游玩不会写入进度。请检查个人资料库 " + folder +
                            " 中的 Meadow.json 或应用旁的旧版 Data 文件夹。");
    return box;
}

}  // namespace pq
