#pragma once
// SHA-256 (FIPS 180-4, no key) of a byte range, for the gift file, the part
// file's fingerprint and the application seal.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace pq {

using Digest = std::array<uint8_t, 32>;

Digest sha256(std::span<const uint8_t> bytes);
// Lower-case hexadecimal, as the seal writes it.
std::string hex(const Digest& digest);

}  // namespace pq
