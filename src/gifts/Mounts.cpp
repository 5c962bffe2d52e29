// Reading mountinfo: "id parent major:minor root point options [optional...]
// - type source super-options", with blanks and backslashes written as octal.
#include "gifts/Mounts.h"

#include <array>
#include <charconv>
#include <optional>
#include <sstream>

namespace pq {
namespace {

// Compared with the whole type field in Mount::local, so a variant of a name needs an entry of its
// own, as nfs and nfs4 have.
constexpr std::array<std::string_view, 14> networkTypes = {
    "nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "ceph", "glusterfs", "9p", "afs", "coda", "lustre",
    "davfs", "fuse.sshfs"};

// Turns a backslash and three octal digits into one byte: \040 gives 0 * 64 + 4 * 8 + 0 = 32, a
// blank. An incomplete escape is copied as it stands.
std::string decode(std::string_view field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        const auto octal = [&](size_t k) { return field[k] >= '0' && field[k] <= '7'; };
        if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out.push_back(char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

// Compares whole items between commas, so ro is not found inside errors=remount-ro.
bool hasOption(const std::string& options, std::string_view option) {
    std::stringstream list(options);
    std::string item;
    while (std::getline(list, item, ','))
        if (item == option) return true;
    return false;
}

std::optional<Mount> parseLine(const std::string& line) {
    std::stringstream in(line);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    // The optional fields vary in number, so the separator is searched for from index 6, after the
    // six fixed fields.
    size_t dash = 6;
    while (dash < fields.size() && fields[dash] != "-") ++dash;
    if (fields.size() < 6 || dash + 2 >= fields.size()) return std::nullopt;
    Mount m;
    const std::string& device = fields[2];
    const size_t colon = device.find(':');
    if (colon == std::string::npos) return std::nullopt;
    if (std::from_chars(device.data(), device.data() + colon, m.major).ec != std::errc()) return std::nullopt;
    // Decoded after the split at blanks, so a mount point with a blank in its name stays one
    // field.
    m.point = decode(fields[4]);
    m.type = fields[dash + 1];
    m.source = decode(fields[dash + 2]);
    const std::string super = dash + 3 < fields.size() ? fields[dash + 3] : "";
    m.readOnly = hasOption(fields[5], "ro") || hasOption(super, "ro");
    return m;
}

}  // namespace

bool Mount::local() const {
    for (std::string_view t : networkTypes)
        if (type == t) return false;
    return major != 0 && source.starts_with("/dev/");
}

// Without a slash, npos + 1 wraps to 0 and the whole string is returned; for the root / the name
// is empty.
std::string Mount::name() const { return point.substr(point.find_last_of('/') + 1); }

std::vector<Mount> parseMounts(std::string_view text) {
    std::vector<Mount> mounts;
    std::stringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);)
        if (std::optional<Mount> m = parseLine(line)) mounts.push_back(*m);
    return mounts;
}

}  // namespace pq
