#pragma once
// The gift rules' bookkeeping, kept in the world and saved with it: gift ids
// sent from and claimed in this meadow, and at most one send in flight.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "simulation/Uuid.h"

namespace pq {

struct GiftLedger {
    struct Pending {
        Uuid egg;
        std::string directory;  // absolute file URL of the target's folder
        Uuid ticket;            // names the part file of this send
        std::vector<uint8_t> priorBrood;  // the brood record before the egg left
        double width = 0;
        std::optional<double> height;
        std::optional<std::vector<uint8_t>> fingerprint;  // SHA-256 of the image
    };

    std::set<Uuid> sent;
    std::set<Uuid> received;
    std::optional<Pending> pending;
};

}  // namespace pq
