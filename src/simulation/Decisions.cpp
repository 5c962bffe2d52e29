#include <algorithm>
#include <cmath>

#include "simulation/Brood.h"
#include "simulation/Numbers.h"
#include "simulation/World.h"

namespace pq {
namespace {

// Growth of the cell under x; a ledge without cells offers nothing.
double grassAt(const Ledge& ledge, double x) {
    return ledge.growth.empty() ? 0.0 : ledge.growth[ledge.bin(x)];
}

bool isHeir(const std::optional<Legacy>& legacy, const Animal& animal) {
    return legacy && legacy->heir && *legacy->heir == animal.id;
}

// The nearest goal offered so far: the ledge it is on, its x and its id.
struct Nearest {
    LedgePtr where;
    double x = 0;
    double distance = 0;
    int64_t id = 0;

    // Taken only when strictly nearer than the one held.
    void offer(const LedgePtr& ledge, double atX, double d, int64_t what) {
        if (where && !(d < distance)) return;
        where = ledge;
        x = atX;
        distance = d;
        id = what;
    }
};

// A hungry grazer eats the grass underfoot or walks (the hero flies) to the
// nearest good grass; false when there is none to be had.
bool graze(World& w, Animal& a, const Ledge& on) {
    if (grassAt(on, a.x) > 0.24) {
        a.pose = Pose::eat;
        const double u = w.rng.draw();
        a.wait = 1.4 + u * (2.6 - 1.4);
        return true;
    }
    // The hero grazer looks over every ledge, the others only their own.
    Nearest best;
    for (const LedgePtr& ledge : w.ledges) {
        if (!a.hero && ledge->id != on.id) continue;
        if (ledge->rock) continue;
        const size_t n = ledge->growth.size();
        for (size_t j = 0; j < n; ++j) {
            if (!(ledge->growth[j] > 0.28)) continue;
            const double cells = static_cast<double>(n);
            const double cx = ledge->x + (static_cast<double>(j) + 0.5) * (ledge->end - ledge->x) / cells;
            best.offer(ledge, cx, std::hypot(cx - a.x, ledge->y - a.y), ledge->id);
        }
    }
    if (!best.where) return false;
    if (!a.hero || best.where->id == on.id) {
        a.aim = best.x;
        a.wait = 3;
        a.pose = Pose::walk;
    } else {
        w.takeOff(a, *best.where, best.x);
    }
    return true;
}

// A hunter goes for the nearest meat, else the nearest prey it may hunt (the
// others only on their own ledge); false when there is neither.
bool goForFood(World& w, Animal& a, const Ledge& on) {
    Nearest food;
    for (const FoodPtr& m : w.meat) {
        if (!(m->life > 0)) continue;
        const LedgePtr& below = w.support(m->x, m->y);
        if (!a.hero && below->id != on.id) continue;
        food.offer(below, m->x, std::hypot(a.x - m->x, a.y - m->y), m->id);
    }
    if (!food.where) {
        for (const AnimalPtr& p : w.animals) {
            if (!w.canHunt(a, *p) || !p->landed) continue;
            const LedgePtr standing = w.ledge(p->landed);
            if (!standing) continue;
            if (!a.hero && standing->id != on.id) continue;
            food.offer(standing, p->x, std::hypot(a.x - p->x, a.y - p->y), p->id);
        }
    }
    if (!food.where) return false;
    a.target = food.id;
    // The hero flies to far food and chooses anew after landing.
    if (a.hero && (food.where->id != on.id || food.distance > 355)) {
        w.takeOff(a, *food.where, food.x);
    } else {
        a.aim = food.x;
        a.pose = Pose::run;
        a.wait = 4.5;
    }
    return true;
}

// With nothing to seek: a stroll along the ledge, a nap when fed, or a rest.
void loiter(World& w, Animal& a, const Ledge& on) {
    Stream& rng = w.rng;
    const double u1 = rng.draw();
    const double length = on.end - on.x;
    if (u1 >= 0.47 && length >= 44) {
        const double margin = std::min(0.38 * (on.end - on.x), a.hero ? 35.0 : 17.0);
        const double lo = on.x + margin;
        const double hi = on.end - margin;
        const double u2 = rng.draw();
        if (u2 < 0.35) a.face = -a.face;
        if (a.x < lo + 13) a.face = 1;
        if (a.x > hi - 13) a.face = -1;
        const double u3 = rng.draw();
        a.aim = std::max(lo, std::min(hi, a.x + (36 + 122 * u3) * a.face));
        const double u4 = rng.draw();
        a.wait = 2.1 + 3.6 * u4;
        a.pose = Pose::walk;
    } else if (u1 < 0.075 && a.food > 0.6) {
        a.pose = Pose::sleep;
        const double u2 = rng.draw();
        a.wait = 4 + 5 * u2;
    } else {
        a.pose = Pose::idle;
        const double u2 = rng.draw();
        a.wait = 0.8 + u2 * (3.7 - 0.8);
    }
}

}  // namespace

AnimalPtr World::add(Species species, double x, const Ledge& on, bool hero) {
    count += 1;
    auto animal = std::make_shared<Animal>();
    animal->id = count;
    animal->species = species;
    animal->x = x;
    animal->y = on.y;
    animal->landed = on.id;
    animal->aim = x;
    animal->hero = hero;
    const double u1 = rng.draw();
    animal->face = u1 < 0.5 ? -1 : 1;
    const double u2 = rng.draw();
    animal->phase = 6.28 * u2;
    const double u3 = rng.draw();
    animal->rest = 1 + 2 * u3;
    animals.push_back(animal);
    return animal;
}

void World::decide(Animal& a, const Ledge& on) {
    a.target.reset();
    if (grazes(a.species) && a.food < 0.75) {
        if (graze(*this, a, on)) return;
    } else if (!grazes(a.species) && seeksMeal(a)) {
        if (goForFood(*this, a, on)) return;
    }
    loiter(*this, a, on);
}

void World::stride(Animal& a, double dt, double speed) {
    // Witnesses of a broken egg turn back at the screen edge instead of leaving.
    const bool atEdge =
        (a.face < 0 && a.x <= a.radius()) || (a.face > 0 && a.x >= width - a.radius());
    if (atEdge && brood &&
        std::find(brood->witnesses.begin(), brood->witnesses.end(), a.id) !=
            brood->witnesses.end()) {
        a.face = -a.face;
        a.exiting = false;
    }
    a.pose = speed > 86 ? Pose::run : Pose::walk;
    a.x = a.x + dt * speed * a.face;
    a.phase = a.phase + dt * speed * a.gait();
}

bool World::canHunt(const Animal&, const Animal& prey) const {
    return grazes(prey.species) && !prey.hero && prey.living() && !isHeir(legacy, prey) &&
           0 <= prey.x && prey.x <= width && !prey.incoming;
}

void World::scare(Animal& a, double from, double seconds) {
    if (a.hero || !a.living() || isHeir(legacy, a)) return;
    if (a.panic <= 0) spark(Spark::Style::alert, a.x, a.y + a.top() + 3);
    a.face = a.x < from ? -1 : 1;
    a.wait = 0;
    a.target.reset();
    a.exiting = false;
    a.panic = std::max(a.panic, seconds);
}

void World::takeOff(Animal& a, const Ledge& to, double x) {
    a.flight = to.id;
    a.aim = std::max(std::min(x, width - 32), 32.0);
    a.landed.reset();
    a.target.reset();
    a.vx = 0;
    a.vy = 100;
    a.pose = Pose::fly;
    a.wait = 0;
}

}  // namespace pq
