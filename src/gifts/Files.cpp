/*
 * Forwards each call to the system and leaves errno as the call set it. flushFolder is built on
 * the class's own virtual open, fsync and close, so an override of those sees its steps too.
 */
#include "gifts/Files.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace pq {

int Files::open(const std::string& path, int flags, mode_t mode) { return ::open(path.c_str(), flags, mode); }
int Files::fstat(int fd, struct stat& info) { return ::fstat(fd, &info); }
ssize_t Files::read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }
ssize_t Files::write(int fd, const void* bytes, size_t size) { return ::write(fd, bytes, size); }
int Files::fsync(int fd) { return ::fsync(fd); }
int Files::close(int fd) { return ::close(fd); }
int Files::lstat(const std::string& path, struct stat& info) { return ::lstat(path.c_str(), &info); }
int Files::stat(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info); }
int Files::unlink(const std::string& path) { return ::unlink(path.c_str()); }

int Files::renameNoReplace(const std::string& from, const std::string& to) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
}

bool Files::flushFolder(const std::string& folder) {
    const int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // The result is settled before the close, which may change errno. EINVAL counts only when
    // fsync itself failed.
    const bool flushed = fsync(fd) == 0 || errno == EINVAL;
    close(fd);
    return flushed;
}

}  // namespace pq
