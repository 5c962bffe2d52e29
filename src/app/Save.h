#pragma once
// The save file's top-level record: version, world, brush and the economical
// flag, as one compact JSON object. Decoding validates what the game relies
// on and never throws; encoding throws RecordError for a non-finite number.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "simulation/World.h"

namespace pq {

struct Save {
    // The version this program writes; files of versions 1 to it load.
    static constexpr int64_t currentVersion = 3;

    int64_t version = currentVersion;
    WorldPtr world;
    int64_t brush = 0;
    bool economical = false;

    std::string encode() const;
    // None when the bytes are no valid save.
    static std::optional<Save> decode(std::string_view bytes);
};

}  // namespace pq
