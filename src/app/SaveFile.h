#pragma once
// The player's save file on disk: where it lives, reading it once at start-up,
// the one-time import of an old save beside the application, and writing it
// without ever replacing a file that changed behind this run's back.
// Called by the Desktop on the main thread; throws FileError.
#include <filesystem>
#include <optional>
#include <string>

#include "app/Save.h"

namespace pq {

class SaveFile {
public:
    explicit SaveFile(std::filesystem::path file) : file_(std::move(file)) {}

    // $XDG_DATA_HOME/Pebblequill/Meadow.json, else ~/.local/share/Pebblequill/Meadow.json.
    static std::filesystem::path location();
    const std::filesystem::path& file() const { return file_; }

    struct Opened {
        std::optional<Save> save;  // the loaded, validated save
        bool readOnly = false;     // this run must never write the file
    };
    // Start-up: imports the legacy save when there is no save file yet, then
    // reads the file once; those very bytes become the original data.
    Opened open(const std::filesystem::path& legacy);

    // Writes the bytes unless the file on disk is no longer what this run last
    // read or wrote; on any failure the file and the original data stay as they
    // were. Once the new file is in place the save succeeds, even when its
    // folder could not be flushed afterwards (logged).
    void persist(const std::string& bytes);

    // The bytes last read at start-up or written by this run.
    const std::optional<std::string>& originalData() const { return original_; }

    // Reads and validates a file; none on any failure.
    static std::optional<Save> load(const std::filesystem::path& file);
    static void importLegacySave(const std::filesystem::path& legacy,
                                 const std::filesystem::path& target);

private:
    std::filesystem::path file_;
    std::optional<std::string> original_;
};

}  // namespace pq
