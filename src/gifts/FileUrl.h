#pragma once
// The file URLs the gift rules are handed and keep in the gift ledger:
// scheme, host and the percent-decoded path. Used by the gift file, the send
// and the recovery.
#include <optional>
#include <string>
#include <string_view>

namespace pq {

struct FileUrl {
    std::string scheme;  // lower case
    std::optional<std::string> host;  // none without an authority ("file:/x")
    std::string path;    // percent-decoded

    static std::optional<FileUrl> parse(std::string_view text);
    // "file://" and the absolute path, percent-encoded where needed.
    static std::string of(const std::string& absolutePath);
};

}  // namespace pq
