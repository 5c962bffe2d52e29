#pragma once
// Standard Base64 with "=" fill, for the byte fields of saved records.
// Decoding is strict: any other character, a bad fill or stray bits give none.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pq {

std::string base64(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> fromBase64(std::string_view text);

}  // namespace pq
