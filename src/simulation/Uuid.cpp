/*
 * Converts between 16 id bytes and 36 characters of dashed hex, returning nullopt for text of the
 * wrong shape.
 */
#include "simulation/Uuid.h"

#include "simulation/Hex.h"

namespace pq {
namespace {

bool dashAt(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

std::string Uuid::text() const {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < 16; ++i) {
        // The dashes before these bytes land at positions 8, 13, 18 and 23, the ones dashAt names.
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Uuid id;
    size_t b = 0;
    for (size_t i = 0; i < 36;) {
        if (dashAt(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        // Each group between dashes has an even length, so i + 1 stays inside the group and the
        // text.
        const int hi = hexValue(text[i]), lo = hexValue(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        id.bytes[b++] = static_cast<uint8_t>(hi * 16 + lo);
        i += 2;
    }
    return id;
}

}  // namespace pq
