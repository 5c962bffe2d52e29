#include "gifts/BuildFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "gifts/GiftId.h"

namespace pq {
namespace {

namespace fs = std::filesystem;

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

[[noreturn]] void systemFailure(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// The names in a folder, read through a descriptor of its own.
std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return names;
    DIR* listing = ::fdopendir(copy);
    if (!listing) {
        ::close(copy);
        return names;
    }
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

// Empties the folder behind the descriptor. Every step is relative to a
// descriptor opened without following links, so a link is removed, never
// entered, even when one is swapped in meanwhile.
void clear(int folder) {
    for (const std::string& name : namesIn(folder)) {
        if (::unlinkat(folder, name.c_str(), 0) == 0 || errno != EISDIR) continue;
        const int inner = ::openat(folder, name.c_str(), folderFlags);
        if (inner < 0) continue;
        ::fchmod(inner, 0700);  // a copied folder may have come without write permission
        clear(inner);
        ::close(inner);
        ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
}

}  // namespace

BuildFolder::BuildFolder(const fs::path& temp) {
    const std::string id = randomUuid().text();
    // Made under a name no sweep takes, locked, then given its own name: a
    // sweep never sees it unlocked.
    const fs::path making = temp / ("." + std::string(prefix) + id);
    path_ = temp / (std::string(prefix) + id);
    if (::mkdir(making.c_str(), 0700) != 0) systemFailure("create " + making.string());
    fd_ = ::open(making.c_str(), folderFlags);
    if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0 ||
        ::renameat2(AT_FDCWD, making.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE) != 0) {
        const int error = errno;
        if (fd_ >= 0) ::close(fd_);
        ::rmdir(making.c_str());
        errno = error;
        systemFailure("create " + path_.string());
    }
}

BuildFolder::~BuildFolder() {
    clear(fd_);
    ::rmdir(path_.c_str());
    ::close(fd_);  // the lock goes only once the folder is gone
}

void BuildFolder::sweep(const fs::path& temp) {
    const int parent = ::open(temp.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) return;
    for (const std::string& name : namesIn(parent)) {
        if (!name.starts_with(prefix)) continue;
        const int folder = ::openat(parent, name.c_str(), folderFlags);
        if (folder < 0) continue;  // a link or not a folder: not one of ours
        struct stat info;
        if (::fstat(folder, &info) == 0 && info.st_uid == ::geteuid() && ::flock(folder, LOCK_EX | LOCK_NB) == 0) {
            clear(folder);
            ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
        }
        ::close(folder);
    }
    ::close(parent);
}

}  // namespace pq
