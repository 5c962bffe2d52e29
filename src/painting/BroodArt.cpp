// The brood painter's entry point: the act table, the dragon's record and the
// young dragon's scale about the act's pivot.
#include "painting/BroodArt.h"

#include <algorithm>
#include <cmath>

#include "painting/BroodLayout.h"
#include "painting/Palette.h"

namespace pq::BroodArt {

namespace {

constexpr int64_t dragonWhite = 0xFFFEF8;
constexpr int64_t dragonGold = 0xFFD66A;
constexpr int64_t dragonEmber = 0xDF763E;

}  // namespace

// The dragon's own pose survives in idle, seek and returnNest, and in rage decides between flying
// and running; the other acts listed set a fixed pose. Grief over the egg is passed through except
// in shock, flare, rage and mourn, which switch it off.
Look look(BroodAct act, Pose own, double elapsed, bool mournsEgg) {
    switch (act) {
    case BroodAct::idle: return {own, Mood::neutral, mournsEgg};
    case BroodAct::seek: return {own, Mood::intent, mournsEgg};
    // The face changes when the sine changes sign, about every 0.24 of elapsed (pi / 13); the
    // digging paw moves on the same 13 * elapsed.
    case BroodAct::dig: return {Pose::idle, std::sin(13 * elapsed) > 0 ? Mood::effort : Mood::intent, mournsEgg};
    case BroodAct::haul: return {Pose::fly, Mood::mouthFull, mournsEgg};
    // buildScene stops drawing the fangs at the same 0.42, so the two limits must change together.
    case BroodAct::build: return {Pose::idle, elapsed < 0.42 ? Mood::mouthFull : Mood::strain, mournsEgg};
    case BroodAct::returnNest: return {own, Mood::intent, mournsEgg};
    case BroodAct::lay: return {Pose::idle, Mood::strain, mournsEgg};
    case BroodAct::dive: return {Pose::fly, Mood::intent, mournsEgg};
    case BroodAct::carry: return {Pose::fly, Mood::mouthFull, mournsEgg};
    case BroodAct::guardEgg: return {Pose::idle, Mood::guarding, mournsEgg};
    case BroodAct::shock: return {Pose::idle, Mood::shocked, false};
    case BroodAct::flare: return {Pose::idle, Mood::fierce, false};
    // rageScene has one layout for flying and one for the rest, so a falling dragon is painted
    // with the flying one.
    case BroodAct::rage: return {own == Pose::fly || own == Pose::fall ? Pose::fly : Pose::run, Mood::fierce, false};
    case BroodAct::returnToShell: return {Pose::fly, Mood::neutral, mournsEgg};
    case BroodAct::mourn: return {Pose::idle, Mood::sorrow, false};
    }
    return {own, Mood::neutral, mournsEgg};
}

// An age other than 0 or 1 gives full size.
double youngScale(int64_t age) { return age == 0 ? 0.66 : age == 1 ? 0.84 : 1; }

QPointF pivot(BroodAct act) {
    // HeroPainter::transport undoes the young scale about this same point; if the two differ, the
    // egg shifts for a baby or juvenile.
    if (act == BroodAct::carry) return {24, 37};  // where the egg hangs from
    if (act == BroodAct::dive) return {17, 12};
    return {0, 0};
}

HeroPainter record(Context& context, BroodAct act, Pose pose, double time, double phase, double elapsed,
                   bool injured, int64_t age, bool mournsEgg) {
    const Look chosen = look(act, pose, elapsed, mournsEgg);
    HeroPainter painter{.context = context, .species = Species::dragon, .pose = chosen.pose,
                        .time = time, .phase = phase, .wings = 1};
    painter.wear(palette(Species::dragon));
    painter.injured = injured;
    painter.mood = chosen.mood;
    painter.age = age;
    painter.grieving = chosen.grieving;
    painter.grown = 1;
    painter.hover = 0;
    painter.white = dragonWhite;
    painter.gold = dragonGold;
    painter.ember = dragonEmber;
    return painter;
}

HeroPainter eggRecord(Context& context) {
    HeroPainter painter{.context = context, .species = Species::dragon, .pose = Pose::idle};
    painter.wear(palette(Species::dragon));
    painter.white = dragonWhite;
    painter.gold = dragonGold;
    painter.ember = dragonEmber;
    return painter;
}

void dragon(Context& context, BroodAct act, Pose pose, double time, double phase, double elapsed,
            bool injured, int64_t age, bool mournsEgg) {
    const HeroPainter painter = record(context, act, pose, time, phase, elapsed, injured, age, mournsEgg);
    // A negative elapsed starts the scene at 0; the look above has already used the raw value.
    const double e = std::max(elapsed, 0.0);
    SavedState whole(context);
    context.setLineJoin(Qt::RoundJoin);
    context.setLineCap(Qt::RoundCap);
    // The guard scene shrinks its own parts: its egg stays full size.
    if (act == BroodAct::guardEgg) {
        painter.shelter();
        return;
    }
    SavedState young(context);
    const double k = youngScale(painter.age);
    if (k != 1) {
        const QPointF about = pivot(act);
        // Keeps the pivot fixed while the rest shrinks towards it: for a baby in carry, x = 34
        // becomes 24 + 0.66 * 10 = 30.6. The calls act on a point in reverse order, so the pivot
        // must be subtracted in the last one.
        context.translate(about.x(), about.y());
        context.scale(k, k);
        context.translate(-about.x(), -about.y());
    }
    switch (act) {
    case BroodAct::dig: painter.gather(e); break;
    case BroodAct::haul: painter.transport(false); break;
    case BroodAct::build: buildScene(painter, e); break;
    case BroodAct::lay: painter.lay(e); break;
    case BroodAct::dive: painter.dive(e); break;
    case BroodAct::carry: painter.transport(true); break;
    case BroodAct::shock: shockScene(painter, e); break;
    case BroodAct::flare: flareScene(painter, e); break;
    case BroodAct::rage: rageScene(painter, e); break;
    case BroodAct::mourn: painter.mourn(e); break;
    // guardEgg has already returned above; the label only completes the list of acts.
    case BroodAct::guardEgg:
    case BroodAct::idle:
    case BroodAct::seek:
    case BroodAct::returnNest:
    case BroodAct::returnToShell: painter.paint(); break;
    }
}

}  // namespace pq::BroodArt
