/*
 * Builds gift files and reads them back under strict checks. A read goes from the URL test through
 * a bounded read of the file to the header and id tests, and ends by rebuilding the file from the
 * id and comparing all bytes.
 */
#include "gifts/GiftFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "gifts/FileUrl.h"
#include "gifts/GiftError.h"
#include "gifts/Sha256.h"

namespace pq::GiftFile {
namespace {

[[noreturn]] void fail(GiftError::Case kind) { throw GiftError(kind); }

// Header 8, id text 36 and SHA-256 digest 32 make the 76 bytes of size.
constexpr size_t headerSize = 8;
constexpr size_t idSize = 36;

}  // namespace

const std::array<uint8_t, 8>& header() {
    static const std::array<uint8_t, 8> bytes{'P', 'Q', 'E', 'G', 'G', 0x0D, 0x0A, 0x01};
    return bytes;
}

// The high half of byte 6 is the version and the top two bits of byte 8 the variant: 0x4A >> 4 is
// 4, 0x9F >> 6 is 2.
bool valid(const Uuid& id) { return (id.bytes[6] >> 4) == 4 && (id.bytes[8] >> 6) == 2; }

Bytes bytes(const Uuid& id) {
    Bytes out(header().begin(), header().end());
    const std::string text = id.text();
    out.insert(out.end(), text.begin(), text.end());
    // The digest covers header and id, so it is taken before it is appended itself.
    const Digest digest = sha256(out);
    out.insert(out.end(), digest.begin(), digest.end());
    return out;
}

bool local(std::string_view url) {
    const auto parsed = FileUrl::parse(url);
    if (!parsed || parsed->scheme != "file") return false;
    if (parsed->host && !parsed->host->empty() && *parsed->host != "localhost") return false;
    // A decoded %00 would end the path early once it is passed on as a C string.
    return parsed->path.find('\0') == std::string::npos;
}

Bytes contents(std::string_view url, size_t limit, Files& files) {
    if (!local(url)) fail(GiftError::Case::invalid);
    return contentsAt(FileUrl::parse(url)->path, limit, files);
}

Bytes contentsAt(const std::string& path, size_t limit, Files& files) {
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer; the regular-file test
    // below then refuses it.
    const int fd = files.open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fail(GiftError::Case::read);
    struct stat info;
    if (files.fstat(fd, info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 1 ||
        static_cast<uint64_t>(info.st_size) > limit) {
        files.close(fd);
        fail(GiftError::Case::invalid);
    }
    const size_t expected = static_cast<size_t>(info.st_size);
    // The spare byte reveals growth after fstat: a 76-byte file gets a 77-byte buffer, and filling
    // it makes done differ from expected. A file that shrank falls short instead.
    Bytes buffer(expected + 1);
    size_t done = 0;
    bool failed = false;
    while (done < buffer.size()) {
        const ssize_t n = files.read(fd, buffer.data() + done, buffer.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    files.close(fd);
    if (failed || done != expected) fail(GiftError::Case::invalid);
    buffer.pop_back();
    return buffer;
}

Uuid read(std::string_view url, Files& files) {
    const Bytes data = contents(url, size, files);
    if (data.size() != size) fail(GiftError::Case::invalid);
    if (!std::equal(header().begin(), header().end(), data.begin())) fail(GiftError::Case::invalid);
    const std::string text(data.begin() + headerSize, data.begin() + headerSize + idSize);
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        fail(GiftError::Case::invalid);
    const auto id = Uuid::parse(text);
    if (!id || !valid(*id)) fail(GiftError::Case::invalid);
    // This checks the digest and also refuses an id spelled differently from what text() writes.
    if (bytes(*id) != data) fail(GiftError::Case::invalid);
    return *id;
}

}  // namespace pq::GiftFile
