#pragma once
// A platform of grass or rock with per-cell grass. The editor shares the very
// Ledge objects with the world, so ledges are held by shared_ptr.
#include <cstdint>
#include <memory>
#include <vector>

namespace pq {

class Ledge {
public:
    Ledge(int64_t id, double x, double end, double y, bool rock, std::vector<double> growth,
          std::vector<double> health);

    int64_t id;
    double x;    // left end
    double end;  // right end
    double y;    // top surface
    bool rock;
    std::vector<double> growth;  // per cell, 0 to 1
    std::vector<double> health;  // per cell, the ceiling for growth
    double lastHit = -100;       // world time of the last bruise
    double leftWait = 0;         // seconds until the left edge may let an animal in
    double rightWait = 0;

    // The ground under the whole width: id 0, grass, its top at 24; grass
    // and health full unless given.
    static std::shared_ptr<Ledge> ground(double width);
    static std::shared_ptr<Ledge> ground(double width, std::vector<double> growth, std::vector<double> health);

    // Number of grass cells for a ledge of this length.
    static int64_t cells(double length);
    // Index of the grass cell that holds x, clamped to the ledge.
    size_t bin(double x) const;
    // Wears the grass around a blow at x within radius; rock never changes.
    void bruise(double at, double radius, double damage, double now);
};

using LedgePtr = std::shared_ptr<Ledge>;

}  // namespace pq
