/*
 * Splits a URL into scheme, optional host and decoded path, and builds file URLs from absolute
 * paths. Parsing cuts the text at its separators first and decodes only the path, so an escaped
 * separator can't shift the split.
 */
#include "gifts/FileUrl.h"

#include <cctype>

#include "simulation/Hex.h"

namespace pq {
namespace {

std::optional<std::string> decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both hex digits must lie inside the text: "%4" at the end is refused, while "%41" just
        // fits.
        if (i + 2 >= text.size()) return std::nullopt;
        const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "%2F" gives 2 * 16 + 15 = 47, the slash.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

// Everything else is escaped, bytes beyond ASCII too: a folder name need not
// be valid UTF-8, and the ledger keeps the URL in JSON text.
bool plain(unsigned char c) {
    return (c < 0x80 && std::isalnum(c)) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::optional<FileUrl> FileUrl::parse(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    FileUrl url;
    for (char c : text.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::nullopt;
        url.scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string_view rest = text.substr(colon + 1);
    // A literal ? or # refuses the URL; in a path they have to arrive as %3F and %23.
    if (rest.find_first_of("?#") != std::string_view::npos) return std::nullopt;
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const size_t slash = rest.find('/');
        url.host = std::string(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    auto path = decode(rest);
    if (!path) return std::nullopt;
    url.path = *path;
    return url;
}

std::string FileUrl::of(const std::string& absolutePath) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : absolutePath) {
        if (plain(c)) {
            out += static_cast<char>(c);
        } else {
            // Byte 0xE9 splits into 14 and 9 and becomes "%E9".
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

}  // namespace pq
