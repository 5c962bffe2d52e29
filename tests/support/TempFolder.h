#pragma once
// What file tests share: a fresh private folder under the temporary folder,
// removed with everything in it (even when a test made it unwritable) when
// the test ends, and the code of the FileError a call throws.
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "platform/FileError.h"

namespace testsupport {

struct TempFolder {
    std::filesystem::path path;
    explicit TempFolder(const std::string& prefix = "pq-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        const char* made = ::mkdtemp(pattern.data());
        if (!made) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path = made;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

// The FileError's code, or -1 when the call throws none.
inline int fileErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const pq::FileError& e) {
        return e.code();
    }
    return -1;
}

}  // namespace testsupport
