#include "app/SaveFile.h"

#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/DurableFile.h"
#include "platform/FileError.h"
#include "platform/RandomId.h"
#include "simulation/Uuid.h"

namespace pq {
namespace {

bool holds(const std::filesystem::path& file, const std::string& bytes) {
    try {
        return durable::read(file) == bytes;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::filesystem::path SaveFile::location() {
    std::filesystem::path data;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        data = xdg;
    } else {
        const char* home = std::getenv("HOME");
        data = std::filesystem::path(home && home[0] ? home : "/") / ".local" / "share";
    }
    return data / "Pebblequill" / "Meadow.json";
}

SaveFile::Opened SaveFile::open(const std::filesystem::path& legacy) {
    Opened opened;
    try {
        importLegacySave(legacy, file_);
    } catch (const std::exception&) {
        opened.readOnly = true;
    }
    if (!durable::exists(file_)) return opened;
    try {
        original_ = durable::read(file_);
        opened.save = Save::decode(*original_);
    } catch (const std::exception&) {
        // Whatever went wrong (even memory), the file is left alone and the run is read-only.
        original_.reset();
        opened.save.reset();
    }
    if (!opened.save || !original_) opened.readOnly = true;
    return opened;
}

void SaveFile::persist(const std::string& bytes) {
    durable::makeFolders(file_.parent_path());
    if (original_) {
        if (durable::read(file_) != *original_)
            throw FileError(FileError::fileExists, "the save file was changed by another program");
    } else if (durable::exists(file_)) {
        throw FileError(FileError::fileExists, "a save file appeared after this run started");
    }
    durable::sweep(file_);
    try {
        durable::write(file_, bytes);
    } catch (const FileError& error) {
        // A write that failed after its rename (the folder could not be
        // flushed) did replace the file: the save is in place and counts as
        // done, or a gift send would undo itself while the disk keeps its
        // pending record. Only the durability is in doubt, and that is logged.
        if (!holds(file_, bytes)) throw;
        syslog(LOG_WARNING, "Pebblequill 存档可能未落盘 %s", error.what());
        std::fprintf(stderr, "Pebblequill 存档可能未落盘 %s\n", error.what());
    }
    original_ = bytes;
}

std::optional<Save> SaveFile::load(const std::filesystem::path& file) {
    try {
        return Save::decode(durable::read(file));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void SaveFile::importLegacySave(const std::filesystem::path& legacy,
                                const std::filesystem::path& target) {
    if (durable::exists(target) || !durable::exists(legacy)) return;
    struct stat info;
    if (::lstat(legacy.c_str(), &info) != 0) throw FileError::system(errno, "inspect " + legacy.string());
    if (!S_ISREG(info.st_mode) || !load(legacy))
        throw FileError(FileError::corruptFile, "the old save cannot be imported");
    durable::makeFolders(target.parent_path());
    const std::filesystem::path temp = target.parent_path() / (".migration-" + Uuid{randomUuidBytes()}.text());
    try {
        durable::create(temp, durable::read(legacy));
        if (!load(temp)) throw FileError(FileError::corruptFile, "the old save cannot be imported");
        durable::moveNew(temp, target);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
}

}  // namespace pq
