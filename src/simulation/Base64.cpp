/*
 * Packs three bytes at a time into a 24-bit group written as four characters of six bits, and
 * unpacks such groups again. Decoding gives nothing at the first fault, never a partial result.
 */
#include "simulation/Base64.h"

#include <algorithm>

namespace pq {
namespace {

// A character's index is its six-bit value; value must stay the exact inverse.
constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string base64(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(bytes.size() - i, 3);
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        out += alphabet[(group >> 18) & 63];
        out += alphabet[(group >> 12) & 63];
        // The single byte 65 gives the indices 16 and 16 and two fills, "QQ==".
        out += n > 1 ? alphabet[(group >> 6) & 63] : '=';
        out += n > 2 ? alphabet[group & 63] : '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> fromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int fill = 0;
        // Only the end of the last group may hold fill; an "=" elsewhere reaches value, gets -1
        // and is refused.
        if (last && text[i + 3] == '=') fill = text[i + 2] == '=' ? 2 : 1;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int v = k >= 4 - static_cast<size_t>(fill) ? 0 : value(text[i + k]);
            if (v < 0) return std::nullopt;
            group = group << 6 | static_cast<uint32_t>(v);
        }
        // Bits under the fill must be zero, so each text has one meaning.
        if (fill == 1 && (group & 0xFF) != 0) return std::nullopt;
        // "QR==" leaves 0x1000 here and is refused, while "QQ==" leaves 0.
        if (fill == 2 && (group & 0xFFFF) != 0) return std::nullopt;
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (fill < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (fill < 1) out.push_back(static_cast<uint8_t>(group));
    }
    return out;
}

}  // namespace pq
