// Where the egg gifts join the shell: the frame every gift dialog runs in,
// giving the egg away as an image, claiming a friend's gift file, the notice
// after an interrupted send, and the search for a gift at start-up.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <fstream>
#include <sstream>

#include "app/Desktop.h"
#include "app/GiftBadge.h"
#include "app/GiftSaveDialog.h"
#include "app/InstallerProgress.h"
#include "app/MeadowWindow.h"
#include "gifts/GiftError.h"
#include "gifts/GiftFile.h"
#include "gifts/GiftId.h"
#include "gifts/GiftInstaller.h"
#include "gifts/GiftTransfer.h"
#include "gifts/WelcomeGift.h"
#include "platform/FileManager.h"
#include "platform/X11.h"
#include "simulation/Brood.h"

namespace pq {
namespace {

// The kernel's list of the mounts this process sees; its text goes to the start-up gift search.
constexpr const char* mountTable = "/proc/self/mountinfo";

// The gift rules' view of the running meadow.
class ShellMeadow : public GiftMeadow {
public:
    explicit ShellMeadow(Desktop& desktop) : desktop_(desktop) {}
    World& world() override { return *desktop_.world(); }
    bool giveEgg() override { return desktop_.world()->giveEgg(); }
    // persist() throws where store() would log, so a failed save reaches the gift transfer as an
    // exception.
    void persist() override { desktop_.persist(); }

private:
    Desktop& desktop_;
};

double screenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1;
}

// Texts from files (names) are shown as they are, never as markup. The
// window manager's title repeats the message.
void plainTexts(QMessageBox& box, const QString& text, const QString& informative) {
    box.setWindowTitle(text);
    box.setText(text);
    box.setInformativeText(informative);
    box.setTextFormat(Qt::PlainText);
    // setTextFormat() above covers the main text; the informative text has its own label, made
    // when it is set, so this loop has to come last.
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

void badged(QMessageBox& box) { box.setIconPixmap(giftBadge(screenRatio())); }

// Two buttons: the first is the default, the second answers Escape. True
// when the first was chosen.
bool chooseFirst(QMessageBox& box, const QString& first, const QString& second) {
    QPushButton* chosen = box.addButton(first, QMessageBox::AcceptRole);
    box.setEscapeButton(box.addButton(second, QMessageBox::RejectRole));
    box.setDefaultButton(chosen);
    box.exec();
    // Escape or closing the box counts as the second button and gives false.
    return box.clickedButton() == chosen;
}

std::string urlText(const QUrl& url) { return url.toString(QUrl::FullyEncoded).toStdString(); }

// "送你一枚龙蛋-" and six upper-case hex digits of a fresh id.
QString suggestedName() {
    // This id serves the name alone; the gift's own id is the one the transfer hands to
    // makeInstaller().
    return "送你一枚龙蛋-" + QString::fromStdString(randomUuid().text().substr(0, 6)) +
           QString::fromUtf8(GiftInstaller::extension.data(), GiftInstaller::extension.size());
}

// A local file URL naming a file (no trailing slash) with the image extension, any case.
bool imageTarget(const std::string& url) {
    if (!GiftFile::local(url) || url.ends_with('/')) return false;
    const QString path = QUrl(QString::fromStdString(url)).toLocalFile();
    // The slash is tested again on the decoded path, where an encoded %2F turns into one. suffix()
    // gives the last extension without its dot, so the dot is put back before comparing in lower
    // case.
    return !path.endsWith('/') && "." + QFileInfo(path).suffix().toLower() ==
                                      QString::fromUtf8(GiftInstaller::extension.data(), GiftInstaller::extension.size());
}

std::optional<QUrl> chooseTarget() {
    QFileDialog dialog;
    setUpGiftSave(dialog, suggestedName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedUrls().isEmpty()) return std::nullopt;
    return dialog.selectedUrls().first();
}

// A table that cannot be opened gives an empty string, not an error.
std::string readMounts() {
    std::ifstream in(mountTable);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Runs a gift's dialogs with the meadow held: while modal_ is set, tick() returns at once and
// presses are ignored. A second call in that time returns without running its body. GiftCancelled
// ends quietly, other standard exceptions are shown in an alert, and in both cases the window
// state is restored below.
void Desktop::withGiftPanel(const std::function<void()>& body) {
    if (modal_ || showcase_ || !editor_ || !w_) return;
    const bool clicks = takesClicks_;
    setModal(true);
    // An always-on-top panel could cover the dialogs, so the flag is off until they are done.
    if (panel_ && panel_->windowHandle()) keepAbove(*panel_->windowHandle(), false);
    try {
        body();
    } catch (const GiftCancelled&) {
    } catch (const std::exception& error) {
        QMessageBox alert;
        alert.setIcon(QMessageBox::Warning);
        plainTexts(alert, "龙蛋礼物", QString::fromUtf8(error.what()));
        alert.addButton("好", QMessageBox::AcceptRole);
        alert.exec();
    }
    if (panel_ && panel_->windowHandle()) keepAbove(*panel_->windowHandle(), true);
    wantClicks(clicks);
    setModal(false);
    markView();
}

void Desktop::exportGift() {
    withGiftPanel([this] { giveGift(); });
}

// Runs inside withGiftPanel(), which turns the errors thrown here into an alert. A cancelled file
// choice returns before the transfer starts.
void Desktop::giveGift() {
    if (!w_->canGiveEgg()) throw GiftError(GiftError::Case::noEgg);
    const std::optional<QUrl> target = chooseTarget();
    if (!target) return;
    const std::string url = urlText(*target);
    if (!imageTarget(url)) throw GiftError(GiftError::Case::write);
    ShellMeadow meadow(*this);
    Files files;
    // The transfer calls back into makeInstaller() for the bytes of the installer, so the progress
    // display runs in the middle of the send.
    GiftTransfer::sendInstaller(meadow, url, GiftInstaller::runningApplication().string(),
                                [this](const Uuid& id, const Bytes& bytes, const std::string& application) {
                                    return makeInstaller(id, bytes, application);
                                },
                                files);
    QMessageBox done;
    badged(done);
    plainTexts(done, "龙蛋安装包已保存",
               "把「" + QFileInfo(target->toLocalFile()).fileName() +
                   "」发给一位朋友。打开安装包，把游戏拖进「主文件夹」。已有游戏可直接双击里面的龙蛋领取。");
    if (chooseFirst(done, "在文件管理器中显示", "完成")) revealFile(*target);
}

Desktop::Bytes Desktop::makeInstaller(const Uuid& id, const Bytes& bytes, const std::string& application) {
    // Made on first use and kept for later gifts.
    if (!installers_) installers_ = std::make_unique<InstallerProgress>();
    // The work captures copies, so it does not rely on the caller's references.
    return installers_->run(giftBadge(screenRatio()), [id, bytes, application] {
        return GiftInstaller::make(application, GiftInstaller::Gift{id, bytes});
    });
}

void Desktop::openGift(const QUrl& file) {
    withGiftPanel([this, file] { acceptGift(file); });
}

void Desktop::acceptGift(const QUrl& file) {
    const std::string url = urlText(file);
    Files files;
    // If the inspection throws, the question is not asked; the id it returns is both shown and
    // handed to receive().
    const Uuid id = GiftTransfer::inspect(*w_, url, files);
    QMessageBox confirm;
    badged(confirm);
    plainTexts(confirm, "领取这枚龙蛋？",
               "礼物编号 " + QString::fromStdString(id.text().substr(0, 8)) +
                   "。领取后会立即保存，本存档只能领取一次。也可以稍后双击 .pquill 文件领取。");
    if (!chooseFirst(confirm, "领取", "稍后领取")) return;

    ShellMeadow meadow(*this);
    GiftTransfer::receive(meadow, url, id, files);
    // Read after receive(), so the notice names where the egg ended up; anything but the nest gets
    // the meadow wording.
    const bool nest = w_->brood && w_->brood->egg && w_->brood->egg->place() == Egg::Place::nest;
    if (tucked_) toggleHidden();
    giftNotice("龙蛋已到家", QString("这枚龙蛋已经放在") + (nest ? "巢里" : "草原上") +
                                 "。这一代主角离开时，小龙会破壳接班。");
}

void Desktop::recoverGift() {
    withGiftPanel([this] {
        ShellMeadow meadow(*this);
        Files files;
        // The notice appears if recover() returns true; when it returns false nothing is shown.
        if (GiftTransfer::recover(meadow, files))
            giftNotice("龙蛋已回到草原", "上次赠送在文件生成前中断。你可以重新赠送这枚龙蛋。");
    });
}

void Desktop::giftNotice(const QString& title, const QString& text) {
    QMessageBox notice;
    badged(notice);
    plainTexts(notice, title, text);
    notice.addButton("好", QMessageBox::AcceptRole);
    notice.exec();
}

std::optional<QUrl> Desktop::welcomeGift() const {
    Files files;
    // The pq:: prefix reaches the free function; unqualified, the name would find this member.
    const std::optional<std::string> found = pq::welcomeGift(*w_, base_.toStdString(), readMounts(), files);
    if (!found) return std::nullopt;
    return QUrl(QString::fromStdString(*found));
}

}  // namespace pq
