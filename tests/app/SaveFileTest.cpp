/*
 * Exercises saving from end to end: a Save goes to JSON and back, and a SaveFile opens, remembers
 * and replaces one file on disk. Most tests take the small world of sampleSave, write or damage a
 * file in a fresh temporary folder, then compare the bytes on disk with originalData, the content
 * the SaveFile remembers. That memory is how persist tells its own file from one that changed
 * meanwhile. Failures arrive as exceptions, which fileErrorOf turns into a code, with -1 for none.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>
#include <tuple>

#include "app/SaveFile.h"
#include "platform/DurableFile.h"
#include "platform/FileError.h"
#include "simulation/Brood.h"
#include "simulation/Editor.h"
#include "simulation/Records.h"
#include "TempFolder.h"

using namespace pq;
namespace fs = std::filesystem;

namespace {
// Set by a test to make flushing a folder fail, as on a failing disk; a
// root-run test cannot get there through permissions.
bool folderSyncFails = false;
}  // namespace

// Takes the place of the C library's fsync for the test program. While the flag is set, folder
// descriptors fail with EIO but regular files are still flushed, so the failure hits the folder
// step and not the file's own data.
extern "C" int fsync(int fd) {
    struct stat info;
    if (folderSyncFails && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EIO;
        return -1;
    }
    // RTLD_NEXT finds the definition that comes after this one; calling fsync by name here would
    // recurse. The static keeps the lookup to one.
    static auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace {

// Builds a small world that decodes: the ground that World brings along and one landed hero at y
// 24. The 2 is the brush, which the round trip reads back. Each call makes a new World, so a test
// may change its own freely.
Save sampleSave() {
    auto w = std::make_shared<World>(1440, 900, 77, false);
    auto hero = std::make_shared<Animal>();
    hero->id = ++w->count;
    hero->hero = true;
    hero->landed = 0;
    hero->y = 24;
    w->animals.push_back(hero);
    return Save{3, w, 2, false};
}

using Folder = testsupport::TempFolder;

void writeFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // caller can read the bytes at once.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string fixture(const char* name) { return durable::read(fs::path(FIXTURES) / name); }

// Counts names that start with a dot, as the stale .migration- file in the import test does.
// Meadow.json itself is not counted.
int leftovers(const fs::path& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(".")) ++n;
    return n;
}

}  // namespace

TEST(Save, RoundTripLoadsAnIdenticalWorld) {
    const Save save = sampleSave();
    const auto back = Save::decode(save.encode());
    ASSERT_TRUE(back);
    // Worlds sit behind shared pointers, so they are compared by their JSON text, not by address.
    EXPECT_EQ(back->world->encode().dump(), save.world->encode().dump());
    EXPECT_EQ(back->brush, 2);
    EXPECT_EQ(back->encode(), save.encode());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // version must be the first key and world the second.
    EXPECT_EQ(save.encode().rfind("{\"version\":" + std::to_string(Save::currentVersion) + ",\"world\":", 0), 0u);
}

TEST(Save, InvalidFilesDoNotLoad) {
    const Json good = Json::parse(sampleSave().encode());
    using Edit = std::function<void(Json&)>;
    // Each edit breaks one rule in a valid record, and its label names the rule when a case fails.
    const std::pair<const char*, Edit> edits[] = {
        {"version 0", [](Json& r) { r["version"] = 0; }},
        {"version 4", [](Json& r) { r["version"] = Save::currentVersion + 1; }},
        {"no economical", [](Json& r) { r.erase("economical"); }},
        {"brush 2.5", [](Json& r) { r["brush"] = 2.5; }},
        {"first ledge not the ground", [](Json& r) { r["world"]["ledges"][0]["id"] = 5; }},
        {"no ledges", [](Json& r) { r["world"]["ledges"] = Json::array(); }},
        {"empty growth", [](Json& r) {
             // Both arrays are emptied together so that their lengths still agree; otherwise the
             // case would repeat the one for mismatched cells.
             r["world"]["ledges"][0]["growth"] = Json::array();
             r["world"]["ledges"][0]["health"] = Json::array();
         }},
        {"mismatched grass cells", [](Json& r) { r["world"]["ledges"][0]["health"].erase(0); }},
        {"ledge ends before it starts", [](Json& r) { r["world"]["ledges"][0]["x"] = 2000; }},
        {"zero width", [](Json& r) { r["world"]["width"] = 0; }},
        {"two heroes", [](Json& r) { r["world"]["animals"].push_back(r["world"]["animals"][0]); }},
        {"no hero", [](Json& r) { r["world"]["animals"] = Json::array(); }},
        {"hero during a hand-over", [](Json& r) {
             // The hero stays in the animal list here, and it is the hero together with the
             // hand-over that must be refused.
             r["world"]["legacy"] = Json{{"x", 30}, {"y", 24}, {"elapsed", 0}};
         }},
        {"egg during a hand-over", [](Json& r) {
             r["world"]["legacy"] = Json{{"x", 30}, {"y", 24}, {"elapsed", 0}};
             // Without this the record would already fail for having a hero during a hand-over,
             // and the egg would prove nothing.
             r["world"]["animals"][0]["hero"] = false;
             auto brood = std::make_shared<Brood>();
             brood->egg = std::make_shared<Egg>(30, 24, 0, std::nullopt, Egg::Place::ground);
             r["world"]["brood"] = encodeBrood(*brood);
         }},
    };
    for (const auto& [what, edit] : edits) {
        // A fresh copy for each case keeps the damage of one edit out of the next.
        Json r = good;
        edit(r);
        EXPECT_FALSE(Save::decode(r.dump())) << what;
    }
    for (const char* name : {"empty.json", "zeros.json", "truncated.json"})
        EXPECT_FALSE(Save::decode(fixture(name))) << name;
    // The same hand-over without an egg loads.
    Json handOver = good;
    handOver["world"]["legacy"] = Json{{"x", 30}, {"y", 24}, {"elapsed", 0}};
    handOver["world"]["animals"][0]["hero"] = false;
    // An empty brood is allowed, which pins the refusal above on the egg.
    handOver["world"]["brood"] = encodeBrood(Brood());
    EXPECT_TRUE(Save::decode(handOver.dump()));
}

TEST(Save, LaterLedgesNeedNotBeSorted) {
    Json r = Json::parse(sampleSave().encode());
    // Copies the ground as a template. The ids end up as 0, 9, 3: the ground must come first, but
    // the order after it is free.
    Json ledge = r["world"]["ledges"][0];
    ledge["end"] = 100;
    ledge["id"] = 9;
    r["world"]["ledges"].push_back(ledge);
    ledge["id"] = 3;
    r["world"]["ledges"].push_back(ledge);
    EXPECT_TRUE(Save::decode(r.dump()));
}

TEST(SaveFile, UnreadableFileMakesTheRunReadOnlyAndIsNeverTouched) {
    for (const char* name : {"empty.json", "zeros.json", "truncated.json"}) {
        Folder folder;
        const fs::path file = folder.path / "Pebblequill" / "Meadow.json";
        writeFile(file, fixture(name));
        SaveFile save(file);
        // No legacy file exists at this path, so the verdict comes from the damaged save alone.
        const auto opened = save.open(folder.path / "Data" / "Meadow.json");
        EXPECT_TRUE(opened.readOnly) << name;
        EXPECT_FALSE(opened.save);
        EXPECT_EQ(durable::read(file), fixture(name));
    }
}

TEST(SaveFile, FirstRunCreatesTheFileAndLaterSavesCompareWithIt) {
    Folder folder;
    // None of these parent folders exists yet, so the first persist also has to create them.
    const fs::path file = folder.path / "deep" / "Pebblequill" / "Meadow.json";
    SaveFile save(file);
    const auto opened = save.open(folder.path / "Data" / "Meadow.json");
    EXPECT_FALSE(opened.readOnly);
    EXPECT_FALSE(opened.save);
    const std::string first = sampleSave().encode();
    save.persist(first);
    EXPECT_EQ(durable::read(file), first);
    EXPECT_EQ(save.originalData(), first);
    // This second save goes through because the first one became the remembered content. The added
    // space makes the bytes differ, so the read below shows that a replacement took place.
    save.persist(first + " ");
    EXPECT_EQ(durable::read(file), first + " ");
    EXPECT_EQ(leftovers(file.parent_path()), 0);
}

// Once a save has been written, persist must find those same bytes on disk before it replaces
// them. Each case breaks that in another way, and the save must fail without touching what is
// there.
TEST(SaveFile, NeverOverwritesAFileThatChangedBehindItsBack) {
    const std::string mine = sampleSave().encode();
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> meddle;
        int code;  // FileError code, 0 for a system error
    };
    const Case cases[] = {
        {"changed", [](const fs::path& f) { writeFile(f, "theirs"); }, FileError::fileExists},
        {"deleted", [](const fs::path& f) { fs::remove(f); }, 0},
        {"replaced by a folder", [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         }, 0},
    };
    for (const Case& c : cases) {
        Folder folder;
        const fs::path file = folder.path / "Meadow.json";
        SaveFile save(file);
        save.open(folder.path / "none");
        save.persist(mine);
        c.meddle(file);
        const auto before = save.originalData();
        // Two attempts, because a refusal that updated the remembered content would let the second
        // one through and overwrite the other file.
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_EQ(testsupport::fileErrorOf([&] { save.persist(mine + "x"); }), c.code) << c.what;
        EXPECT_EQ(save.originalData(), before);
        if (fs::is_regular_file(file)) EXPECT_EQ(durable::read(file), "theirs");
        else EXPECT_FALSE(fs::is_regular_file(file)) << c.what;  // never created again
    }
    // A file that appears after a run started without one.
    Folder folder;
    const fs::path file = folder.path / "Meadow.json";
    SaveFile save(file);
    save.open(folder.path / "none");
    writeFile(file, "theirs");
    // open found no file, so nothing is remembered, and a file that exists now must belong to
    // someone else.
    EXPECT_EQ(testsupport::fileErrorOf([&] { save.persist(mine); }), FileError::fileExists);
    EXPECT_EQ(durable::read(file), "theirs");
}

TEST(SaveFile, AWriteWhoseFolderFlushFailsAfterTheRenameStillSucceeds) {
    Folder folder;
    const fs::path file = folder.path / "Meadow.json";
    SaveFile save(file);
    save.open(folder.path / "none");
    const std::string mine = sampleSave().encode();
    folderSyncFails = true;
    const int code = testsupport::fileErrorOf([&] { save.persist(mine); });
    // Cleared before the first assertion: ASSERT_EQ leaves the test on failure, and a flag still
    // set would make folder flushes fail in later tests.
    folderSyncFails = false;
    EXPECT_EQ(code, -1);  // the new file is in place: no failure reported
    ASSERT_EQ(durable::read(file), mine);
    EXPECT_EQ(save.originalData(), mine);
    save.persist(mine + " ");  // not mistaken for another program's file
    EXPECT_EQ(durable::read(file), mine + " ");
}

// A child process saves without pause until it is killed at a random moment; the parent then
// checks that the file still loads. Each round goes on from whatever the killed child of the round
// before left in the folder.
TEST(SaveFile, KilledMidSaveLeavesACompleteFile) {
    Folder folder;
    const fs::path file = folder.path / "Meadow.json";
    const Save base = sampleSave();
    // A complete file is in place before the first round, so loading must work even if a child
    // dies before its first save.
    SaveFile(file).persist(base.encode());
    // The fixed seed repeats the same series of delays in each run, although the point where the
    // kill lands still depends on scheduling.
    std::mt19937 random(12345);
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveFile save(file);
            // _exit ends the child without running the exit handlers or flushing the buffers it
            // inherited from the parent. A normal exit also fails the WIFSIGNALED check below, so
            // a read-only start does not go unnoticed.
            if (save.open(folder.path / "none").readOnly) ::_exit(3);
            Save next = base;
            for (int i = 0;; ++i) {
                // Gives each pass a different time, so the child does not write the same bytes
                // again and again.
                next.world->now = i;
                next.world->burst(50, Spark::Style::dust, 10, 10, 1);
                save.persist(next.encode());
            }
        }
        // Waits from 500 to 8499 microseconds, so that the kills fall at different stages of
        // starting and saving.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 8000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself";
        ASSERT_TRUE(SaveFile::load(file)) << "round " << round;
        // A killed save may leave one temporary file behind, but over 40 rounds they must not pile
        // up.
        ASSERT_LE(leftovers(folder.path), 1) << "round " << round;
    }
}

TEST(SaveFile, ImportsALegacySaveOnceThroughAFreshTemporaryFile) {
    Folder folder;
    const fs::path legacy = folder.path / "app" / "Data" / "Meadow.json";
    const fs::path target = folder.path / "data" / "Pebblequill" / "Meadow.json";
    const std::string old = sampleSave().encode();
    writeFile(legacy, old);
    // Stands for the remains of an interrupted import. The new import must neither stop at this
    // file nor take its content.
    writeFile(target.parent_path() / ".migration-00000000-0000-0000-0000-000000000000", "stale");
    SaveFile save(target);
    const auto opened = save.open(legacy);
    EXPECT_FALSE(opened.readOnly);
    ASSERT_TRUE(opened.save);
    EXPECT_EQ(durable::read(target), old);
    EXPECT_EQ(durable::read(legacy), old);  // never changed or removed
    // With a save file in place, the legacy file is ignored entirely.
    writeFile(legacy, "garbage");
    // Garbage at the legacy path would make the run read-only if it were read, as the next test
    // shows, so a writable run proves that it was skipped.
    EXPECT_FALSE(SaveFile(target).open(legacy).readOnly);
}

TEST(SaveFile, ABadLegacySaveIsNotImportedAndMakesTheRunReadOnly) {
    const std::string good = sampleSave().encode();
    const std::pair<const char*, std::function<void(const fs::path&, const fs::path&)>> cases[] = {
        {"symbolic link", [&](const fs::path& legacy, const fs::path& real) {
             // The link leads to a perfectly loadable save, so what is refused is the link and not
             // the content.
             writeFile(real, good);
             fs::create_directories(legacy.parent_path());
             fs::create_symlink(real, legacy);
         }},
        {"folder", [](const fs::path& legacy, const fs::path&) { fs::create_directories(legacy); }},
        {"unloadable", [](const fs::path& legacy, const fs::path&) { writeFile(legacy, "{}"); }},
    };
    for (const auto& [what, make] : cases) {
        Folder folder;
        const fs::path legacy = folder.path / "Data" / "Meadow.json";
        const fs::path target = folder.path / "save" / "Meadow.json";
        make(legacy, folder.path / "real.json");
        EXPECT_EQ(testsupport::fileErrorOf([&] { SaveFile::importLegacySave(legacy, target); }), FileError::corruptFile)
            << what;
        // The import throws when called directly, whereas open turns the same failure into a
        // read-only run.
        EXPECT_TRUE(SaveFile(target).open(legacy).readOnly) << what;
        EXPECT_FALSE(durable::exists(target)) << what;
    }
}

TEST(SaveFile, TheImportNeverReplacesATargetThatAppearsMeanwhile) {
    Folder folder;
    const fs::path from = folder.path / "a";
    const fs::path to = folder.path / "b";
    writeFile(from, "new");
    writeFile(to, "theirs");
    // Any failure will do here; what matters is that both files keep their bytes.
    EXPECT_NE(testsupport::fileErrorOf([&] { durable::moveNew(from, to); }), -1);
    EXPECT_EQ(durable::read(to), "theirs");
    EXPECT_EQ(durable::read(from), "new");
}

namespace {

// The kinds of thing a hostile or unlucky user can leave at the save path.
struct Hostile {
    const char* what;
    // Expects the parent folder to exist and the path itself to be free.
    std::function<void(const fs::path&)> make;
};

const std::vector<Hostile>& hostilePaths() {
    static const std::vector<Hostile> kinds = {
        {"FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"link to a FIFO", [](const fs::path& f) {
             const fs::path fifo = f.parent_path() / "fifo";
             ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
             fs::create_symlink(fifo, f);
         }},
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"file over the bound", [](const fs::path& f) {
             std::ofstream(f, std::ios::binary) << sampleSave().encode();
             // Growing the file to one byte over the bound fills the rest with zero bytes, so the
             // test need not build that much data itself.
             fs::resize_file(f, durable::largestRead + 1);
         }},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }},
        {"unreadable", [](const fs::path& f) {
             writeFile(f, sampleSave().encode());
             // The content is a good save, so the missing permission is the one obstacle.
             fs::permissions(f, fs::perms::none);
         }},
    };
    return kinds;
}

// What the path is, so a test can tell it was left alone.
std::string describe(const fs::path& f) {
    struct stat info {};
    ::lstat(f.c_str(), &info);
    std::string text = std::to_string(info.st_mode) + " " + std::to_string(info.st_size);
    if (S_ISLNK(info.st_mode)) text += " -> " + fs::read_symlink(f).string();
    return text;
}

// A read-only permission means nothing to root.
bool skipped(const Hostile& kind) { return std::string(kind.what) == "unreadable" && ::geteuid() == 0; }

}  // namespace

TEST(SaveFile, HostileSavePathsGiveAPromptReadOnlyRunAndAreLeftAlone) {
    for (const Hostile& kind : hostilePaths()) {
        if (skipped(kind)) continue;
        Folder folder;
        const fs::path file = folder.path / "Meadow.json";
        kind.make(file);
        // Taken before the SaveFile sees the path, so that the comparison at the end covers both
        // open and load.
        const std::string before = describe(file);
        ::alarm(10);  // a blocking open must fail the test, not hang it
        SaveFile save(file);
        const auto opened = save.open(folder.path / "none");
        ::alarm(0);
        EXPECT_TRUE(opened.readOnly) << kind.what;
        EXPECT_FALSE(opened.save) << kind.what;
        EXPECT_FALSE(save.originalData()) << kind.what;
        EXPECT_FALSE(SaveFile::load(file)) << kind.what;
        EXPECT_EQ(describe(file), before) << kind.what;
    }
}

TEST(SaveFile, AHostileFileSwappedInMakesTheSaveFailAndIsLeftAlone) {
    const std::string mine = sampleSave().encode();
    for (const Hostile& kind : hostilePaths()) {
        if (skipped(kind)) continue;
        Folder folder;
        const fs::path file = folder.path / "Meadow.json";
        SaveFile save(file);
        save.open(folder.path / "none");
        save.persist(mine);
        // The first save went well, so the SaveFile remembers a regular file. Swapping in the
        // hostile one afterwards tests the check in persist rather than the one in open.
        fs::remove(file);
        kind.make(file);
        const std::string before = describe(file);
        ::alarm(10);
        // The kinds fail in different ways, so the test asks for some error and not for a certain
        // code.
        EXPECT_NE(testsupport::fileErrorOf([&] { save.persist(mine + " "); }), -1) << kind.what;
        ::alarm(0);
        EXPECT_EQ(save.originalData(), mine) << kind.what;
        EXPECT_EQ(describe(file), before) << kind.what;
    }
}

TEST(Save, AWorldWithTwoLedgesOfIdZeroStillSavesALoadableFileAfterEdits) {
    Json r = Json::parse(sampleSave().encode());
    // The copy keeps id 0, the id of the ground, so a lookup by id alone could pick the wrong
    // ledge.
    Json twin = r["world"]["ledges"][0];
    twin["x"] = 300;
    twin["end"] = 500;
    twin["y"] = 200;
    r["world"]["ledges"].push_back(twin);
    auto save = Save::decode(r.dump());
    ASSERT_TRUE(save);  // ids are not checked when loading
    // The editor works on the same World that the Save points to, so each encode below already
    // contains the edits.
    Editor editor(save->world);
    // The first stroke starts on the twin, at height 200 within its span of 300 to 500, and the
    // second starts where the first ended.
    for (const auto& [from, to, brush] : {std::tuple{Point{400, 200}, Point{700, 400}, Brush::move},
                                          std::tuple{Point{700, 400}, Point{1000, 400}, Brush::grass}}) {
        editor.tool = brush;
        editor.start = from;
        editor.finish(to);
        ASSERT_TRUE(Save::decode(save->encode()));
    }
    // One undo for each stroke; the restored world must load as well.
    editor.undo();
    editor.undo();
    EXPECT_TRUE(Save::decode(save->encode()));
}
