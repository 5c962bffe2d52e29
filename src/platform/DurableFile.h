#pragma once
// Whole-file reads and crash-safe writes on POSIX. A write goes to a fresh
// temporary file beside the target, is flushed to disk and then renamed over
// it, so the target is always either the old or the new file. Throws FileError.
#include <filesystem>
#include <string>

namespace pq::durable {

// The whole file's bytes; throws for a missing file, a folder, a read error.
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

void makeFolders(const std::filesystem::path& folder);

}  // namespace pq::durable
