/*
 * Draws identifiers and seeds from std::random_device.
 */
#include "platform/RandomId.h"

#include <random>

namespace pq {

std::array<uint8_t, 16> randomUuidBytes() {
    std::random_device random;
    std::array<uint8_t, 16> bytes{};
    for (auto& b : bytes) b = static_cast<uint8_t>(random() & 0xFF);
    // Version and variant bits replace random ones: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte
    // 8 becomes 0xBF.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    return bytes;
}

uint64_t randomSeed() {
    std::random_device random;
    std::uniform_int_distribution<uint64_t> seeds(1, UINT64_MAX);
    return seeds(random);
}

}  // namespace pq
