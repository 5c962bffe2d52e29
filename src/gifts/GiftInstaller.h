#pragma once
// The gift disk image: a read-only ISO 9660 image (Rock Ridge, zisofs, no
// Joliet) holding a checked copy of the installed application folder, the
// gift file and a read-me, built in a private folder under the temporary
// directory by xorriso and checked again in-process. Called by the background
// image build; touches neither the world nor the save file.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulation/Uuid.h"

namespace pq::GiftInstaller {

using Bytes = std::vector<uint8_t>;

constexpr std::string_view xorriso = "/usr/bin/xorriso";
constexpr std::string_view copyName = "Pebblequill";
constexpr std::string_view readmeName = "安装说明.txt";
constexpr std::string_view extension = ".iso";
// Every gift image's volume name begins so; the first 8 characters of its id follow.
constexpr std::string_view volumePrefix = "Pebblequill · ";

struct Failure : std::runtime_error {
    enum class Kind { tool, incomplete };
    Kind kind;
    std::string toolPath;  // for tool
    int status = 0;        // the tool's exit status, or -1 when a signal ended it

    // The message ends with the end of what the tool wrote to standard error.
    static Failure tool(const std::string& path, int status, const std::string& output = {});
    static Failure incomplete(const std::string& why);

private:
    Failure(Kind kind, const std::string& what) : std::runtime_error(what), kind(kind) {}
};

struct Gift {
    Uuid id;
    Bytes file;  // the 76 gift-file bytes
};

// The application folder of this running program: the parent of its bin/.
std::filesystem::path runningApplication();

std::string volumeName(const Uuid& id);
std::string readme(const Uuid& id);

// The image's bytes; throws Failure, Manifest::Broken or a file error.
Bytes make(const std::filesystem::path& application, const Gift& gift);
// Copies exactly the sealed files of the application folder, then checks the
// copy against the seal. Throws Failure or a file error.
void copyApplication(const std::filesystem::path& application, const std::filesystem::path& copy);
// Runs a tool with an argument list (never a shell), with no descriptor of
// ours beyond its standard three and its standard error kept for the
// failure; throws Failure unless it exits normally with status 0.
void run(const std::string& tool, const std::vector<std::string>& arguments);

// The whole image file, when it is 1 byte to the size limit long.
Bytes readImage(const std::filesystem::path& image);
// The in-process check of the bytes to be sent against the staged folder:
// the volume name, no Joliet descriptor, exactly the staged entries, no links,
// every file's SHA-256 and executable bit. Throws Failure incomplete.
void checkImage(const Bytes& image, const std::string& volume, const std::filesystem::path& staging);

}  // namespace pq::GiftInstaller
