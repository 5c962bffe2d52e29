#pragma once
// The wild animals' figures composed from the sprite builder's steps: rabbit,
// deer and sheep here, fox and wolf from the builder. Used by the picture
// cache and the gallery; pure: the same arguments give the same grid.
#include <optional>

#include "painting/FaunaArtSprite.h"
#include "simulation/Species.h"

namespace pq::FaunaArt {

void rabbit(Sprite& sprite);
void deer(Sprite& sprite);
void sheep(Sprite& sprite);

// The whole figure of a wild animal, coat included; none for the dragon.
std::optional<Sprite> figure(Species species, int64_t variant, Code pose, int64_t frame, bool blink);

}  // namespace pq::FaunaArt
