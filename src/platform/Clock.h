#pragma once
// System uptime in seconds, for the tick clock: monotonic, so a change of
// the wall clock never simulates or skips time.
#include <chrono>

namespace pq {

inline double uptime() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace pq
