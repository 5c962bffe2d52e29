/*
 * Checks that the dialog for saving a gift speaks Chinese even in the texts Qt supplies, and that
 * it opens in the right folder. The first test gathers texts from the dialog's child widgets and
 * sorts them by the letters they contain. The second sets up a temporary home through environment
 * variables and compares the folder function with the dialog itself.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>

#include <filesystem>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "TestApplication.h"
#include "app/GiftSaveDialog.h"
#include "platform/QtTranslations.h"

namespace {

// Player texts hold Chinese; a text of Latin letters alone is Qt's English.
bool chinese(const QString& text) {
    // One ideograph from the basic CJK block is enough, so a text mixing Chinese with Latin
    // letters counts as Chinese.
    for (const QChar c : text)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) return true;
    return false;
}

bool english(const QString& text) {
    bool letters = false;
    // Only ASCII letters count. Empty texts, digits and bare punctuation are neither English nor
    // Chinese and pass the check.
    for (const QChar c : text) letters |= c.isLetter() && c.unicode() < 0x80;
    return letters && !chinese(text);
}

std::optional<std::string> read(const char* name) {
    // An unset variable gives nullopt, distinct from one set to an empty value, so put can restore
    // either state.
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name).toStdString()) : std::nullopt;
}

void put(const char* name, const std::optional<std::string>& value) {
    if (value)
        qputenv(name, value->c_str());
    else
        qunsetenv(name);
}

TEST(GiftSaveDialog, SpeaksChineseInQtsOwnTextsToo) {
    testsupport::ensureApplication();
    // The translator must be held until the dialog is done, as a destroyed QTranslator no longer
    // translates.
    const std::unique_ptr<QTranslator> texts = pq::translateQt();
    ASSERT_NE(texts, nullptr) << "Qt's Chinese catalogue is not installed";
    QFileDialog dialog;
    pq::setUpGiftSave(dialog, "送你一枚龙蛋-ABCDEF.iso");
    dialog.show();  // the buttons take their texts when shown
    QStringList seen;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) seen << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        seen << button->text() << button->toolTip();
    for (const QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
        if (view->model())
            for (int column = 0; column < view->model()->columnCount(); ++column)
                seen << view->model()->headerData(column, Qt::Horizontal).toString();
    int translated = 0;
    for (const QString& text : seen) {
        EXPECT_FALSE(english(text)) << text.toStdString();
        translated += chinese(text);
    }
    EXPECT_GE(translated, 3) << seen.join(" | ").toStdString();  // at least its labels and buttons
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept), "保存并送出");
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), "取消");
    dialog.close();
}

TEST(GiftSaveDialog, OpensInDownloadsWhereItExistsElseAtHome) {
    testsupport::ensureApplication();
    // Environment changes last for the whole process, so the old values are kept for the tests
    // that follow.
    const std::optional<std::string> home = read("HOME");
    const std::optional<std::string> config = read("XDG_CONFIG_HOME");
    for (const bool downloads : {false, true}) {
        testsupport::TempFolder folder;
        const std::filesystem::path user = folder.path / "home";
        std::filesystem::create_directories(user / ".config");
        if (downloads) std::filesystem::create_directory(user / "Downloads");
        qputenv("HOME", user.c_str());
        qputenv("XDG_CONFIG_HOME", (user / ".config").c_str());
        const QString expected = QString::fromStdString((downloads ? user / "Downloads" : user).string());
        EXPECT_EQ(pq::giftSaveFolder(), expected);
        QFileDialog dialog;
        pq::setUpGiftSave(dialog, "送你一枚龙蛋-ABCDEF.iso");
        EXPECT_EQ(QDir(dialog.directory()).absolutePath(), expected);
    }
    // A failed EXPECT does not leave the function, so the restore runs after a mismatch too.
    put("HOME", home);
    put("XDG_CONFIG_HOME", config);
}

}  // namespace
