/*
 * Answers what a mode's name alone settles, by looking it up in a small table of traits; names
 * without a row share one set of defaults. The playback rate also depends on the world's egg and
 * growth and on the reel's scene, while the narrowed stage depends on the frame alone.
 */
#include "studio/Modes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "simulation/Brood.h"
#include "simulation/World.h"
#include "studio/ModeTable.h"

namespace pq {

namespace {

ModeTraits input() {
    ModeTraits traits;
    traits.backdropLevel = 118;
    traits.runLength = 120;
    traits.pointerActs = true;
    return traits;
}

ModeTraits hovered() {
    ModeTraits traits;
    traits.heroHovered = true;
    return traits;
}

ModeTraits lively(Playback playback) {
    ModeTraits traits;
    traits.lively = true;
    traits.playback = playback;
    return traits;
}

ModeTraits played(Playback playback) {
    ModeTraits traits;
    traits.playback = playback;
    return traits;
}

struct TraitsRow {
    std::string_view name;
    ModeTraits traits;
};

const std::array<TraitsRow, 6>& table() {
    // Built once, on the first call, and kept until the program ends, so traitsOf can hand out
    // references into it.
    static const std::array<TraitsRow, 6> rows{{
        {"input", input()},
        {"hover", hovered()},
        {"growth", lively(Playback::growth)},
        {"nextlife", lively(Playback::growth)},
        {"weave", lively(Playback::weave)},
        {"talents", played(Playback::reel)},
    }};
    return rows;
}

}  // namespace

const ModeTraits& traitsOf(const std::string& mode) {
    static const ModeTraits others;
    const TraitsRow* row = rowOf(table(), mode);
    return row ? row->traits : others;
}

// A smaller frame keeps its own size. A 1920 by 1081 frame at 0,0 has its middle at 960, 540.5,
// giving left 448 and top 312.5, rounded up to 313.
QRectF narrowStage(const QRectF& frame) {
    const double width = std::min(frame.width(), 1024.0);
    const double height = std::min(frame.height(), 456.0);
    const QPointF middle = frame.center();
    // Centred the way y-up screen points round: the bottom edge is floored,
    // so a half point left over goes above the stage, where y runs down.
    return QRectF(std::floor(middle.x() - width * 0.5), std::ceil(middle.y() - height * 0.5), width, height);
}

int backdropLevel(const std::string& mode) { return traitsOf(mode).backdropLevel; }

double runLength(const std::string& mode) { return traitsOf(mode).runLength; }

double playbackRate(const std::string& mode, const World& world, int reelIndex) {
    const bool egg = world.brood && world.brood->egg;
    switch (traitsOf(mode).playback) {
        case Playback::growth:
            // Checked before the growth stage, so an egg brings real time back even for a hero
            // that is still growing.
            if (egg) return 1;
            if (world.growthStage() == 2) return 1.5;  // grown up, or no growth counted
            return 3.3;
        case Playback::weave:
            return egg ? 1 : 4;
        case Playback::reel:
            // Indexes count from 0, so 3 is "pantry"; reordering the reel's scenes means changing
            // this number.
            return reelIndex == 3 ? 2 : 1;
        case Playback::steady:
            break;
    }
    return 1;
}

}  // namespace pq
