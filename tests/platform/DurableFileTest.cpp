/*
 * Checks bounded reading and private folder creation against real files in a temporary folder. A
 * read succeeds at exactly durable::largestRead bytes and fails as corruptFile at one more.
 * makeFolders gives the missing folders owner-only access, keeps an existing one as it is, may be
 * repeated, and fails when a plain file is in the way.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "platform/DurableFile.h"
#include "platform/FileError.h"
#include "TempFolder.h"

using namespace pq;
namespace fs = std::filesystem;

namespace {

using Folder = testsupport::TempFolder;

void writeFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

}  // namespace

TEST(DurableFile, ReadsAFileUpToTheBoundAndRefusesOneThatGrowsPastIt) {
    Folder folder;
    const fs::path file = folder.path / "big";
    writeFile(file, "");
    // Resizing fills the file with zeros up to the bound without the test writing them out.
    fs::resize_file(file, durable::largestRead);
    EXPECT_EQ(durable::read(file).size(), durable::largestRead);
    fs::resize_file(file, durable::largestRead + 1);
    EXPECT_EQ(testsupport::fileErrorOf([&] { durable::read(file); }), FileError::corruptFile);
}

TEST(DurableFile, CreatesMissingFoldersPrivateAndLeavesExistingOnesAlone) {
    Folder folder;
    fs::create_directory(folder.path / "shared");
    fs::permissions(folder.path / "shared", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                fs::perms::others_read | fs::perms::others_exec);
    const fs::path deep = folder.path / "shared" / "data" / "Pebblequill";
    // Under mask 022 a folder made with default modes would be readable by others, so owner-only
    // access must come from makeFolders. The mask is process-wide and is put back afterwards.
    const mode_t mask = ::umask(022);
    durable::makeFolders(deep);
    ::umask(mask);
    EXPECT_EQ(fs::status(folder.path / "shared" / "data").permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(deep).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder.path / "shared").permissions() & fs::perms::others_read, fs::perms::others_read);
    durable::makeFolders(deep);  // already there
    writeFile(folder.path / "file", "x");
    EXPECT_NE(testsupport::fileErrorOf([&] { durable::makeFolders(folder.path / "file" / "below"); }), -1);
}
