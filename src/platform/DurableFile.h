#pragma once
// Whole-file reads and crash-safe writes on POSIX. A write goes to a fresh
// temporary file beside the target, is flushed to disk and then renamed over
// it, so the target is always either the old or the new file. Throws FileError.
#include <cstddef>
#include <filesystem>
#include <string>

namespace pq::durable {

// Far above any real meadow (a few kilobytes): a larger file counts as unreadable,
// so a huge or endless file can neither stall start-up nor exhaust memory.
constexpr std::size_t largestRead = 32u << 20;

// The whole file's bytes. Only a regular file (checked on the opened descriptor,
// opened without blocking, so a FIFO or device never stalls) of at most
// largestRead bytes is read; throws for anything else and for a read error.
std::string read(const std::filesystem::path& file);

// Replaces the file's contents atomically and durably.
void write(const std::filesystem::path& file, const std::string& bytes);

// Creates the file with these bytes, failing when anything exists there.
void create(const std::filesystem::path& file, const std::string& bytes);

// Moves a file to a path where nothing may exist yet; never replaces.
void moveNew(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes temporary files that an earlier, interrupted write left beside the file.
void sweep(const std::filesystem::path& file);

// Whether anything (a file, a folder, a dangling link) exists at the path.
bool exists(const std::filesystem::path& path);

// Creates the folder and any missing parents, each private to the user (0700);
// folders that already exist are left as they are.
void makeFolders(const std::filesystem::path& folder);

}  // namespace pq::durable
