#pragma once
// One spark of the world drawn by its style: leaves, dust, chips, feathers,
// glints, hearts, alerts, shock rings, clods and wool. The full frame and the
// layer renderer call it, one spark at a time, in the spark's own frame.
#include "painting/Context.h"
#include "simulation/Spark.h"

namespace pq {

// How much of its lifetime a spark has left, from 1 when born to 0.
double sparkLife(const Spark& spark);

// The alpha a spark is drawn at: whole for the first half of its life, then
// fading out over the second.
double sparkAlpha(double life);

// Draws the spark with its origin at the spark's (x, y); the caller translates.
// Sets the context's alpha.
void particle(Context& ctx, const Spark& spark);

}  // namespace pq
