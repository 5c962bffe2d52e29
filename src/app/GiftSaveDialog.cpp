/*
 * Prepares a file dialog for saving a gift, without running it. It sets mode and folder first,
 * then the suggested name, and last adds a note to the dialog's own layout.
 */
#include "app/GiftSaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>

#include "gifts/GiftInstaller.h"

namespace pq {

QString giftSaveFolder() {
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // Qt may name a folder that does not exist, so it is checked on disk.
    if (!downloads.isEmpty() && QFileInfo(downloads).isDir()) return downloads;
    return QDir::homePath();
}

void setUpGiftSave(QFileDialog& dialog, const QString& name) {
    dialog.setWindowTitle("制作龙蛋安装包");
    // Qt's own dialog is needed because the note below is put into its grid layout.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(giftSaveFolder());
    dialog.setNameFilter("磁盘映像 (*.iso)");
    dialog.setDefaultSuffix(QString::fromUtf8(GiftInstaller::extension.data() + 1));
    dialog.setLabelText(QFileDialog::Accept, "保存并送出");
    dialog.selectFile(name);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        auto* message = new QLabel("保存成功后，蛋会离开你的草原。安装包只包含游戏和这枚蛋，不含你的进度。");
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        // The row count is the index of the next free row, so the note goes below everything and
        // spans all columns.
        grid->addWidget(message, grid->rowCount(), 0, 1, grid->columnCount());
    }
}

}  // namespace pq
