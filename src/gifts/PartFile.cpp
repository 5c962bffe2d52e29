// The part file of a send: written and flushed before the pending record is
// saved, renamed onto the target, and deleted only while it holds the image.
#include <fcntl.h>

#include <cerrno>

#include "gifts/FileUrl.h"
#include "gifts/GiftError.h"
#include "gifts/GiftFile.h"
#include "gifts/Sha256.h"

namespace pq::GiftFile {
namespace {

[[noreturn]] void fail(GiftError::Case kind) { throw GiftError(kind); }

std::string folderOf(const GiftLedger::Pending& record) {
    const auto url = FileUrl::parse(record.directory);
    return url ? url->path : std::string();
}

std::string parentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, const Bytes& data, Files& files) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = files.write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string partPath(const GiftLedger::Pending& record) {
    std::string folder = folderOf(record);
    if (!folder.ends_with('/')) folder += '/';
    return folder + ".pq-" + record.ticket.text() + ".part";
}

void prepare(const GiftLedger::Pending& record, const Bytes& image, Files& files) {
    const std::string path = partPath(record);
    const int fd = files.open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) fail(GiftError::Case::write);
    if (!writeAll(fd, image, files)) {
        files.close(fd);
        files.unlink(path);
        fail(GiftError::Case::write);
    }
    const bool synced = files.fsync(fd) == 0;
    const bool closed = files.close(fd) == 0;
    // The pending record will point at this file: it must be complete on
    // disk, and so must its name, before that record is saved.
    if (!synced || !closed || !files.flushFolder(parentOf(path))) {
        files.unlink(path);
        fail(GiftError::Case::write);
    }
}

bool matches(const GiftLedger::Pending& record, Files& files) {
    try {
        if (record.fingerprint) {
            const Digest digest = sha256(contentsAt(partPath(record), imageLimit, files));
            return std::equal(digest.begin(), digest.end(), record.fingerprint->begin(), record.fingerprint->end());
        }
        return read(FileUrl::of(partPath(record)), files) == record.egg;
    } catch (const GiftError&) {
        return false;
    }
}

void publish(const GiftLedger::Pending& record, const std::string& target, Files& files) {
    if (!matches(record, files)) fail(GiftError::Case::write);
    const std::string part = partPath(record);
    if (files.renameNoReplace(part, target) != 0)
        fail(errno == EEXIST ? GiftError::Case::exists : GiftError::Case::write);
    if (files.flushFolder(parentOf(target))) return;
    // The new name may not survive a power cut: take it back, so that the
    // send is undone as a whole instead of leaving the egg in two places.
    if (files.renameNoReplace(target, part) == 0) fail(GiftError::Case::write);
}

void discard(const GiftLedger::Pending& record, Files& files) {
    if (matches(record, files)) files.unlink(partPath(record));
}

}  // namespace pq::GiftFile
