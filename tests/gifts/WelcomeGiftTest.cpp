/*
 * Builds small mount tables as text and checks how parseMounts reads them and which gift file's
 * URL welcomeGift picks. The fixture writes gift files into plain folders, line() describes such a
 * folder as one mountinfo entry, and find() passes the table and the application's folder to
 * welcomeGift. Nothing is really mounted: it is the table's text that calls an image read-only or
 * local.
 */
#include <gtest/gtest.h>

#include "GiftFixture.h"
#include "gifts/FileUrl.h"
#include "gifts/GiftFile.h"
#include "gifts/GiftId.h"
#include "gifts/GiftInstaller.h"
#include "gifts/Mounts.h"
#include "gifts/WelcomeGift.h"

using namespace pq;
using namespace pq::test;

namespace {

// Writes mountpoint as mountinfo does: blanks, tabs and backslashes in octal.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Blanks separate the fields of mountinfo, so a raw blank in a folder's name would shift
        // the fields after it; "/a b" has to become "/a\040b".
        if (c == ' ') out += "\\040";
        else if (c == '\t') out += "\\011";
        else if (c == '\\') out += "\\134";
        else out += c;
    }
    return out;
}

// The defaults describe a mount that qualifies. The final ro is the file system's own option and
// is fixed, so passing rw as options still yields a mount that counts as read-only.
std::string line(const std::string& point, const std::string& options = "ro,nosuid", const std::string& type = "iso9660",
                 const std::string& source = "/dev/loop0", const std::string& device = "7:0") {
    return "41 29 " + device + " / " + escaped(point) + " " + options + " shared:1 - " + type + " " + source +
           " ro\n";
}

// A meadow with room for an egg, and folders that stand for mounted images.
struct Start {
    // Must stay ahead of meadow and base: both are initialised from its path, and members are
    // built in the order they are declared.
    Folder folder;
    Meadow meadow{folder.path / "Meadow.json"};
    fs::path base = folder.path / "app-parent";
    Files files;

    Start() {
        meadow.w->brood->egg.reset();
        fs::create_directories(base);
    }
    // A folder named after the id holding that id's gift file (or another's).
    fs::path image(const Uuid& id, const std::optional<Uuid>& holds = std::nullopt) {
        // The folder's name comes from id and the file's content from holds, so a test can make
        // the two disagree; without holds they match.
        const fs::path point = folder.path / "media" / GiftInstaller::volumeName(id);
        fs::create_directories(point);
        writeBytes(point / GiftFile::name, GiftFile::bytes(holds.value_or(id)));
        return point;
    }
    std::optional<std::string> find(const std::string& mounts) {
        return welcomeGift(*meadow.w, base.string(), mounts, files);
    }
    static std::string url(const fs::path& point) { return FileUrl::of((point / GiftFile::name).string()); }
};

}  // namespace

TEST(Mounts, ReadsFieldsAndDecodesOctalEscapes) {
    const std::vector<Mount> mounts = parseMounts(
        "22 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n"
        "garbage\n"
        "98 22 0:51 / /mnt/a\\040b\\134c rw - nfs4 server:/x\\040y rw\n"
        "99 22 7:1 / /media/u/Pebblequill\\040·\\040AB rw - iso9660 /dev/loop1 ro,nojoliet\n");
    // Three of the four lines come through: the garbage line is dropped and the lines after it are
    // still read.
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].point, "/");
    EXPECT_TRUE(mounts[0].local());
    EXPECT_FALSE(mounts[0].readOnly);
    EXPECT_EQ(mounts[1].point, "/mnt/a b\\c");
    EXPECT_EQ(mounts[1].source, "server:/x y");
    EXPECT_FALSE(mounts[1].local());
    EXPECT_EQ(mounts[2].name(), "Pebblequill · AB");
    EXPECT_TRUE(mounts[2].readOnly);  // the file system's own options say so
    EXPECT_TRUE(mounts[2].local());
}

TEST(WelcomeGift, TakesTheOneQualifyingImageOfTheMountTable) {
    Start s;
    const Uuid id = randomUuid();
    const fs::path point = s.image(id);
    EXPECT_EQ(s.find(line(point)), Start::url(point));
    EXPECT_EQ(s.find(line(point, "rw,nosuid")).value_or(""), Start::url(point));  // ro super options count
}

TEST(WelcomeGift, PassesOverMountsThatDoNotQualify) {
    struct Case {
        const char* what;
        std::function<std::string(Start&)> mounts;
    };
    const std::vector<Case> cases{
        {"nothing mounted", [](Start&) { return std::string(); }},
        {"mounted writable",
         [](Start& s) {
             const fs::path p = s.image(randomUuid());
             // Written out by hand because line() ends its entry in ro, which would make this
             // mount read-only.
             return "41 29 7:0 / " + escaped(p.string()) + " rw - ext4 /dev/loop0 rw\n";
         }},
        {"a network file system", [](Start& s) { return line(s.image(randomUuid()), "ro", "nfs4", "host:/x", "0:50"); }},
        {"no block device", [](Start& s) { return line(s.image(randomUuid()), "ro", "fuse.sshfs", "u@h:/", "0:60"); }},
        {"named for another id", [](Start& s) { return line(s.image(randomUuid(), randomUuid())); }},
        {"another name",
         [](Start& s) {
             const fs::path p = s.folder.path / "Gift";
             fs::create_directories(p);
             writeBytes(p / GiftFile::name, GiftFile::bytes(randomUuid()));
             return line(p);
         }},
        {"already claimed",
         [](Start& s) {
             const Uuid id = randomUuid();
             s.meadow.w->gifts = GiftLedger{{}, {id}, std::nullopt};
             return line(s.image(id));
         }},
        {"two qualifying images", [](Start& s) { return line(s.image(randomUuid())) + line(s.image(randomUuid())); }},
    };
    for (const Case& c : cases) {
        // A fresh start for each case, since cases write images and one of them changes the gift
        // ledger.
        Start s;
        EXPECT_EQ(s.find(c.mounts(s)), std::nullopt) << c.what;
    }
}

TEST(WelcomeGift, TheGiftBesideTheApplicationWins) {
    Start s;
    const Uuid id = randomUuid();
    writeBytes(s.base / GiftFile::name, GiftFile::bytes(id));
    // Two qualifying images give no result by themselves, so the URL found can only come from the
    // application's folder.
    const std::string two = line(s.image(randomUuid())) + line(s.image(randomUuid()));
    EXPECT_EQ(s.find(two), FileUrl::of((s.base / GiftFile::name).string()));
    // One that cannot be claimed there leaves the choice to the mounts.
    s.meadow.w->gifts = GiftLedger{{}, {id}, std::nullopt};
    // The two earlier images are still on disk but absent from the new table, so this one is the
    // single candidate.
    const fs::path point = s.image(randomUuid());
    EXPECT_EQ(s.find(line(point)), Start::url(point));
}
