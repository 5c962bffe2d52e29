/*
 * Starts real processes against the same save folder to check that one copy runs and the rest hand
 * their files over, and tests the request format they use. startTogether forks the starts, holds
 * them at a pipe and releases them at once; each child runs start, claims, and reports its outcome
 * through its exit code, which the parent collects. Environment sets the runtime and temporary
 * folder variables, so it must be in place before the forks, which inherit them. The later tests
 * block the lock file or the private folders and check what the starts do then.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <grp.h>
#include <pwd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Instance.h"
#include "TempFolder.h"

namespace pq {
namespace {

namespace fs = std::filesystem;

TEST(InstanceRequest, CarriesReopenOrTheFilePathsWhateverTheyHold) {
    bool reopen = false;
    EXPECT_TRUE(Instance::filesOf(Instance::request({}), &reopen).isEmpty());
    EXPECT_TRUE(reopen);
    // Non-Latin letters, a space, a line break, a quote and a backslash must come through
    // unchanged, so the format cannot simply split on line breaks.
    const QStringList files = {"/home/a/龙蛋礼物.pquill", "/tmp/b c.pquill", "/tmp/two\nlines.pquill",
                               "/tmp/quote\"and\\slash.pquill"};
    EXPECT_EQ(Instance::filesOf(Instance::request(files), &reopen), files);
    EXPECT_FALSE(reopen);
    // A malformed request is refused whole: the 7 among the paths drops the valid path beside it
    // too, and a reopen of 1 does not count.
    for (const char* bad : {"nonsense\n/etc/passwd\n", "open\n/tmp/a.pquill\n", "reopen\n", "[\"/tmp/a.pquill\"]",
                            "{\"open\":[\"/tmp/a.pquill\",7]}", "{\"open\":\"/tmp/a.pquill\"}", "{\"reopen\":1}"}) {
        EXPECT_TRUE(Instance::filesOf(bad, &reopen).isEmpty()) << bad;
        EXPECT_FALSE(reopen) << bad;
    }
}

using Folder = testsupport::TempFolder;

constexpr int handedOver = 1;
constexpr int ranAlone = 2;
constexpr int refused = 3;
// An exit status keeps 8 bits, so up to 155 requests fit; with eight starts the one that runs ends
// with 107. 99 is left for a failed setup.
constexpr int ranAndHeard = 100;  // plus the number of requests heard

bool become(uid_t user) {
    // The order matters: once setuid has given up root, the groups and the group id could no
    // longer be changed. The one number serves as both user and group.
    return ::setgroups(0, nullptr) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0 && ::getuid() == user;
}

bool canBecome(uid_t user) {
    // Tried in a child because giving up root cannot be undone in the process that does it.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(become(user) ? 0 : 1);
    int status = 1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A start of its own: claims, and the copy that runs listens until every
// other start could have handed over, then reports what it heard.
[[noreturn]] void start(const fs::path& saveFolder, int go, int starts, int index) {
    char ready;
    // Nothing is written to the pipe: read blocks until the last write end closes and then returns
    // 0, so only a negative result is a failure.
    if (::read(go, &ready, 1) < 0) ::_exit(99);  // all released at once
    int argc = 1;
    char name[] = "pebblequill";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    Instance instance(saveFolder);
    int heard = 0;
    QObject::connect(&instance, &Instance::open, [&](const QStringList& files) {
        // Each start passes exactly one path, so counting files counts requests; with 8 starts the
        // runner quits after the 7th.
        heard += static_cast<int>(files.size());
        if (heard == starts - 1) QCoreApplication::quit();
    });
    const Instance::Claim claimed = instance.claim({QString("/tmp/start %1.pquill").arg(index)});
    if (claimed == Instance::Claim::handedOver) ::_exit(handedOver);
    if (claimed == Instance::Claim::refused) ::_exit(refused);
    // Without an address nobody can hand over, so this copy just stays alive for 1.5 seconds while
    // the others make their claims.
    if (Instance::address().isEmpty()) {
        QTimer::singleShot(1500, &application, &QCoreApplication::quit);
        application.exec();
        ::_exit(ranAlone);
    }
    // An upper limit: should a request go missing, the process still ends, with a count the tests
    // reject.
    QTimer::singleShot(8000, &application, &QCoreApplication::quit);
    application.exec();
    ::_exit(ranAndHeard + heard);
}

// Launches many starts at the same moment and gathers how each ended; each
// start first becomes the user the test names, when it names one.
std::vector<int> startTogether(const fs::path& saveFolder, int starts, std::optional<uid_t> user = std::nullopt) {
    int go[2];
    EXPECT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < starts; ++i) {
        const pid_t child = ::fork();
        // The child must close its copy of the write end, or its own read would never see the end
        // of the pipe. start does not return, so a child never reaches the rest of the loop.
        if (child == 0) {
            ::close(go[1]);
            if (user && !become(*user)) ::_exit(99);
            start(saveFolder, go[0], starts, i);
        }
        children.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]);  // releases every start
    std::vector<int> ends;
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        ends.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return ends;
}

// Points the runtime folder (and the fallback beside it) somewhere of the test's own.
struct Environment {
    Folder folder;
    std::string runtime = (folder.path / "run").string();
    // Mode 0700 makes the runtime folder private and usable; 0755 makes it unfit, which leaves the
    // fallback under TMPDIR. chmod sets the mode exactly, whatever the umask.
    Environment(mode_t runtimeMode) {
        fs::create_directory(runtime);
        ::chmod(runtime.c_str(), runtimeMode);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        ::setenv("TMPDIR", folder.path.c_str(), 1);
    }
    ~Environment() {
        ::unsetenv("XDG_RUNTIME_DIR");
        ::unsetenv("TMPDIR");
    }
};

TEST(Instance, OfManySimultaneousStartsExactlyOneRunsAndTheOthersHandOver) {
    constexpr int starts = 8;
    // Repeated because a race may come out right by luck; each round has new folders, so no lock
    // file carries over.
    for (int round = 0; round < 6; ++round) {
        Environment environment(0700);
        const std::vector<int> ends = startTogether(environment.folder.path / "data" / "Pebblequill", starts);
        int running = 0, handed = 0;
        for (int end : ends) {
            running += end >= ranAndHeard ? 1 : 0;
            handed += end == handedOver ? 1 : 0;
            if (end >= ranAndHeard) {
                EXPECT_EQ(end - ranAndHeard, starts - 1) << "requests heard, round " << round;
            }
        }
        EXPECT_EQ(running, 1) << "round " << round;
        EXPECT_EQ(handed, starts - 1) << "round " << round;
        EXPECT_EQ(fs::status(environment.folder.path / "data").permissions(), fs::perms::owner_all);
    }
}

TEST(Instance, WhereTheSaveFolderCannotHoldTheLockExactlyOneStillRuns) {
    // Who the starts run as: this user, another one, or nobody when that
    // cannot be staged here.
    struct Starter {
        bool staged = true;
        std::optional<uid_t> user;
    };
    struct Case {
        const char* what;
        std::function<Starter(const fs::path& folder, const fs::path& save)> stage;
        fs::path link;  // a dangling link that must stay as it was
    };
    const std::vector<Case> cases{
        {"a dangling link at the lock file",
         [](const fs::path& folder, const fs::path& save) {
             fs::create_directories(save);
             fs::create_symlink(folder / "nowhere", save / "Meadow.lock");
             return Starter{};
         },
         "nowhere"},
        {"a save folder the user cannot write",
         [](const fs::path& folder, const fs::path& save) {
             fs::create_directories(save);
             if (::geteuid() != 0) {
                 ::chmod(save.c_str(), 0500);
                 return Starter{};
             }
             // Root writes anywhere: another user starts, in folders it may
             // use, beside a save folder that stays root's.
             const passwd* nobody = ::getpwnam("nobody");
             if (!nobody || !canBecome(nobody->pw_uid)) return Starter{false, {}};
             ::chmod(folder.c_str(), 0755);
             ::chmod((folder / "data").c_str(), 0755);
             ::chmod(save.c_str(), 0755);
             // The runtime folder has mode 0700, so it must belong to the user the starts run as.
             if (::chown((folder / "run").c_str(), nobody->pw_uid, nobody->pw_gid) != 0) return Starter{false, {}};
             return Starter{true, nobody->pw_uid};
         }},
    };
    constexpr int starts = 4;
    for (const auto& c : cases) {
        for (int round = 0; round < 5; ++round) {
            Environment environment(0700);
            const fs::path save = environment.folder.path / "data" / "Pebblequill";
            const Starter starter = c.stage(environment.folder.path, save);
            if (!starter.staged) {
                std::printf("skipped %s: another user cannot be staged here\n", c.what);
                break;
            }
            const std::vector<int> ends = startTogether(save, starts, starter.user);
            int running = 0, handed = 0;
            for (int end : ends) {
                running += end >= ranAndHeard ? 1 : 0;
                handed += end == handedOver ? 1 : 0;
                if (end >= ranAndHeard) {
                    EXPECT_EQ(end - ranAndHeard, starts - 1) << c.what << ", requests heard, round " << round;
                }
            }
            EXPECT_EQ(running, 1) << c.what << ", round " << round;
            EXPECT_EQ(handed, starts - 1) << c.what << ", round " << round;
            // With the save folder unusable, the lock file is expected in the runtime folder
            // instead.
            EXPECT_TRUE(fs::exists(fs::path(environment.runtime) / "pebblequill.lock")) << c.what;
            if (!c.link.empty()) {
                EXPECT_TRUE(fs::is_symlink(save / "Meadow.lock")) << c.what;
                // symlink_status does not follow links, so this fails if anything at all was
                // created at the link's target.
                EXPECT_FALSE(fs::exists(fs::symlink_status(environment.folder.path / c.link))) << c.what;
            }
        }
    }
}

TEST(Instance, AFallbackFolderTakenByAnotherUserDoesNotLetTwoRun) {
    // No private runtime folder, and the fallback already made, open to all.
    Environment environment(0755);
    const fs::path fallback = environment.folder.path / ("pebblequill-" + std::to_string(::getuid()));
    fs::create_directory(fallback);
    ::chmod(fallback.c_str(), 0777);
    // Premise of the test: with both folders unfit there is no address, so the runner ends with
    // ranAlone instead of a count from 100 up.
    ASSERT_TRUE(Instance::address().isEmpty());
    const std::vector<int> ends = startTogether(environment.folder.path / "data" / "Pebblequill", 4);
    int running = 0;
    for (int end : ends) running += end == ranAlone ? 1 : 0;
    EXPECT_EQ(running, 1);
    EXPECT_TRUE(fs::is_empty(fallback));  // no socket where another user could reach it
}

TEST(Instance, WithNoLockAnywhereNoStartRunsAndEachSaysItFailed) {
    // A link in place of the lock file, and no private runtime folder to lock in.
    Environment environment(0755);
    const fs::path fallback = environment.folder.path / ("pebblequill-" + std::to_string(::getuid()));
    fs::create_directory(fallback);
    ::chmod(fallback.c_str(), 0777);
    const fs::path save = environment.folder.path / "data" / "Pebblequill";
    fs::create_directories(save);
    // The link rules out the lock in the save folder, and the folder modes rule out the other
    // places, so each start must end with refused.
    fs::create_symlink(environment.folder.path / "nowhere", save / "Meadow.lock");
    const std::vector<int> ends = startTogether(save, 3);
    for (int end : ends) EXPECT_EQ(end, refused);
}

}  // namespace
}  // namespace pq
