#pragma once
// The seal of the installed application folder: share/pebblequill/MANIFEST,
// an identity line and one line per file (SHA-256, mode, size, path). The
// install step writes it; the gift image build checks copies against it.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pq::Manifest {

constexpr std::string_view identity = "pebblequill-manifest 1 local.pebblequill.meadow";
constexpr std::string_view location = "share/pebblequill/MANIFEST";
constexpr std::string_view executable = "bin/pebblequill";

struct Entry {
    std::string path;  // relative to the folder
    mode_t mode = 0;   // permission bits
    uint64_t size = 0;
    std::string sha256;  // lower-case hexadecimal
};

// The folder is not a sealed application, or not the one its seal describes.
struct Broken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Seals these files of the folder (each a regular file, not a link).
void seal(const std::filesystem::path& folder, const std::vector<std::string>& files);
// The sealed files; throws Broken for a missing or malformed seal.
std::vector<Entry> read(const std::filesystem::path& folder);
// The hash, mode and size of one file as the seal records them; throws Broken
// unless it is a regular file.
Entry examine(const std::filesystem::path& folder, const std::string& path);
// Strict check: exactly the sealed files and the seal, no links, every hash,
// size and mode as sealed, and the identity. Throws Broken.
void verify(const std::filesystem::path& folder);

}  // namespace pq::Manifest
