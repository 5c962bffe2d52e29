#pragma once
// A fresh gift id or send ticket from the system's random generator (never
// the world's stream). Called by the send and by tests.
#include "platform/RandomId.h"
#include "simulation/Uuid.h"

namespace pq {

inline Uuid randomUuid() { return Uuid{randomUuidBytes()}; }

}  // namespace pq
