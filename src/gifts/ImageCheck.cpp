// The in-process check of an image's bytes, before any of them is sent: what
// xorriso wrote must be exactly what was staged.
#include <archive.h>
#include <archive_entry.h>

#include <cstring>
#include <map>
#include <memory>

#include "gifts/GiftInstaller.h"
#include "gifts/Manifest.h"
#include "gifts/Sha256.h"

namespace pq::GiftInstaller {
namespace {

namespace fs = std::filesystem;

constexpr size_t sector = 2048;
// Sectors 0 to 15 are left to the system, so the descriptors start at byte 32768.
constexpr size_t firstDescriptor = 16;
constexpr size_t volumeIdOffset = 40;
constexpr size_t volumeIdSize = 32;

[[noreturn]] void incomplete(const std::string& why) { throw Failure::incomplete(why); }

// What checkImage expects of one entry; for a folder only the kind is compared, so its other
// fields stay at their defaults.
struct Staged {
    bool folder = false;
    std::string sha256;
    bool executable = false;
};

// Every entry of the staging folder, by its path inside the image.
std::map<std::string, Staged> staged(const fs::path& staging) {
    std::map<std::string, Staged> out;
    for (const auto& entry : fs::recursive_directory_iterator(staging)) {
        const std::string path = fs::relative(entry.path(), staging).string();
        // The entry's own status, so a link to a folder is not taken for a folder; examine then
        // refuses it, as it opens no links.
        const auto status = entry.symlink_status();
        if (fs::is_directory(status)) {
            out[path].folder = true;
        } else {
            const Manifest::Entry e = Manifest::examine(staging, path);
            out[path] = {false, e.sha256, (e.mode & 0100) != 0};
        }
    }
    return out;
}

// Identifier fields are padded with spaces to their full width; a field of spaces alone gives an
// empty string.
std::string trimmed(const uint8_t* bytes, size_t size) {
    std::string text(reinterpret_cast<const char*>(bytes), size);
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The volume descriptors: the primary one names the volume, and no
// supplementary one may be Joliet (it would cut the name short).
void checkDescriptors(const Bytes& image, const std::string& volume) {
    bool primary = false;
    for (size_t i = firstDescriptor;; ++i) {
        // Keeps each descriptor read inside the image and ends the loop when no terminator (type
        // 255) comes. Sector 16 needs an image of at least 17 * 2048 = 34816 bytes.
        if ((i + 1) * sector > image.size()) incomplete("the volume descriptors are cut short");
        const uint8_t* d = image.data() + i * sector;
        if (std::memcmp(d + 1, "CD001", 5) != 0) incomplete("not an ISO 9660 volume descriptor");
        if (d[0] == 255) break;
        if (d[0] == 1 && !primary) {
            primary = true;
            if (trimmed(d + volumeIdOffset, volumeIdSize) != volume) incomplete("the image has another volume name");
        }
        if (d[0] == 2) {
            // The three escape sequences at byte 88 mark Joliet levels 1 to 3; a type 2 descriptor
            // without one is let through.
            const uint8_t* escape = d + 88;
            if (escape[0] == '%' && escape[1] == '/' && (escape[2] == '@' || escape[2] == 'C' || escape[2] == 'E'))
                incomplete("the image has a Joliet descriptor");
        }
    }
    if (!primary) incomplete("the image has no primary volume descriptor");
}

// Brings the reader's names to the form staged uses: "./bin/" becomes "bin", and the root "./"
// becomes empty.
std::string normal(std::string path) {
    if (path.starts_with("./")) path.erase(0, 2);
    while (path.ends_with('/')) path.pop_back();
    return path;
}

}  // namespace

// Ticks entries off: each one found in the image is removed from expected, so a repeated entry
// fails as not staged and whatever remains at the end is missing.
void checkImage(const Bytes& image, const std::string& volume, const fs::path& staging) {
    checkDescriptors(image, volume);
    std::map<std::string, Staged> expected = staged(staging);
    std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
    // Only ISO 9660 is enabled, so no other archive format opens. The reader unpacks zisofs, which
    // is why the hashes can be compared with the staged files.
    archive_read_support_format_iso9660(reader.get());
    if (archive_read_open_memory(reader.get(), image.data(), image.size()) != ARCHIVE_OK)
        incomplete("the image cannot be opened");
    archive_entry* entry = nullptr;
    int r;
    while ((r = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        const std::string path = normal(archive_entry_pathname(entry));
        if (path.empty() || path == ".") continue;
        const auto found = expected.find(path);
        if (found == expected.end()) incomplete("an entry that was not staged: " + path);
        // Copied, because erase invalidates found.
        const Staged want = found->second;
        expected.erase(found);
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry)) incomplete("a link in the image: " + path);
        const mode_t type = archive_entry_filetype(entry);
        if (want.folder) {
            if (type != AE_IFDIR) incomplete("not a folder in the image: " + path);
            continue;
        }
        if (type != AE_IFREG) incomplete("not a file in the image: " + path);
        Bytes data;
        const void* block;
        size_t size;
        la_int64_t offset;
        int d;
        while ((d = archive_read_data_block(reader.get(), &block, &size, &offset)) == ARCHIVE_OK) {
            // Blocks must come in rising order. With 4096 bytes gathered, an offset of 8192 adds
            // 4096 zeros first, while 2048 is refused.
            if (offset < 0 || static_cast<size_t>(offset) < data.size()) incomplete("a file of the image overlaps itself");
            data.resize(static_cast<size_t>(offset));  // a hole reads as zeros
            const auto* bytes = static_cast<const uint8_t*>(block);
            data.insert(data.end(), bytes, bytes + size);
        }
        // Anything but a regular end counts, even a warning from the reader, since the data could
        // then be incomplete.
        if (d != ARCHIVE_EOF) incomplete("a file of the image cannot be read: " + path);
        if (hex(sha256(data)) != want.sha256) incomplete("a file of the image differs: " + path);
        if (((archive_entry_perm(entry) & 0100) != 0) != want.executable)
            incomplete("a file of the image has another executable bit: " + path);
    }
    if (r != ARCHIVE_EOF) incomplete("the image cannot be read to its end");
    if (!expected.empty()) incomplete("a staged entry is missing from the image: " + expected.begin()->first);
}

}  // namespace pq::GiftInstaller
