#include "platform/RandomId.h"

#include <random>

namespace pq {

Uuid randomUuid() {
    std::random_device random;
    Uuid id;
    for (auto& b : id.bytes) b = static_cast<uint8_t>(random() & 0xFF);
    id.bytes[6] = static_cast<uint8_t>((id.bytes[6] & 0x0F) | 0x40);
    id.bytes[8] = static_cast<uint8_t>((id.bytes[8] & 0x3F) | 0x80);
    return id;
}

uint64_t randomSeed() {
    std::random_device random;
    std::uniform_int_distribution<uint64_t> seeds(1, UINT64_MAX);
    return seeds(random);
}

}  // namespace pq
