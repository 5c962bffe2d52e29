/*
 * Holds the names of species and poses and reads them back by a linear search. Each table follows
 * its enum's order because a case's value is the index into it, so reordering one alone would
 * silently swap names.
 */
#include "simulation/Species.h"

#include <array>

namespace pq {
namespace {

constexpr std::array<std::string_view, 6> speciesNames{"dragon", "rabbit", "deer",
                                                       "sheep", "fox", "wolf"};
constexpr std::array<std::string_view, 9> poseNames{"idle", "walk", "run", "eat", "fly",
                                                    "drag", "stun", "sleep", "fall"};

// The result is the matching position cast to E, so E must number its cases from 0 without gaps;
// unknown text gives nullopt.
template <typename E, size_t N>
std::optional<E> lookup(const std::array<std::string_view, N>& names, std::string_view text) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

bool grazes(Species species) {
    return species == Species::rabbit || species == Species::deer || species == Species::sheep;
}

std::string_view name(Species species) { return speciesNames[static_cast<size_t>(species)]; }
std::string_view name(Pose pose) { return poseNames[static_cast<size_t>(pose)]; }
std::optional<Species> speciesNamed(std::string_view text) { return lookup<Species>(speciesNames, text); }
std::optional<Pose> poseNamed(std::string_view text) { return lookup<Pose>(poseNames, text); }

}  // namespace pq
