#pragma once
// The private folder of one gift image build under the temporary directory.
// It carries an flock for as long as its build runs, so that a later build
// can tell a folder left by a killed build from one still in use and remove
// only the former. Used by GiftInstaller::make; never follows a link.
#include <filesystem>
#include <string_view>

namespace pq {

class BuildFolder {
public:
    static constexpr std::string_view prefix = "pq-package-";

    // Creates temp/pq-package-<fresh id>, mode 0700, already locked when it
    // appears under that name. Throws std::system_error.
    explicit BuildFolder(const std::filesystem::path& temp);
    // Removes the folder and all in it; a failure to remove is ignored.
    ~BuildFolder();
    BuildFolder(const BuildFolder&) = delete;
    BuildFolder& operator=(const BuildFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Removes the build folders in temp that are ours (our owner, our prefix,
    // a real folder) and whose lock no build holds.
    static void sweep(const std::filesystem::path& temp);

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

}  // namespace pq
