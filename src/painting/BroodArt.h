#pragma once
// The hero dragon busy with its brood, the egg lying still and the flying
// fragments of dirt and wool. The meadow scene, the layer renderer, the gift
// badge and the studio call these; they paint only what they are handed.
#include <QPointF>

#include <cstdint>

#include "painting/Context.h"
#include "painting/HeroPainter.h"
#include "simulation/Brood.h"
#include "simulation/Species.h"

namespace pq::BroodArt {

// The pose, expression and grief an act paints the dragon with; the mood
// follows the raw elapsed time.
struct Look {
    Pose pose = Pose::idle;
    Mood mood = Mood::neutral;
    bool grieving = false;
};
Look look(BroodAct act, Pose own, double elapsed, bool mournsEgg);

// A baby is painted at 0.66 and a juvenile at 0.84 about the act's pivot.
double youngScale(int64_t age);
QPointF pivot(BroodAct act);

// The dragon's record for an act: the look, the dragon palette, wings 1.
HeroPainter record(Context& context, BroodAct act, Pose pose, double time, double phase, double elapsed,
                   bool injured, int64_t age, bool mournsEgg);
// The still dragon record that paints eggs, nests and shells: clock 0, adult.
HeroPainter eggRecord(Context& context);

// Paints the hero dragon doing the act, in the creature frame at its feet.
void dragon(Context& context, BroodAct act, Pose pose, double time, double phase, double elapsed,
            bool injured, int64_t age, bool mournsEgg);

// The egg lying still with the wool brought to its nest in front of it.
void stillEgg(Context& context, int64_t wool);
// One flying fragment: a wool tuft, or a clod of earth.
void fragment(Context& context, bool wool);

}  // namespace pq::BroodArt
