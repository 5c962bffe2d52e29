#pragma once
// The system calls through which every gift operation touches the disk. Each
// answers as the call of the same name does (-1 with errno on failure), so
// tests can put a recorder or a failing call in its place. The shell passes
// one Files to the gift rules.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace pq {

class Files {
public:
    virtual ~Files() = default;

    virtual int open(const std::string& path, int flags, mode_t mode = 0);
    virtual int fstat(int fd, struct stat& info);
    virtual ssize_t read(int fd, void* buffer, size_t size);
    virtual ssize_t write(int fd, const void* bytes, size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int lstat(const std::string& path, struct stat& info);
    virtual int stat(const std::string& path, struct stat& info);
    virtual int unlink(const std::string& path);
    // renameat2 with RENAME_NOREPLACE: never replaces an entry at `to`.
    virtual int renameNoReplace(const std::string& from, const std::string& to);

    // Flushes a folder's entries to storage; a file system that cannot flush
    // folders (EINVAL) counts as flushed.
    bool flushFolder(const std::string& folder);
};

}  // namespace pq
