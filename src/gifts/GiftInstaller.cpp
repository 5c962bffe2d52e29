/*
 * Builds a gift's disk image and returns it as bytes. make stages everything in a build folder:
 * copyApplication copies the sealed files, and the gift file and read-me go beside them. run then
 * starts xorriso twice, to write the image and to check its stored checksums, before readImage
 * loads it and checkImage compares it with the staged folder. Each step works on what the one
 * before left on disk, and a failed step throws, so no bytes are returned unless the checks
 * passed.
 */
#include "gifts/GiftInstaller.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "gifts/BuildFolder.h"
#include "gifts/GiftFile.h"
#include "gifts/Manifest.h"

extern char** environ;

namespace pq::GiftInstaller {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void systemFailure(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

[[noreturn]] void incomplete(const std::string& why) { throw Failure::incomplete(why); }

// Enough of a tool's standard error to say why it failed.
constexpr size_t toolOutputLimit = 4096;

void writeNew(const fs::path& file, const std::string& bytes, mode_t mode) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) systemFailure("create " + file.string());
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            systemFailure("write " + file.string());
        }
        done += static_cast<size_t>(n);
    }
    // The umask may have cut the mode given to open, and the seal compares modes exactly: 0775
    // under umask 022 would arrive as 0755. close is checked because a late write error can show
    // up there.
    if (::fchmod(fd, mode) != 0 || ::close(fd) != 0) systemFailure("finish " + file.string());
}

std::string readAll(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) systemFailure("open " + file.string());
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            systemFailure("read " + file.string());
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// Resolves links along the whole path, so a folder that links outside the application is caught
// too. root must be canonical and end in a slash, or /opt/app would also admit /opt/app2.
bool inside(const fs::path& file, const std::string& root) {
    std::error_code error;
    const std::string real = fs::canonical(file, error).string();
    return !error && real.starts_with(root);
}

void checkSealed(const fs::path& application) {
    try {
        Manifest::verify(application);
    } catch (const Manifest::Broken& broken) {
        incomplete(broken.what());
    }
}

// The end of what the tool wrote to its standard error, without the last line break.
std::string toolOutput(int fd) {
    struct stat info;
    if (::fstat(fd, &info) != 0 || info.st_size <= 0) return {};
    const size_t size = static_cast<size_t>(info.st_size);
    const size_t length = std::min(size, toolOutputLimit);
    std::string text(length, '\0');
    // pread takes its own offset, since the tool's writes moved the one shared with this
    // descriptor to the end. With 10000 bytes written, the last 4096 are read from offset 5904.
    const ssize_t n = ::pread(fd, text.data(), length, static_cast<off_t>(size - length));
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace

Failure Failure::tool(const std::string& path, int status, const std::string& output) {
    Failure f(Kind::tool, path + " failed with status " + std::to_string(status) +
                              (output.empty() ? std::string() : ": " + output));
    f.toolPath = path;
    f.status = status;
    return f;
}

Failure Failure::incomplete(const std::string& why) { return Failure(Kind::incomplete, why); }

// /opt/pq/bin/pebblequill gives /opt/pq. An unreadable link gives an empty path, which
// copyApplication refuses.
fs::path runningApplication() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path().parent_path();
}

// The prefix takes 15 bytes in UTF-8 and the id part 8, so the 23 bytes fit the 32-byte field that
// checkDescriptors compares; a longer prefix must leave room there.
std::string volumeName(const Uuid& id) { return std::string(volumePrefix) + id.text().substr(0, 8); }

std::string readme(const Uuid& id) {
    return "Pebblequill · 桌面草原\n"
           "适用于 Linux 的 X11 桌面（Debian 12 或更新的版本）。\n\n"
           "在文件管理器中双击这份 .iso 映像即可打开，再把 Pebblequill 文件夹复制到你的主文件夹。\n"
           "运行其中的 bin/pebblequill，系统托盘会出现小龙头像。\n"
           "右键点小龙即可画草地和岩台。点托盘的小龙可查看玩法或退出。"
           "\n\n领取龙蛋 · " +
           id.text().substr(0, 8) +
           "\n已安装游戏的朋友可以直接双击「龙蛋礼物.pquill」，无需重新安装。\n"
           "第一次安装时，请保留这个窗口，启动游戏后按提示领取。\n"
           "如果没有看到提示，也可以双击「龙蛋礼物.pquill」。\n"
           "草原已有蛋时请保留这份 ISO 映像，等空出位置后再打开领取。";
}

void run(const std::string& tool, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    std::string name = tool;
    argv.push_back(name.data());
    // argv only points into these strings, so they must stay alive and unchanged until posix_spawn
    // returns.
    std::vector<std::string> copies = arguments;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Its standard error is kept aside, shown only when it fails.
    const int errors = ::memfd_create("pebblequill-tool-errors", MFD_CLOEXEC);
    if (errors < 0) systemFailure("launch " + tool);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The duplicate loses close-on-exec, so the tool keeps it as descriptor 2. It must be made
    // before everything from 3 up is closed. Unlike a pipe, a memory file does not block the tool
    // while we only wait.
    posix_spawn_file_actions_adddup2(&actions, errors, 2);
    // Nothing of ours beyond the three standard descriptors reaches the tool,
    // whatever another thread opened without close-on-exec.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t pid = 0;
    const int launched = ::posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (launched != 0) {
        ::close(errors);
        // posix_spawn returns its error instead of setting errno, which systemFailure reads.
        errno = launched;
        systemFailure("launch " + tool);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) {
            const int error = errno;
            ::close(errors);
            errno = error;
            systemFailure("wait for " + tool);
        }
    const std::string output = toolOutput(errors);
    ::close(errors);
    if (!WIFEXITED(status)) throw Failure::tool(tool, -1, output);
    if (WEXITSTATUS(status) != 0) throw Failure::tool(tool, WEXITSTATUS(status), output);
}

void copyApplication(const fs::path& application, const fs::path& copy) {
    if (application.empty() || !application.is_absolute()) incomplete("the application is not a local folder");
    checkSealed(application);
    // The seal does not list itself, so it is added by hand; without it the copy could not be
    // checked.
    std::vector<std::string> files{std::string(Manifest::location)};
    for (const auto& e : Manifest::read(application)) files.push_back(e.path);
    std::error_code error;
    const std::string root = fs::canonical(application, error).string() + "/";
    if (error) systemFailure("resolve " + application.string());

    for (const auto& path : files) {
        const fs::path source = application / path, target = copy / path;
        struct stat info;
        if (::lstat(source.c_str(), &info) != 0) systemFailure("examine " + source.string());
        if (!S_ISREG(info.st_mode) || !inside(source, root)) incomplete(path + " is not a file of the application");
        fs::create_directories(target.parent_path());
        // Only the permission bits are copied. A file sealed as 04755 arrives as 0755 and is
        // refused by the last check, which compares 07777.
        writeNew(target, readAll(source), info.st_mode & 0777);
    }
    struct stat program;
    const fs::path executable = copy / Manifest::executable;
    // The seal would accept a program sealed without its execute bit, so this is asked separately.
    if (::stat(executable.c_str(), &program) != 0 || !S_ISREG(program.st_mode) || !(program.st_mode & S_IXUSR))
        incomplete("the copied program is not executable");
    checkSealed(copy);
}

Bytes readImage(const fs::path& image) {
    struct stat info;
    // The size is checked before reading, so an oversized image is not loaded into memory; the
    // length read must then match it.
    if (::stat(image.c_str(), &info) != 0 || info.st_size < 1 ||
        static_cast<uint64_t>(info.st_size) > GiftFile::imageLimit)
        incomplete("the image is empty, missing or too large");
    const std::string bytes = readAll(image);
    if (bytes.size() != static_cast<size_t>(info.st_size)) incomplete("the image changed while it was read");
    return {bytes.begin(), bytes.end()};
}

Bytes make(const fs::path& application, const Gift& gift) {
    // The volume name and read-me are made from the id, so a file with another id would give an
    // image that contradicts itself.
    if (gift.file != GiftFile::bytes(gift.id)) incomplete("the gift file does not carry the gift id");
    const fs::path temp = fs::temp_directory_path();
    BuildFolder::sweep(temp);  // what killed builds left
    const BuildFolder build(temp);
    const fs::path staging = build.path() / "install";
    const fs::path image = build.path() / ("Pebblequill" + std::string(extension));
    // A bare path under /dev is refused as a drive; stdio: takes any file.
    const std::string drive = "stdio:" + image.string();

    copyApplication(application, staging / copyName);
    const std::string volume = volumeName(gift.id);
    writeNew(staging / GiftFile::name, std::string(gift.file.begin(), gift.file.end()), 0644);
    writeNew(staging / readmeName, readme(gift.id), 0644);

    const std::string tool(xorriso);
    // -no_rc keeps start-up files from changing the result. -md5 stores the checksums the second
    // run compares, Rock Ridge carries the names and permission bits checkImage compares, and
    // Joliet is off because checkDescriptors refuses it. -map puts the contents of staging at the
    // image's root.
    run(tool, {"-no_rc", "-report_about", "SORRY", "-md5", "on", "-outdev", drive, "-volid", volume,
               "-joliet", "off", "-rockridge", "on", "-zisofs", "level=6", "-map", staging.string(), "/",
               "-set_filter_r", "--zisofs", "/", "--"});
    // Loads the finished image afresh. A checksum mismatch is raised as FAILURE, which makes
    // xorriso exit with a nonzero status and run throw.
    run(tool, {"-no_rc", "-report_about", "SORRY", "-md5", "on", "-indev", drive, "-check_md5",
               "FAILURE", "--", "-check_md5_r", "FAILURE", "/", "--"});
    Bytes bytes = readImage(image);
    // Checks the very bytes that are returned, so a later change to the file on disk cannot
    // matter.
    checkImage(bytes, volume, staging);
    return bytes;
}

}  // namespace pq::GiftInstaller
