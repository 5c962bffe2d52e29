/*
 * Hashes a byte range with OpenSSL in one call and writes digests as text, high four bits first.
 */
#include "gifts/Sha256.h"

#include <openssl/sha.h>

namespace pq {

Digest sha256(std::span<const uint8_t> bytes) {
    Digest out;
    SHA256(bytes.data(), bytes.size(), out.data());
    return out;
}

std::string hex(const Digest& digest) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : digest) {
        // 0x3f gives 3, then f.
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace pq
