#pragma once
// What the gift rules need of the running meadow: its world, the release of
// the egg, and the save. The shell implements it over its Desktop (persist is
// Desktop.persist); tests fake it.
namespace pq {

class World;

class GiftMeadow {
public:
    virtual ~GiftMeadow() = default;
    virtual World& world() = 0;
    // World.giveEgg: true when the egg left the world.
    virtual bool giveEgg() = 0;
    // Writes the whole save file; returns only once it is written, throws otherwise.
    virtual void persist() = 0;
};

}  // namespace pq
