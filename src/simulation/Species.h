#pragma once
// The six species and the nine poses, saved by their case names.
#include <optional>
#include <string_view>

namespace pq {

enum class Species { dragon, rabbit, deer, sheep, fox, wolf };

enum class Pose { idle, walk, run, eat, fly, drag, stun, sleep, fall };

// Rabbits, deer and sheep eat grass and are the only prey.
bool grazes(Species species);

std::string_view name(Species species);
std::string_view name(Pose pose);
std::optional<Species> speciesNamed(std::string_view text);
std::optional<Pose> poseNamed(std::string_view text);

}  // namespace pq
