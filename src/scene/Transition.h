#pragma once
// The timeline of the generation hand-over as the scene paints it: the
// hatching egg's progress, and with an heir the halo, the comet's flight, the
// change to the painted heir and the caption naming the new generation. Pure
// functions of the legacy; Scene::transition draws with them.
#include <QPointF>
#include <string>

#include "simulation/Legacy.h"
#include "simulation/Species.h"

namespace pq::Transition {

// The moment the heir turns into the painted, winged creature, and the last
// moment the comet is drawn, as fractions of the hand-over.
inline constexpr double change = 0.58;
inline constexpr double cometEnd = 0.6;
// The hatching egg's bar shows its fill only past this progress.
inline constexpr double barStart = 0.04;
// The hand-over caption's fixed widths, before and after the change.
inline constexpr double choosingWidth = 126;
inline constexpr double namingWidth = 181;

// The hatching egg's progress p: over 22 s without an heir id, 3.6 s with one
// (an heir that left), not capped.
double hatchProgress(const Legacy& legacy);

// The hand-over's progress c with a resident heir, 0 to 1 over 3.6 s.
double progress(const Legacy& legacy);

// The swell e of the halo and the orbiting stars: 0 at both ends, 1 midway.
double swell(double c);

// How far along its path the comet's head is (0 to 1, eased), by progress.
double cometTravel(double c);

// How high the comet's arc rises above the straight line: more the farther it
// travels, at most 121 points.
double arcHeight(double lx, double hx);

// The point at fraction v of the comet's path from the place of death
// (lx, ly) to the heir standing at (hx, hy).
QPointF cometPoint(double lx, double ly, double hx, double hy, double v);

// The heir's growth argument once it is painted: 0 at the change, 1 at the end.
double ascend(double c);

// The strength of the flash at the change, visible within 1/12 of it.
double flash(double c);

// The caption under the hand-over: the heir chosen, then the new generation.
std::string captionText(double c, int64_t generation, Species heir);
double captionWidth(double c);

}  // namespace pq::Transition
