/*
 * Interrupts gift sends and checks that recovery at the next start leaves the egg either in the
 * meadow or in the delivered image. Apart from the case with nothing pending, a test first leaves
 * a save file behind, through interruptedSend, a failed second save or a child process that exits
 * early. It then loads a new Meadow from that file and runs GiftTransfer::recover through
 * recoverError, which turns a thrown GiftError into a value. The disk is all that passes from one
 * start to the next. Saves are counted per Meadow from 1, which is how failures and stops are
 * aimed.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "GiftFixture.h"
#include "gifts/FileUrl.h"
#include "gifts/GiftError.h"
#include "gifts/GiftFile.h"
#include "gifts/GiftTransfer.h"

using namespace pq;
using namespace pq::test;
using C = GiftError::Case;

namespace {

using Bytes = std::vector<uint8_t>;

// The gift folder and, apart from it, the save file's folder.
struct Disk {
    // Members are initialised in declaration order and both paths are built from the folders, so
    // the folders come first. Two folders are needed because some cases delete the gift folder and
    // still read the save file afterwards.
    Folder folder;
    Folder home;
    fs::path target = folder.path / "gift.iso";
    fs::path save = home.path / "Meadow.json";

    // Counts by name alone, so a part file whose bytes were swapped or that became a link still
    // counts. The folder has to exist, or the iterator throws.
    int partFiles() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder.path))
            if (e.path().filename().string().ends_with(".part")) ++n;
        return n;
    }
    bool imageDelivered() const {
        if (!fs::exists(target)) return false;
        const Bytes bytes = bytesOf(target);
        // The size is compared first, so an empty file never gets as far as bytes[0].
        return bytes.size() == 3 + GiftFile::size && bytes[0] == 'I';
    }
};

Uuid send(Meadow& meadow, const Disk& disk, Files& files) {
    return GiftTransfer::commit(
        meadow, FileUrl::of(disk.target.string()),
        [](const Uuid&, const Bytes& giftFile) { return imageFor(giftFile); }, files);
}

// A send whose rename and restoring save failed: the save file holds the
// pending record and the part file is on disk, as after a stop before the rename.
void interruptedSend(Disk& disk, const std::function<void(World&)>& before = {}) {
    Meadow meadow(disk.save);
    // Changes made here go into the starting save and into the brood that the pending record
    // keeps.
    if (before) before(*meadow.w);
    // Written directly and not through the meadow, so it uses up no save number: storing the
    // record is save 1 and the restoring save is 2.
    durable::write(disk.save, meadow.w->encode().dump());
    RecordingFiles files;
    files.failures["rename part gift.iso"] = EIO;
    // The failed rename makes the send undo itself in memory, and this keeps that undo from
    // reaching the disk. What save 1 wrote is therefore what the next load sees.
    meadow.failingSaves = {2};
    EXPECT_THROW(send(meadow, disk, files), GiftError);
}

// Returns nullopt when recover finished, otherwise the kind of its GiftError; another exception
// type passes through and fails the test. On an error back is left as it was, so a caller that
// presets the opposite value can tell that it was written.
std::optional<C> recoverError(Meadow& meadow, bool* back = nullptr) {
    Files files;
    try {
        const bool b = GiftTransfer::recover(meadow, files);
        if (back) *back = b;
    } catch (const GiftError& e) {
        return e.kind();
    }
    return std::nullopt;
}

}  // namespace

TEST(GiftRecovery, AStopBeforeTheRenamePutsTheEggBack) {
    Disk disk;
    interruptedSend(disk);
    auto next = Meadow::load(disk.save);
    EXPECT_FALSE(next->hasEgg());
    // Copied now, because recovery clears the record that holds it.
    const Uuid id = next->w->gifts->pending->egg;
    bool back = false;
    EXPECT_EQ(recoverError(*next, &back), std::nullopt);
    EXPECT_TRUE(back);
    ASSERT_TRUE(next->hasEgg());
    EXPECT_EQ(next->w->brood->egg->place(), Egg::Place::nest);
    EXPECT_EQ(next->w->brood->egg->y, next->w->brood->nest->seat());
    // A send is refused with selfGift when the brood's gift id is among the sent ones, so the id
    // of a returned egg has to leave that set.
    EXPECT_FALSE(next->w->gifts->sent.contains(id));
    EXPECT_FALSE(next->w->gifts->pending);
    EXPECT_EQ(disk.partFiles(), 0);
    // Loading once more shows that the return was saved and not just made in memory.
    auto after = Meadow::load(disk.save);
    EXPECT_TRUE(after->hasEgg());
    EXPECT_FALSE(after->w->gifts->pending);
}

TEST(GiftRecovery, AStopAfterTheRenameClearsTheRecordQuietly) {
    Disk disk;
    {
        Meadow meadow(disk.save);
        // Save 2 clears the record after the rename. Its failure does not fail the send, so the
        // image is delivered while the save file still says pending.
        meadow.failingSaves = {2};
        Files files;
        send(meadow, disk, files);
    }
    auto next = Meadow::load(disk.save);
    ASSERT_TRUE(next->w->gifts->pending);
    bool back = true;
    EXPECT_EQ(recoverError(*next, &back), std::nullopt);
    EXPECT_FALSE(back);
    EXPECT_FALSE(next->hasEgg());
    EXPECT_FALSE(Meadow::load(disk.save)->w->gifts->pending);
    EXPECT_TRUE(disk.imageDelivered());
    // A failing save there is ignored: the next start clears it again.
    Disk other;
    {
        Meadow meadow(other.save);
        meadow.failingSaves = {2};
        Files files;
        send(meadow, other, files);
    }
    auto again = Meadow::load(other.save);
    // The loaded Meadow counts from 1 again, so this fails the save that would clear the record.
    // No error comes out, unlike a failed save while putting the egg back, which gives rollback.
    again->failingSaves = {1};
    EXPECT_EQ(recoverError(*again, &back), std::nullopt);
    EXPECT_FALSE(back);
}

TEST(GiftRecovery, RefusesWhatFitsNeitherPictureAndKeepsTheRecord) {
    struct Case {
        const char* what;
        // Runs on the world loaded after the interrupted send. Changes to the world stay in
        // memory, so the save file still holds the record as the send left it.
        std::function<void(Disk&, World&)> arrange;
    };
    const std::vector<Case> cases{
        {"the gift folder was deleted", [](Disk& d, World&) { fs::remove_all(d.folder.path); }},
        {"the gift folder is a file now",
         [](Disk& d, World&) {
             fs::remove_all(d.folder.path);
             writeBytes(d.folder.path, {'f'});
         }},
        {"the part file holds something else",
         [](Disk& d, World&) {
             for (const auto& e : fs::directory_iterator(d.folder.path))
                 if (e.path().extension() == ".part") writeBytes(e.path(), {'x'});
         }},
        {"the part file is a link to the image",
         [](Disk& d, World&) {
             for (const auto& e : fs::directory_iterator(d.folder.path))
                 if (e.path().extension() == ".part") {
                     // The link leads to the very bytes the send wrote, so the refusal has to rest
                     // on the kind of file and not on its contents.
                     fs::rename(e.path(), d.folder.path / "kept");
                     fs::create_symlink(d.folder.path / "kept", e.path());
                 }
         }},
        {"a hand-over runs", [](Disk&, World& w) {
             w.animals.clear();
             w.legacy = Legacy{};
         }},
        {"the hero starves", [](Disk&, World& w) { w.hero()->food = 0; }},
        {"the brood grieves", [](Disk&, World& w) { w.brood->act = BroodAct::mourn; }},
        {"the egg is not among the sent ones", [](Disk&, World& w) { w.gifts->sent.clear(); }},
        {"the folder is not local", [](Disk&, World& w) { w.gifts->pending->directory = "file://far/x"; }},
        {"no width", [](Disk&, World& w) { w.gifts->pending->width = 0; }},
        {"a brood without an egg",
         [](Disk&, World& w) { w.gifts->pending->priorBrood = broodBytes(Brood::init().get()); }},
        {"a brood that does not decode",
         [](Disk&, World& w) { w.gifts->pending->priorBrood = {'{'}; }},
    };
    for (const auto& c : cases) {
        Disk disk;
        interruptedSend(disk);
        auto next = Meadow::load(disk.save);
        c.arrange(disk, *next->w);
        const std::string saved = durable::read(disk.save);
        // Two of the cases leave no directory here, and iterating would throw, so the count is 0
        // and its comparison below is skipped.
        const int parts = fs::is_directory(disk.folder.path) ? disk.partFiles() : 0;
        EXPECT_EQ(recoverError(*next), C::recovery) << c.what;
        // A refusal must change nothing: the egg is out of the meadow, and the record holds the
        // brood that a later recovery would restore.
        EXPECT_TRUE(next->w->gifts->pending) << c.what;
        EXPECT_FALSE(next->hasEgg()) << c.what;
        EXPECT_EQ(durable::read(disk.save), saved) << c.what;
        if (fs::is_directory(disk.folder.path)) {
            EXPECT_EQ(disk.partFiles(), parts) << c.what;
        }
    }
}

// When putting an egg back, recovery saves first and removes the part file afterwards. If that
// save fails, the disk still holds the pending record, and the part file has to stay so that the
// next start can use both.
TEST(GiftRecovery, AFailedSaveKeepsTheEggBackAndThePartFile) {
    Disk disk;
    interruptedSend(disk);
    auto next = Meadow::load(disk.save);
    next->failingSaves = {1};
    EXPECT_EQ(recoverError(*next), C::rollback);
    EXPECT_TRUE(next->hasEgg());
    EXPECT_FALSE(next->w->gifts->pending);
    EXPECT_EQ(disk.partFiles(), 1);
    // The start after that finds the same record and the same part file.
    auto later = Meadow::load(disk.save);
    bool back = false;
    EXPECT_EQ(recoverError(*later, &back), std::nullopt);
    EXPECT_TRUE(back);
}

TEST(GiftRecovery, SeatsTheEggInTheMeadowAsItIsNow) {
    // beforeSend shapes the egg that goes into the record and may be empty. nextStart changes the
    // loaded world before recovery. The other fields are what the egg must look like once it is
    // seated.
    struct Case {
        const char* what;
        std::function<void(World&)> beforeSend;
        std::function<void(World&)> nextStart;
        Egg::Place place;
        double x, y;
        std::optional<bool> guarded;
    };
    // Keeps the first ledge and drops the rest together with the nest, so neither a nest egg nor a
    // perched one finds its old support.
    const auto dropRock = [](World& w) {
        w.ledges.resize(1);
        w.brood->nest.reset();
    };
    // The fixture's world is 1000 wide, and x scales with the width: 800 of 1000 becomes 400 of
    // 500. An egg that lost its nest or ledge lands on the ground at 24 with guarded cleared,
    // while one that keeps its place keeps that value. An x of 1100 lies past the edge and ends at
    // 1000.
    const std::vector<Case> cases{
        {"a ground egg on a screen half as wide",
         [](World& w) { w.brood->egg = std::make_shared<Egg>(800, 24, 0, true, Egg::Place::ground); },
         [](World& w) { w.width = 500; }, Egg::Place::ground, 400, 24, true},
        {"a nest egg whose nest is gone", {}, dropRock, Egg::Place::ground, 500, 24, std::nullopt},
        {"a nest egg whose nest was moved off its ledge", {},
         [](World& w) { w.brood->nest->x = 900; }, Egg::Place::ground, 500, 24, std::nullopt},
        {"a perched egg whose ledge is gone",
         [](World& w) { w.brood->egg = std::make_shared<Egg>(400, 200, 0, true, Egg::Place::perch); }, dropRock,
         Egg::Place::ground, 400, 24, std::nullopt},
        {"a perched egg on a taller screen",
         [](World& w) { w.brood->egg = std::make_shared<Egg>(400, 200, 0, true, Egg::Place::perch); },
         [](World& w) {
             w.height = 1080;  // the ledge moved up with the screen
             // 176 * 960 / 480 is 352, and 24 more gives 376. The expected egg height uses the
             // same formula, so egg and ledge meet again.
             w.ledges[1]->y = 24 + (200 - 24) * (1080.0 - 120) / (600 - 120);
         },
         Egg::Place::perch, 400, 24 + (200 - 24) * (1080.0 - 120) / (600 - 120), true},
        {"an egg beyond the right edge stays inside",
         [](World& w) { w.brood->egg = std::make_shared<Egg>(1100, 30, 0, std::nullopt, Egg::Place::ground); },
         [](World&) {}, Egg::Place::ground, 1000, 24, std::nullopt},
    };
    for (const auto& c : cases) {
        Disk disk;
        interruptedSend(disk, c.beforeSend);
        auto next = Meadow::load(disk.save);
        c.nextStart(*next->w);
        bool back = false;
        // Asserted, because the lines below dereference the egg, which has to be back by then.
        ASSERT_EQ(recoverError(*next, &back), std::nullopt) << c.what;
        ASSERT_TRUE(back) << c.what;
        const Egg& egg = *next->w->brood->egg;
        EXPECT_EQ(egg.place(), c.place) << c.what;
        EXPECT_DOUBLE_EQ(egg.x, c.x) << c.what;
        EXPECT_DOUBLE_EQ(egg.y, c.y) << c.what;
        EXPECT_EQ(egg.guarded, c.guarded) << c.what;
    }
}

TEST(GiftRecovery, NothingPendingIsNothingToDo) {
    Disk disk;
    Meadow meadow(disk.save);
    bool back = true;
    EXPECT_EQ(recoverError(meadow, &back), std::nullopt);
    EXPECT_FALSE(back);
    // No save file was written in this test, so its absence shows that recovery without a record
    // does not save.
    EXPECT_FALSE(fs::exists(disk.save));
}

// A child process stops dead (as in a crash or a power cut) at one point of the
// send or of a recovery; the next start loads the save and recovers. The egg is
// then in the meadow or in the image, exactly once.
TEST(GiftCrash, TheEggExistsExactlyOnceWhereverTheProgramStops) {
    using Arm = std::function<void(Meadow&, RecordingFiles&, const std::function<void()>& stop)>;
    // Makes an arm that stops at one named file call, either before it runs or once it has
    // returned. Stopping after "rename part gift.iso" leaves the image delivered and the record
    // still pending.
    const auto atCall = [](std::string call, bool after) -> Arm {
        return [call, after](Meadow&, RecordingFiles& f, const std::function<void()>& stop) {
            (after ? f.after : f.before) = [call, stop](const std::string& c) {
                if (c == call) stop();
            };
        };
    };
    // The count k belongs to one Meadow, so 1 is the save that stores the record in a send, but
    // the finishing save in a recovery.
    const auto beforeSave = [](int n) -> Arm {
        return [n](Meadow& m, RecordingFiles&, const std::function<void()>& stop) {
            m.beforeSave = [n, stop](int k) { if (k == n) stop(); };
        };
    };
    const auto afterSave = [](int n) -> Arm {
        return [n](Meadow& m, RecordingFiles&, const std::function<void()>& stop) {
            m.afterSave = [n, stop](int k) { if (k == n) stop(); };
        };
    };
    struct Point {
        const char* what;
        Arm send;
        Arm recovery;  // a recovery that stops too, before the last start
        // What the last recovery must report: true when that run itself puts the egg back. A
        // recovery stopped before its save has stored nothing, so the next one still returns the
        // egg; stopped after its save, the egg is already in the file and the answer is false.
        bool notice;
        bool inPackage = false;
    };
    // Sets no hook, because for this point the maker itself calls stop.
    const Arm inPackage = [](Meadow&, RecordingFiles&, const std::function<void()>&) {};
    const std::vector<Point> points{
        {"while the image is built", inPackage, {}, false, true},
        {"inside prepare, before the flush", atCall("fsync part", false), {}, false},
        {"after prepare, before the first save", beforeSave(1), {}, false},
        {"after the first save", afterSave(1), {}, true},
        {"after the rename", atCall("rename part gift.iso", true), {}, false},
        {"after the last save", afterSave(2), {}, false},
        {"undoing, before its save", afterSave(1), beforeSave(1), true},
        {"undoing, after its save", afterSave(1), atCall("unlink part", false), false},
        {"clearing a delivered send, before its save", atCall("rename part gift.iso", true), beforeSave(1), false},
    };
    // Runs body in a forked child and returns its exit code: 0 for a reached stop, 3 when body
    // returned or threw, and -1 when a signal ended the child.
    const auto inChild = [](const std::function<void(const std::function<void()>&)>& body) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            try {
                // _exit runs no destructors or exit handlers, so nothing is tidied up, as in a
                // real crash. The child also never returns into the parent's test run, which is
                // why exceptions are swallowed below.
                body([] { ::_exit(0); });
            } catch (...) {
            }
            ::_exit(3);  // the stop was never reached
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    for (const auto& p : points) {
        Disk disk;
        {
            Meadow first(disk.save);
            // The child loads its world from disk, so a starting save has to exist before the
            // fork.
            durable::write(disk.save, first.w->encode().dump());
        }
        EXPECT_EQ(inChild([&](const std::function<void()>& stop) {
                      auto m = Meadow::load(disk.save);
                      RecordingFiles files;
                      p.send(*m, files, stop);
                      GiftTransfer::commit(
                          *m, FileUrl::of(disk.target.string()),
                          [&](const Uuid&, const Bytes& g) {
                              if (p.inPackage) stop();
                              return imageFor(g);
                          },
                          files);
                  }),
                  0)
            << p.what;
        if (p.recovery) {
            EXPECT_EQ(inChild([&](const std::function<void()>& stop) {
                          auto m = Meadow::load(disk.save);
                          RecordingFiles files;
                          p.recovery(*m, files, stop);
                          GiftTransfer::recover(*m, files);
                      }),
                      0)
                << p.what;
        }
        auto next = Meadow::load(disk.save);
        bool back = false;
        EXPECT_EQ(recoverError(*next, &back), std::nullopt) << p.what;
        EXPECT_EQ(back, p.notice) << p.what;
        // Both flags count as 0 or 1: a lost egg gives 0 and a doubled one 2, and either fails.
        EXPECT_EQ(int(next->hasEgg()) + int(disk.imageDelivered()), 1) << p.what;
        // And the start after that agrees.
        auto later = Meadow::load(disk.save);
        EXPECT_EQ(recoverError(*later, &back), std::nullopt) << p.what;
        // The recovery before this one has settled the record, so there is no egg left to put
        // back.
        EXPECT_FALSE(back) << p.what;
        EXPECT_EQ(int(later->hasEgg()) + int(disk.imageDelivered()), 1) << p.what;
    }
}
