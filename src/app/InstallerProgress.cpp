#include "app/InstallerProgress.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include "gifts/GiftError.h"

namespace pq {
namespace {

constexpr int finished = 1;  // the dialog's result when the build's outcome closed it

}  // namespace

InstallerProgress::InstallerProgress() { pool_.setMaxThreadCount(4); }

InstallerProgress::~InstallerProgress() { pool_.waitForDone(); }

InstallerProgress::Bytes InstallerProgress::run(const QPixmap& badge, Build build) {
    QMessageBox box;
    box.setIconPixmap(badge);
    box.setWindowTitle("正在制作龙蛋安装包…");
    box.setText("正在制作龙蛋安装包…");
    box.setInformativeText("正在打包游戏并检查磁盘映像。取消后，蛋会留在你的草原上。");
    QPushButton* cancel = box.addButton("取消", QMessageBox::RejectRole);
    box.setEscapeButton(cancel);
    auto* bar = new QProgressBar(&box);
    bar->setRange(0, 0);  // indeterminate, animating
    bar->setTextVisible(false);
    bar->setFixedSize(260, 18);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addWidget(bar, grid->rowCount(), 1, 1, grid->columnCount() - 1);

    std::optional<Outcome> slot;
    const uint64_t token = ++tokens_;
    running_ = Running{token, &box, &slot};
    pool_.start([this, token, build = std::move(build)] {
        Outcome outcome;
        try {
            outcome.bytes = build();
        } catch (...) {
            outcome.error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            this, [this, token, outcome = std::move(outcome)] { deliver(token, outcome); }, Qt::QueuedConnection);
    });
    const int result = box.exec();
    running_.reset();
    if (result != finished || !slot) throw GiftCancelled();
    if (slot->error) std::rethrow_exception(slot->error);
    return std::move(slot->bytes);
}

// Only the dialog that started this build takes its outcome.
void InstallerProgress::deliver(uint64_t token, Outcome outcome) {
    if (!running_ || running_->token != token) return;
    *running_->slot = std::move(outcome);
    running_->box->done(finished);
}

}  // namespace pq
