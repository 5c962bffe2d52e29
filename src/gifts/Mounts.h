#pragma once
// The mounted file systems as /proc/self/mountinfo lists them, read without
// touching any of them. The start-up gift search filters them for gift images.
#include <string>
#include <string_view>
#include <vector>

namespace pq {

struct Mount {
    std::string point;   // octal escapes decoded
    std::string type;    // file system type
    std::string source;  // octal escapes decoded
    unsigned major = 0;  // 0 for file systems without a block device (network, memory)
    bool readOnly = false;

    // On a block device of this machine, not a network file system.
    bool local() const;
    // The last component of the mount point.
    std::string name() const;
};

// The lines of a mountinfo text in order; a malformed line is left out.
std::vector<Mount> parseMounts(std::string_view text);

}  // namespace pq
