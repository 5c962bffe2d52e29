/*
 * Seals a folder and checks it against that seal, a text file with an identity line and then one
 * line of hash, mode, size and path per file. seal writes those lines, read parses them back, and
 * verify compares them with the folder in both directions, so missing, extra and changed files all
 * count. Both sides measure files with examine, so the values are comparable. What does not pass
 * is thrown as Broken.
 */
#include "gifts/Manifest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <sstream>

#include "gifts/Sha256.h"
#include "platform/DurableFile.h"

namespace pq::Manifest {
namespace {

namespace fs = std::filesystem;

// Far above any real seal, which lists a handful of files.
constexpr size_t sealLimit = 1 << 20;

[[noreturn]] void broken(const std::string& why) { throw Broken(why); }

std::vector<uint8_t> contents(const fs::path& file, struct stat& info) {
    // O_NONBLOCK keeps the open from hanging on a named pipe, which fstat then refuses. Asking the
    // open descriptor, not the path, ties the type and mode to the file whose bytes are read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) broken("cannot open " + file.string());
    std::vector<uint8_t> bytes;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        broken(file.string() + " is not a regular file");
    }
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            broken("cannot read " + file.string());
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

// An absolute path would replace the folder it is joined to, ".." could leave it, and a line break
// would split the seal's line. "bin/" is refused as well, since it ends in an empty part.
bool safePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\n') != std::string::npos) return false;
    for (const auto& part : fs::path(path))
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

std::string octal(mode_t mode) {
    std::ostringstream out;
    out << '0' << std::oct << mode;
    return out.str();
}

std::string line(const Entry& e) {
    std::ostringstream out;
    // The path comes last, so it may hold spaces: parse takes the rest of the line. The mode is
    // octal without a leading zero, the size decimal.
    out << e.sha256 << ' ' << std::oct << e.mode << std::dec << ' ' << e.size << ' ' << e.path << '\n';
    return out.str();
}

Entry parse(const std::string& text) {
    std::istringstream in(text);
    Entry e;
    std::string mode;
    if (!(in >> e.sha256 >> mode >> e.size) || in.get() != ' ') broken("a malformed seal line");
    std::getline(in, e.path);
    if (e.sha256.size() != 64 || e.sha256.find_first_not_of("0123456789abcdef") != std::string::npos)
        broken("a malformed hash in the seal");
    // At most four octal digits, so stoul cannot fail and the value stays within the 07777 that
    // examine keeps.
    if (mode.empty() || mode.size() > 4 || mode.find_first_not_of("01234567") != std::string::npos)
        broken("a malformed mode in the seal");
    e.mode = static_cast<mode_t>(std::stoul(mode, nullptr, 8));
    if (!safePath(e.path) || e.path == location) broken("a bad path in the seal");
    return e;
}

}  // namespace

Entry examine(const fs::path& folder, const std::string& path) {
    struct stat info;
    const auto bytes = contents(folder / path, info);
    // The size counts the bytes read rather than asking the file system, so it and the hash
    // describe the same data.
    return {path, static_cast<mode_t>(info.st_mode & 07777), bytes.size(), hex(sha256(bytes))};
}

void seal(const fs::path& folder, const std::vector<std::string>& files) {
    std::vector<std::string> sorted = files;
    std::sort(sorted.begin(), sorted.end());
    std::string text = std::string(identity) + '\n';
    for (const auto& path : sorted) {
        if (!safePath(path)) broken("a bad path to seal: " + path);
        struct stat info;
        if (::lstat((folder / path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            broken("not a regular file: " + path);
        text += line(examine(folder, path));
    }
    const fs::path target = folder / location;
    std::error_code ignored;
    // The old seal is removed only after every file was examined, so a bad list leaves it in
    // place.
    fs::remove(target, ignored);
    durable::makeFolders(target.parent_path());
    durable::create(target, text);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
}

std::vector<Entry> read(const fs::path& folder) {
    struct stat info;
    const auto bytes = contents(folder / location, info);
    if (bytes.size() > sealLimit) broken("the seal is too large");
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string text;
    if (!std::getline(in, text) || text != identity) broken("the seal has another identity");
    std::vector<Entry> entries;
    std::set<std::string> seen;
    while (std::getline(in, text)) {
        Entry e = parse(text);
        if (!seen.insert(e.path).second) broken("a file sealed twice: " + e.path);
        entries.push_back(std::move(e));
    }
    // getline also returns a last line without its break, and a path cut from bin/pebblequill to
    // bin/pebble would still parse, so a missing final break is refused.
    if (bytes.empty() || bytes.back() != '\n') broken("the seal is cut short");
    return entries;
}

void verify(const fs::path& folder) {
    const std::vector<Entry> sealed = read(folder);
    std::set<std::string> expected{std::string(location)};
    for (const auto& e : sealed) expected.insert(e.path);
    std::set<std::string> found;
    std::error_code error;
    // After an error, increment leaves the iterator at the end, so the loop stops and the check
    // below it reports the failed walk.
    for (fs::recursive_directory_iterator it(folder, error), end; it != end; it.increment(error)) {
        if (error) broken("cannot walk " + folder.string());
        const auto status = it->symlink_status();
        if (fs::is_directory(status)) continue;
        // Lexically: resolving would name a link's target instead of the link.
        const std::string path = it->path().lexically_relative(folder).string();
        if (!fs::is_regular_file(status)) broken("not a regular file: " + path);
        found.insert(path);
    }
    if (error) broken("cannot walk " + folder.string());
    // Every file that fails, and how, so that a log shows why a copy is refused.
    std::vector<std::string> faults;
    for (const auto& path : expected)
        if (!found.contains(path)) faults.push_back(path + ": missing");
    for (const auto& path : found)
        if (!expected.contains(path)) faults.push_back(path + ": extra");
    for (const auto& e : sealed) {
        // Already listed as missing, and examine would throw before the other faults were
        // gathered.
        if (!found.contains(e.path)) continue;
        const Entry now = examine(folder, e.path);
        // Size or hash is reported, not both, but the mode is judged separately, so one file can
        // give two faults.
        if (now.size != e.size)
            faults.push_back(e.path + ": size " + std::to_string(now.size) + ", sealed " + std::to_string(e.size));
        else if (now.sha256 != e.sha256)
            faults.push_back(e.path + ": hash");
        if (now.mode != e.mode) faults.push_back(e.path + ": mode " + octal(now.mode) + ", sealed " + octal(e.mode));
    }
    if (faults.empty()) return;
    std::string why = "the folder differs from its seal:";
    for (const auto& fault : faults) why += " " + fault + ";";
    why.pop_back();
    broken(why);
}

}  // namespace pq::Manifest
