/*
 * Builds safe replacement of a file from small steps that throw on failure. write() has create()
 * fill and sync a hidden file beside the target, renames it over the target, then syncs the
 * folder. sweep() finds leftovers by the prefix and suffix that tempName() uses, so the naming
 * must change in both together. Failed system calls in reads and writes carry their errno, while
 * read() reports an oversized or special file as corruptFile.
 */
#include "platform/DurableFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>

#include "platform/FileError.h"

namespace pq {

FileError FileError::system(int error, const std::string& what) {
    return FileError(0, error, what + ": " + std::strerror(error));
}

namespace durable {
namespace {

constexpr const char* tempSuffix = ".tmp";

[[noreturn]] void fail(const std::string& what) { throw FileError::system(errno, what); }

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// write() may take only part: if it takes 4 of 10 bytes, the next round offers the 6 from offset
// 4. A signal that interrupts it before any byte moved gives EINTR, and the call is repeated.
void writeAll(int fd, const std::string& bytes, const std::string& what) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(what);
        }
        done += static_cast<size_t>(n);
    }
}

// A rename changes the folder's entries, which syncing the file does not cover; without this a
// power cut could undo the rename.
void syncFolder(const std::filesystem::path& folder) {
    Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0 || ::fsync(dir.fd) != 0) fail("sync " + folder.string());
}

std::string tempPrefix(const std::filesystem::path& file) {
    return "." + file.filename().string() + ".";
}

// For a.txt this gives a name like .a.txt.0f3c52a9be17.tmp, in the target's own folder because
// rename() cannot cross file systems.
std::filesystem::path tempName(const std::filesystem::path& file) {
    std::random_device random;
    std::string tag;
    for (int i = 0; i < 12; ++i) tag += "0123456789abcdef"[random() % 16];
    return file.parent_path() / (tempPrefix(file) + tag + tempSuffix);
}

}  // namespace

std::string read(const std::filesystem::path& file) {
    Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0) fail("open " + file.string());
    struct stat info;
    if (::fstat(in.fd, &info) != 0) fail("inspect " + file.string());
    // A folder opens for reading without an error, so it has to be caught here.
    if (S_ISDIR(info.st_mode)) throw FileError::system(EISDIR, "read " + file.string());
    if (!S_ISREG(info.st_mode)) throw FileError(FileError::corruptFile, file.string() + " is not a regular file");
    const auto tooLarge = [&] {
        return FileError(FileError::corruptFile, file.string() + " is larger than " +
                                                     std::to_string(largestRead >> 20) + " MiB");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > largestRead) throw tooLarge();
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("read " + file.string());
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<size_t>(n) > largestRead) throw tooLarge();
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

void create(const std::filesystem::path& file, const std::string& bytes) {
    // O_EXCL refuses a name that exists, and the unlink below is reached only once this call has
    // made the file.
    Descriptor out{::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (out.fd < 0) fail("create " + file.string());
    try {
        writeAll(out.fd, bytes, "write " + file.string());
        if (::fsync(out.fd) != 0) fail("sync " + file.string());
    } catch (...) {
        ::unlink(file.c_str());
        throw;
    }
}

void write(const std::filesystem::path& file, const std::string& bytes) {
    const std::filesystem::path temp = tempName(file);
    create(temp, bytes);
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // unlink() may overwrite errno, so the rename's error is kept first.
        const int error = errno;
        ::unlink(temp.c_str());
        throw FileError::system(error, "rename " + file.string());
    }
    // A failure here is thrown with the new contents already in place.
    syncFolder(file.parent_path());
}

void moveNew(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        syncFolder(to.parent_path());
        return;
    }
    // These two mean that the flag or the call is unsupported; an existing target gives EEXIST and
    // fails here.
    if (errno != EINVAL && errno != ENOSYS) fail("move to " + to.string());
    // File systems without the no-replace rename: a hard link never replaces either.
    if (::link(from.c_str(), to.c_str()) != 0) fail("move to " + to.string());
    ::unlink(from.c_str());
    syncFolder(to.parent_path());
}

void sweep(const std::filesystem::path& file) {
    std::error_code ignored;
    const std::string prefix = tempPrefix(file);
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        // At least one character must stand between prefix and suffix: for a file named a, the
        // name .a.tmp has 6 characters, not more than 3 + 4, and is kept although both ends match.
        if (name.size() > prefix.size() + 4 && name.starts_with(prefix) && name.ends_with(tempSuffix))
            ::unlink(entry.path().c_str());
    }
}

bool exists(const std::filesystem::path& path) {
    struct stat info;
    // lstat() sees a link itself, and an error other than ENOENT, such as a denied folder, counts
    // as existing, so an unclear path is not taken for a free one.
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

void makeFolders(const std::filesystem::path& folder) {
    std::filesystem::path done;
    for (const auto& part : folder.lexically_normal()) {
        done /= part;
        if (part.empty() || done == done.root_path()) continue;
        if (::mkdir(done.c_str(), 0700) == 0) continue;
        if (errno != EEXIST) fail("create folder " + done.string());
        struct stat info;
        // stat() follows links, so a link to a folder is accepted as a folder.
        if (::stat(done.c_str(), &info) != 0) fail("create folder " + done.string());
        if (!S_ISDIR(info.st_mode)) throw FileError::system(ENOTDIR, "create folder " + done.string());
    }
}

}  // namespace durable
}  // namespace pq
