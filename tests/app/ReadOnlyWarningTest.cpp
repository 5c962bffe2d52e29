/*
 * Checks the text and the single button of the warning box for a given folder without showing it;
 * the application must exist first, because Qt cannot build widgets without one.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "app/ReadOnlyWarning.h"
#include "TestApplication.h"

namespace pq {
namespace {

TEST(ReadOnlyWarning, NamesTheFolderAndItsOneButtonReadsHao) {
    testsupport::ensureApplication();
    const auto box = readOnlyWarning("/home/a/.local/share/Pebblequill");
    EXPECT_EQ(box->text(), "原存档无法读取，已保留原文件");
    EXPECT_TRUE(box->informativeText().contains(" /home/a/.local/share/Pebblequill 中的 Meadow.json"));
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().front()->text(), "好");
}

}  // namespace
}  // namespace pq
