/*
 * Makes gift images from a small sealed application folder and checks what they hold, what is
 * refused and what is left on disk. sealedTree writes and seals the folder, GiftInstaller::make
 * turns it and a gift into the bytes of an ISO image, and extract unpacks them for comparison.
 * PrivateTemp first points TMPDIR at a folder of its own, so leftovers counts the build folders
 * that were not removed. failure reduces a run to the kind of its GiftInstaller::Failure, with
 * nullopt for success. The tests start real tools, among them xorriso and bsdtar, which must be
 * installed.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "GiftFixture.h"
#include "gifts/BuildFolder.h"
#include "gifts/FileUrl.h"
#include "gifts/GiftFile.h"
#include "gifts/GiftInstaller.h"
#include "gifts/Manifest.h"
#include "gifts/Sha256.h"
#include "gifts/GiftId.h"

using namespace pq;
using namespace pq::test;
using Kind = GiftInstaller::Failure::Kind;

namespace {

using Bytes = std::vector<uint8_t>;

const std::vector<std::string> sealedFiles{"bin/pebblequill", "share/applications/local.pebblequill.meadow.desktop",
                                           "share/pebblequill/玩法说明.txt"};

// Sets the mode after writing, whatever the umask made of it, because the seal compares modes
// exactly.
void writeText(const fs::path& file, const std::string& text, fs::perms mode = fs::perms(0644)) {
    fs::create_directories(file.parent_path());
    durable::write(file, text);
    fs::permissions(file, mode);
}

// A small sealed application folder, as the install step leaves one.
fs::path sealedTree(const fs::path& root) {
    writeText(root / "bin/pebblequill", "#!/bin/sh\necho meadow\n", fs::perms(0755));
    writeText(root / "share/applications/local.pebblequill.meadow.desktop", "[Desktop Entry]\n");
    writeText(root / "share/pebblequill/玩法说明.txt", "玩法\n");
    // Sealed last: the seal records hash, size and mode of the files, and a later change would no
    // longer match.
    Manifest::seal(root, sealedFiles);
    return root;
}

GiftInstaller::Gift gift() {
    const Uuid id = randomUuid();
    return {id, GiftFile::bytes(id)};
}

// Keeps every build folder in a private temporary directory while it lives,
// made under the given folder or else under the temporary directory.
struct PrivateTemp {
    // Has to be declared before temp: enter runs first, keeps the old TMPDIR and switches to the
    // given folder, so that temp is created there. In the other order temp would land in the old
    // place.
    std::string old;
    Folder temp;
    explicit PrivateTemp(const fs::path& under = {}) : old(enter(under)) {
        ::setenv("TMPDIR", temp.path.c_str(), 1);
    }
    // Static because it runs while the members are still being set up. The old value is copied
    // before setenv, which may invalidate the pointer that getenv returned.
    static std::string enter(const fs::path& under) {
        std::string old;
        if (const char* t = std::getenv("TMPDIR")) old = t;
        if (!under.empty()) ::setenv("TMPDIR", under.c_str(), 1);
        return old;
    }
    ~PrivateTemp() {
        if (old.empty()) ::unsetenv("TMPDIR");
        else ::setenv("TMPDIR", old.c_str(), 1);
    }
    size_t leftovers() const {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(temp.path))
            if (e.path().filename().string().starts_with("pq-package-")) ++n;
        return n;
    }
};

// Catches Failure alone; a std::system_error, as for a tool that cannot be started, goes on to the
// caller. said is written when a Failure was caught.
std::optional<Kind> failure(const std::function<void()>& run, std::string* said = nullptr) {
    try {
        run();
    } catch (const GiftInstaller::Failure& f) {
        if (said) *said = f.what();
        return f.kind;
    }
    return std::nullopt;
}

// An ISO 9660 image has sectors of 2048 bytes and its primary volume descriptor in sector 16. The
// name is the 32 bytes at offset 40 there, bytes 32808 to 32839 of the image, padded with spaces.
// A name of spaces alone makes npos + 1, which is 0, and so an empty string. The image must be at
// least 32840 bytes long.
std::string volumeOf(const Bytes& image) {
    std::string id(image.begin() + 16 * 2048 + 40, image.begin() + 16 * 2048 + 72);
    return id.substr(0, id.find_last_not_of(' ') + 1);
}

void extract(const fs::path& image, const fs::path& into) {
    fs::create_directories(into);
    GiftInstaller::run("/usr/bin/bsdtar", {"-x", "-f", image.string(), "-C", into.string()});
}

// The first line the program prints on standard output, then it is stopped.
std::string firstLine(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& home) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        // execv needs the closing null. The alarm set next outlives exec, so a program that prints
        // nothing is ended after 30 seconds and the parent does not wait for good.
        argv.push_back(nullptr);
        ::alarm(30);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // The parent has closed its own write end by now; otherwise the read would not see the end of
    // the pipe. A program that fails to start gives an empty line.
    std::string line;
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(out[0]);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return line;
}

}  // namespace

TEST(GiftImage, HoldsTheCheckedApplicationTheGiftFileAndTheReadMe) {
    PrivateTemp temp;
    Folder folder;
    const fs::path app = sealedTree(folder.path / "app");
    const auto g = gift();
    const Bytes image = GiftInstaller::make(app, g);
    // The name ends in the first 8 characters of the id. With the dot taking two bytes it needs 11
    // + 1 + 2 + 1 + 8 = 23 of the 32 bytes.
    EXPECT_EQ(volumeOf(image), "Pebblequill · " + g.id.text().substr(0, 8));
    EXPECT_EQ(temp.leftovers(), 0u);

    const fs::path iso = folder.path / "gift.iso";
    writeBytes(iso, image);
    extract(iso, folder.path / "out");
    const fs::path out = folder.path / "out";
    Files files;
    EXPECT_EQ(GiftFile::read(FileUrl::of((out / "龙蛋礼物.pquill").string()), files), g.id);
    EXPECT_EQ(durable::read(out / "安装说明.txt"), GiftInstaller::readme(g.id));
    // Passing on the unpacked copy shows that the image keeps modes as well as contents.
    EXPECT_NO_THROW(Manifest::verify(out / "Pebblequill"));
    EXPECT_EQ(durable::read(out / "Pebblequill/bin/pebblequill"), durable::read(app / "bin/pebblequill"));
    std::set<std::string> top;
    for (const auto& e : fs::directory_iterator(out)) top.insert(e.path().filename().string());
    EXPECT_EQ(top, (std::set<std::string>{"Pebblequill", "龙蛋礼物.pquill", "安装说明.txt"}));
}

TEST(GiftImage, TheReadMeNamesTheGiftAndHowToOpenTheImage) {
    const Uuid id = *Uuid::parse("0A1B2C3D-0000-4000-8000-000000000000");
    const std::string text = GiftInstaller::readme(id);
    EXPECT_TRUE(text.starts_with("Pebblequill · 桌面草原\n"));
    EXPECT_NE(text.find("\n\n领取龙蛋 · 0A1B2C3D\n已安装游戏的朋友可以直接双击「龙蛋礼物.pquill」，无需重新安装。\n"),
              std::string::npos);
    EXPECT_NE(text.find(".iso"), std::string::npos);
    EXPECT_FALSE(text.ends_with("\n"));
    EXPECT_EQ(GiftInstaller::volumeName(id), "Pebblequill · 0A1B2C3D");
}

TEST(GiftImage, RefusesAnApplicationFolderThatIsNotExactlyItsSeal) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;
        std::vector<std::string> said{};  // what the failure says: which file and how
    };
    // Each row spoils a fresh folder. A Chinese character here takes 3 bytes in UTF-8, so the
    // sealed text has 3 + 3 + 1 = 7 bytes. The same-size row also has 7 and differs by hash alone;
    // the short one has 3 + 1 = 4.
    const std::vector<Case> cases{
        {"an extra file", [](const fs::path& a) { writeText(a / "share/pebblequill/extra", "x"); },
         {"share/pebblequill/extra: extra"}},
        {"a sealed file replaced by a link",
         [](const fs::path& a) {
             // The link leads to the very same contents and is still refused for being a link.
             fs::rename(a / "share/pebblequill/玩法说明.txt", a / "share/real.txt");
             fs::create_symlink(a / "share/real.txt", a / "share/pebblequill/玩法说明.txt");
         },
         {"not a regular file: share/pebblequill/玩法说明.txt"}},
        {"an extra link", [](const fs::path& a) { fs::create_symlink("/etc/passwd", a / "bin/other"); },
         {"not a regular file: bin/other"}},
        {"a changed hash, same size", [](const fs::path& a) { writeText(a / "share/pebblequill/玩法说明.txt", "玩耍\n"); },
         {"share/pebblequill/玩法说明.txt: hash"}},
        {"a changed size", [](const fs::path& a) { writeText(a / "share/pebblequill/玩法说明.txt", "玩\n"); },
         {"share/pebblequill/玩法说明.txt: size 4, sealed 7"}},
        {"a missing executable bit",
         [](const fs::path& a) { fs::permissions(a / "bin/pebblequill", fs::perms(0644)); },
         {"bin/pebblequill: mode 0644, sealed 0755"}},
        {"a folder copied under umask 077",
         [](const fs::path& a) {
             // Clears the group and other bits: 0755 becomes 0700 and 0644 becomes 0600. All three
             // files must be named in one message, so the check goes on after its first finding.
             for (const auto& path : sealedFiles) fs::permissions(a / path, fs::perms(0077), fs::perm_options::remove);
         },
         {"bin/pebblequill: mode 0700, sealed 0755",
          "share/applications/local.pebblequill.meadow.desktop: mode 0600, sealed 0644",
          "share/pebblequill/玩法说明.txt: mode 0600, sealed 0644"}},
        {"a program sealed without its executable bit",
         [](const fs::path& a) {
             // Sealed again after the change, so seal and folder agree; the missing executable bit
             // has to be refused for its own sake.
             fs::permissions(a / "bin/pebblequill", fs::perms(0644));
             Manifest::seal(a, sealedFiles);
         }},
        {"a missing file", [](const fs::path& a) { fs::remove(a / "share/applications/local.pebblequill.meadow.desktop"); },
         {"share/applications/local.pebblequill.meadow.desktop: missing"}},
        {"another identity",
         [](const fs::path& a) {
             std::string seal = durable::read(a / Manifest::location);
             seal.replace(seal.find("meadow"), 6, "meddle");
             writeText(a / Manifest::location, seal);
         }},
        {"no seal, as in a bare build tree", [](const fs::path& a) { fs::remove(a / Manifest::location); }},
        {"a seal that names a file outside the folder",
         [](const fs::path& a) {
             // After the identity line comes a line with hash, octal mode, size and path. This
             // path would climb out of the folder.
             writeText(a / Manifest::location, std::string(Manifest::identity) + "\n" + std::string(64, 'a') +
                                                   " 644 1 ../outside\n");
         }},
    };
    for (const auto& c : cases) {
        PrivateTemp temp;
        Folder folder;
        const fs::path app = sealedTree(folder.path / "app");
        c.spoil(app);
        std::string said;
        EXPECT_EQ(failure([&] { GiftInstaller::make(app, gift()); }, &said), Kind::incomplete) << c.what;
        for (const auto& part : c.said) EXPECT_NE(said.find(part), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(temp.leftovers(), 0u) << c.what;
    }
    // A folder reached through a link is checked against the folder itself.
    PrivateTemp temp;
    Folder folder;
    const fs::path app = sealedTree(folder.path / "app");
    // A link to the root is followed, unlike the links inside the folder above.
    fs::create_directory_symlink(app, folder.path / "link");
    EXPECT_NO_THROW(GiftInstaller::make(folder.path / "link", gift()));
    EXPECT_EQ(temp.leftovers(), 0u);
}

TEST(GiftImage, TheSizeLimitIncludesItsEdge) {
    Folder folder;
    const std::vector<std::pair<uint64_t, bool>> cases{
        {0, false}, {1, true}, {GiftFile::imageLimit, true}, {GiftFile::imageLimit + 1, false}};
    for (const auto& [size, accepted] : cases) {
        const fs::path file = folder.path / ("image" + std::to_string(size));
        durable::create(file, "");
        fs::resize_file(file, size);  // sparse: no real space taken
        const auto result = failure([&] { EXPECT_EQ(GiftInstaller::readImage(file).size(), size); });
        EXPECT_EQ(result, accepted ? std::nullopt : std::optional(Kind::incomplete)) << size;
    }
}

TEST(GiftImage, BuildsInAnyTemporaryFolderAndLeavesNoBuildFolderThere) {
    struct Case {
        const char* what;
        fs::path under;  // empty: the temporary directory
    };
    const std::vector<Case> cases{{"the temporary directory", {}}, {"a folder under /dev", "/dev/shm"}};
    for (const auto& c : cases) {
        // Skips this row alone where the machine lacks the folder; the other row still runs.
        if (!c.under.empty() && !fs::is_directory(c.under)) {
            std::printf("skipped %s: %s does not exist\n", c.what, c.under.c_str());
            continue;
        }
        PrivateTemp temp(c.under);
        Folder folder;
        const fs::path app = sealedTree(folder.path / "app");
        const auto g = gift();
        Bytes image;
        EXPECT_NO_THROW(image = GiftInstaller::make(app, g)) << c.what;
        EXPECT_EQ(volumeOf(image), GiftInstaller::volumeName(g.id)) << c.what;
        EXPECT_EQ(temp.leftovers(), 0u) << c.what;
    }
}

TEST(GiftImage, ABuildRemovesWhatKilledBuildsLeftAndKeepsEverythingElse) {
    PrivateTemp temp;
    Folder folder;
    const fs::path app = sealedTree(folder.path / "app");
    const fs::path outside = folder.path / "outside";
    writeText(outside / "keep.txt", "keep");

    // A build killed while it ran leaves its folder, full.
    const pid_t killed = ::fork();
    // The child ends by SIGKILL, so no destructor runs and BuildFolder cannot tidy up after
    // itself.
    if (killed == 0) {
        const BuildFolder build(temp.temp.path);
        writeText(build.path() / "install/Pebblequill/bin/pebblequill", "#!/bin/sh\n", fs::perms(0755));
        // Two links lead out of the build folder, one to a folder and one to a file. The cleanup
        // must remove the links and leave what they point to.
        fs::create_directory_symlink(outside, build.path() / "install/outside");
        fs::create_symlink(outside / "keep.txt", build.path() / "install/keep.txt");
        // Without write permission on a folder its entries cannot be deleted until the mode is
        // changed, except by root.
        fs::permissions(build.path() / "install/Pebblequill/bin", fs::perms(0500));
        ::kill(::getpid(), SIGKILL);
    }
    ::waitpid(killed, nullptr, 0);
    ASSERT_EQ(temp.leftovers(), 1u);
    fs::path left;
    for (const auto& e : fs::directory_iterator(temp.temp.path))
        if (e.path().filename().string().starts_with(BuildFolder::prefix)) left = e.path();

    // Created after left has been found, or the search above could have picked this folder.
    const BuildFolder running(temp.temp.path);  // a build still going on
    struct Kept {
        const char* what;
        std::string name;
        std::function<void(const fs::path&)> make;
    };
    // The first two carry the prefix but are not folders, and the third is a folder without the
    // prefix; each lacks one of the signs the cleanup goes by.
    std::vector<Kept> kept{
        {"a link to a folder", "pq-package-LINK", [&](const fs::path& p) { fs::create_directory_symlink(outside, p); }},
        {"a file", "pq-package-FILE", [](const fs::path& p) { writeText(p, "file"); }},
        {"a folder without our prefix", "pq-other", [](const fs::path& p) { writeText(p / "inner", "x"); }},
    };
    if (::geteuid() == 0)
        kept.push_back({"a folder of another user", "pq-package-THEIRS", [](const fs::path& p) {
                            fs::create_directory(p);
                            ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
                        }});
    for (const auto& k : kept) k.make(temp.temp.path / k.name);

    EXPECT_NO_THROW(GiftInstaller::make(app, gift()));
    EXPECT_FALSE(fs::exists(fs::symlink_status(left))) << "the killed build's folder";
    EXPECT_TRUE(fs::is_directory(running.path())) << "the running build's folder";
    for (const auto& k : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(temp.temp.path / k.name))) << k.what;
    EXPECT_EQ(durable::read(outside / "keep.txt"), "keep") << "the links were followed";
}

TEST(GiftImage, TheInProcessCheckCatchesWhatTheToolGotWrong) {
    Folder folder;
    const fs::path staging = folder.path / "install";
    writeText(staging / "Pebblequill/bin/pebblequill", "#!/bin/sh\n", fs::perms(0755));
    writeText(staging / "安装说明.txt", "read me");
    const std::string volume = "Pebblequill · 12345678";
    // Builds an image of the staging folder, starting without the previous output file. xorriso
    // carries out its commands in order, so the options have to come before -map.
    const auto build = [&](const std::vector<std::string>& extra) {
        const fs::path iso = folder.path / "check.iso";
        std::error_code ignored;
        fs::remove(iso, ignored);
        std::vector<std::string> args{"-no_rc", "-report_about", "SORRY", "-outdev", iso.string(), "-volid",
                                      volume,   "-rockridge",    "on"};
        args.insert(args.end(), extra.begin(), extra.end());
        args.insert(args.end(), {"-map", staging.string(), "/"});
        GiftInstaller::run(std::string(GiftInstaller::xorriso), args);
        return bytesOf(iso);
    };
    const Bytes good = build({"-joliet", "off"});
    EXPECT_NO_THROW(GiftInstaller::checkImage(good, volume, staging));
    EXPECT_EQ(failure([&] { GiftInstaller::checkImage(good, "Pebblequill · 87654321", staging); }), Kind::incomplete);
    // Joliet adds a second directory tree with names of its own; an image that has one is refused.
    EXPECT_EQ(failure([&] { GiftInstaller::checkImage(build({"-joliet", "on"}), volume, staging); }),
              Kind::incomplete);

    // Changes one letter of a file inside the image. Names, sizes and modes stay the same, so only
    // comparing contents can notice it. The text can be found in the raw bytes because the image
    // stores this short file uncompressed and in one piece.
    Bytes changed = good;
    const std::string text = "read me";
    auto at = std::search(changed.begin(), changed.end(), text.begin(), text.end());
    ASSERT_NE(at, changed.end());
    *at = 'R';
    EXPECT_EQ(failure([&] { GiftInstaller::checkImage(changed, volume, staging); }), Kind::incomplete);

    // From here the staging folder changes instead of the image. Each change is undone before the
    // next, so that one difference at a time causes the refusal.
    fs::permissions(staging / "Pebblequill/bin/pebblequill", fs::perms(0644));
    EXPECT_EQ(failure([&] { GiftInstaller::checkImage(good, volume, staging); }), Kind::incomplete);
    fs::permissions(staging / "Pebblequill/bin/pebblequill", fs::perms(0755));
    writeText(staging / "more.txt", "more");
    EXPECT_EQ(failure([&] { GiftInstaller::checkImage(good, volume, staging); }), Kind::incomplete);
    fs::remove(staging / "more.txt");
    // This link is in the image as well as in the folder, so the two agree and the link as such is
    // refused.
    fs::create_symlink("安装说明.txt", staging / "link.txt");
    EXPECT_EQ(failure([&] { GiftInstaller::checkImage(build({"-joliet", "off"}), volume, staging); }),
              Kind::incomplete);
}

TEST(GiftImage, ToolsSucceedOnlyByExitingWithZero) {
    EXPECT_NO_THROW(GiftInstaller::run("/bin/sh", {"-c", "exit 0"}));
    try {
        GiftInstaller::run("/bin/sh", {"-c", "exit 3"});
        ADD_FAILURE();
    } catch (const GiftInstaller::Failure& f) {
        EXPECT_EQ(f.kind, Kind::tool);
        EXPECT_EQ(f.toolPath, "/bin/sh");
        // The exit code itself, not the raw wait status, which on Linux would be 3 * 256 = 768.
        EXPECT_EQ(f.status, 3);
    }
    // Killed by a signal: a failure whatever the status bits say.
    EXPECT_EQ(failure([] { GiftInstaller::run("/bin/sh", {"-c", "kill -KILL $$"}); }), Kind::tool);
    // Arguments are never read by a shell.
    Folder folder;
    const std::string marker = (folder.path / "made").string();
    // The semicolon reaches echo as ordinary text; a shell would have run touch and made the
    // marker.
    EXPECT_NO_THROW(GiftInstaller::run("/bin/echo", {"; touch " + marker}));
    EXPECT_FALSE(fs::exists(marker));
    EXPECT_THROW(GiftInstaller::run("/nonexistent/tool", {}), std::system_error);
}

TEST(GiftImage, ToolsGetOnlyTheStandardDescriptorsAndTheirErrorsOnlyWhenTheyFail) {
    Folder folder;
    // A descriptor of ours left open across exec, as another thread might.
    const int stray = ::open("/dev/null", O_RDONLY);
    // Opened without O_CLOEXEC, so a child inherits it unless run prevents that. Below 3 it would
    // pass for a standard descriptor.
    ASSERT_GE(stray, 3);
    const fs::path listing = folder.path / "fds";
    // exec puts ls in the shell's place, and listing arrives as $0, the first argument after the
    // script. ls opens /proc/self/fd itself and so lists one descriptor more.
    GiftInstaller::run("/bin/sh", {"-c", "exec ls /proc/self/fd >\"$0\"", listing.string()});
    EXPECT_EQ(durable::read(listing), "0\n1\n2\n3\n") << "3 is the listed folder itself";
    ::close(stray);

    struct Case {
        const char* what;
        std::string script;
        std::optional<std::string> ending;  // the failure's message ends so; none: it succeeds
    };
    // A success drops what the tool wrote. A failure quotes it without its last newline, and of
    // 100000 letters just the end is kept, within the 5000 bytes tested below.
    const std::vector<Case> cases{
        {"a banner of a tool that works", "echo banner >&2", std::nullopt},
        {"the reason of a tool that fails", "echo banner >&2; echo why it failed >&2; exit 4",
         "failed with status 4: banner\nwhy it failed"},
        {"a failure that says nothing", "exit 5", "failed with status 5"},
        {"a long complaint keeps its end", "head -c 100000 /dev/zero | tr '\\0' x >&2; echo last words >&2; exit 1",
         "xxxlast words"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        std::optional<std::string> said;
        try {
            GiftInstaller::run("/bin/sh", {"-c", c.script});
        } catch (const GiftInstaller::Failure& f) {
            said = f.what();
        }
        // Ends the capture before the row can stop early. What the tool wrote must not show up on
        // our own standard error.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
        ASSERT_EQ(said.has_value(), c.ending.has_value()) << c.what;
        if (!said) continue;
        EXPECT_TRUE(said->ends_with(*c.ending)) << c.what << ": " << *said;
        EXPECT_LT(said->size(), 5000u) << c.what;
    }
}

#ifdef BUILD_TREE
// The folder `cmake --install` writes from this build, as `make run` uses it.
TEST(GiftImage, AnImageOfTheInstalledFolderHoldsAWorkingProgram) {
    PrivateTemp temp;
    Folder folder;
    const fs::path app = folder.path / "Pebblequill";
    GiftInstaller::run(CMAKE_COMMAND, {"--install", BUILD_TREE, "--prefix", app.string()});
    EXPECT_NO_THROW(Manifest::verify(app));
    const auto g = gift();
    const Bytes image = GiftInstaller::make(app, g);
    EXPECT_LE(image.size(), GiftFile::imageLimit);
    EXPECT_EQ(temp.leftovers(), 0u);

    const fs::path iso = folder.path / "gift.iso";
    writeBytes(iso, image);
    // Checks the files against the MD5 sums stored in the image. A mismatch counts as FAILURE,
    // which makes xorriso exit with an error and run throw.
    GiftInstaller::run(std::string(GiftInstaller::xorriso),
                       {"-no_rc", "-report_about", "SORRY", "-md5", "on", "-indev", iso.string(), "-check_md5_r",
                        "FAILURE", "/", "--"});
    const fs::path out = folder.path / "out";
    extract(iso, out);
    EXPECT_NO_THROW(Manifest::verify(out / "Pebblequill"));
    // Starts the copy unpacked from the image, not the installed one, with its home in the test's
    // folder.
    const std::string line = firstLine(out / "Pebblequill/bin/pebblequill", {"--studio", "story"}, folder.path);
    EXPECT_TRUE(line.starts_with("{\"active\":")) << line;

    // A bare build tree has no seal.
    EXPECT_EQ(failure([&] { GiftInstaller::make(fs::path(BUILD_TREE) / "src", g); }), Kind::incomplete);
}
#endif
