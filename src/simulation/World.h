#pragma once
// The meadow's whole state and the entry points of its rules. The shell,
// scene, gifts and studio hold one shared World; it runs on the main thread,
// draws nothing, reads no files and throws nothing from its rules.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "simulation/Animal.h"
#include "simulation/Food.h"
#include "simulation/Impact.h"
#include "simulation/GiftLedger.h"
#include "simulation/Json.h"
#include "simulation/Ledge.h"
#include "simulation/Legacy.h"
#include "simulation/Spark.h"
#include "simulation/Stone.h"
#include "simulation/Stream.h"
#include "simulation/Talents.h"

namespace pq {

class Brood;
class Egg;
class Nest;
class Talents;

// The seed of the showcase's meadows: the studio's start-up world and each
// fresh scene of it.
inline constexpr uint64_t studioSeed = 142;

class World {
public:
    // A new meadow: the ground only, or with populate the starting herd and a
    // baby hero dragon flying in. Width and height must be finite and positive.
    World(double width, double height, uint64_t seed, bool populate);

    // Stored fields, in the order of the saved keys.
    double width = 0;
    double height = 0;
    Stream rng;
    double now = 0;
    int64_t count = 0;  // the one id counter of animals, meat, ledges and stones
    int64_t generation = 1;
    int64_t meals = 0;
    int64_t kills = 0;
    int64_t migrations = 0;
    int64_t departed = 0;
    std::vector<LedgePtr> ledges;  // sorted by id; the ground first
    std::vector<AnimalPtr> animals;
    std::vector<FoodPtr> meat;
    std::vector<StonePtr> stones;
    std::vector<Spark> sparks;  // oldest first
    std::optional<Legacy> legacy;
    std::shared_ptr<Brood> brood;
    std::shared_ptr<Talents> talents;
    std::optional<GiftLedger> gifts;
    std::optional<std::string> lineage;
    std::optional<int64_t> growthMeals;
    std::optional<double> nextGrowthMeal;
    bool dragging = false;
    double newborn = 0;
    bool spawns = true;
    double nextTrip = 6;
    double nextExit = 28;

    // --- Saved record ---
    Json encode() const;                                   // throws RecordError
    static std::shared_ptr<World> decode(const Json& record);  // throws RecordError

    // --- Lookups (change nothing) ---
    const LedgePtr& ground() const { return ledges.front(); }
    // The highest ledge that a body at (x, y) stands on or falls onto.
    const LedgePtr& support(double x, double under) const;
    AnimalPtr resident(std::optional<int64_t> id) const;
    LedgePtr ledge(std::optional<int64_t> id) const;
    // The meat of that id while any of it is left.
    FoodPtr meatWithId(std::optional<int64_t> id) const;
    // The first animal flagged hero; none during a hand-over.
    AnimalPtr hero() const;
    // 0 baby, 1 juvenile, 2 adult.
    int growthStage() const;

    // --- Sparks ---
    void burst(int n, Spark::Style style, double x, double y, double s);
    void spark(Spark::Style style, double x, double y);

    // --- The step: dt is a fixed 1/60 s in play ---
    static constexpr double fixedStep = 1.0 / 60;
    void step(double dt);

    // --- Creation and resizing ---
    void resize(double newWidth, double newHeight);

    // --- Creatures: decisions, walking, flight, arrivals, death ---
    AnimalPtr add(Species species, double x, const Ledge& on, bool hero);
    void move(Animal& animal, double dt);
    void decide(Animal& animal, const Ledge& on);
    void stride(Animal& animal, double dt, double speed);
    bool canHunt(const Animal& hunter, const Animal& prey) const;
    void scare(Animal& animal, double from, double seconds);
    void takeOff(Animal& animal, const Ledge& to, double x);
    void fly(Animal& animal, const Ledge& to, double dt);
    void fall(Animal& animal, double dt);
    void resolve();
    void pass(double dt);
    void migrate(double dt);
    // end of creatures

    // --- Meals and growth ---
    void talentMeal(Animal& animal, double amount);
    bool seeksMeal(Animal& animal);
    void celebrateGrowth(Animal& hero);
    // end of meals

    // --- Stones ---
    // Where a stone of a radius dropped at x from a height comes to rest: the
    // ledge and the height of its centre there. Reads only the ledges.
    struct Landing {
        LedgePtr ledge;
        double rest = 0;
    };
    void fall(Stone& stone, double dt);
    Landing landing(double x, double from, double radius) const;
    void strike(Stone& stone, Animal& animal);
    static Impact impact(double radius, double speed, const Animal& animal);
    // The fright of a heavy touchdown on a ledge, felt around x.
    void scareWave(double x, const Ledge& on, double energy);
    // end of stones

    // --- Brood ---
    void broodStep(double dt);
    bool broodMove(Animal& animal, double dt);
    bool spendEgg();
    bool mournsEgg() const;
    // The first rock ledge, not the ground, at least 144 long, whose top is the
    // nest's y and that reaches 46 past the nest on both sides; none if none.
    LedgePtr nestLedge(const Nest& nest) const;
    // Keeps nest and perched egg on their ledges; also after every ledge edit.
    void checkNest();
    void startEggFall(Brood& brood, Egg& egg);
    void breakEgg(Brood& brood, const Egg& egg, const Ledge& floor);
    // Two or three ids drawn from the candidates, or none when the chance fails.
    std::vector<int64_t> rageTargets(const std::vector<AnimalPtr>& candidates, double chance);
    // The nest site nearest to a point: a rock ledge, not the ground, 144 long.
    LedgePtr bestRock(double x, double y) const;
    void beginDig(Animal& hero, Brood& brood, const Nest& nest);
    bool startBuilding(Animal& hero, Brood& brood);
    bool buildStep(Animal& hero, Brood& brood, double dt);
    bool protect(Animal& hero, Brood& brood, Egg& egg, double dt);
    bool grieve(Animal& hero, Brood& brood, double dt);

    // The user's hand, between steps.
    struct EggLanding {
        enum class Kind { nest, ledge, falling };
        Kind kind = Kind::falling;
        std::shared_ptr<Nest> nest;
        LedgePtr ledge;
    };
    bool holdingEgg() const;
    bool touchesEgg(double x, double y) const;
    bool liftEgg();
    void carryEgg(double x, double y);
    EggLanding eggLanding(const Egg& egg) const;
    void dropEgg();
    void grab(double x, double y);

    // Gift hooks, between steps; a refusal changes nothing.
    bool canGiveEgg() const;
    bool giveEgg();
    bool receiveEgg();
    // end of brood

    // --- Talents and lineage ---
    void talentTick(double dt);
    bool talentTurn(Animal& animal, double dt);
    void retireTalents();
    // One step of the running work; false when it was aborted this step. The
    // work is taken by value: completing it clears talents.work.
    bool perform(Talents::Work work, Animal& hero, const Ledge& ledge, Talents& talents, double dt);
    void restoreMeadow(Animal& deer, Ledge& ledge, Talents& talents);
    bool useCache(Animal& fox, const Ledge& ledge, Talents& talents, double dt);
    bool formPack(Animal& hero, const Ledge& ledge, Talents& talents, double dt);
    bool eligibleWolf(const Animal& wolf, const Animal& hero, double range) const;
    bool isQuarry(const AnimalPtr& animal, std::optional<int64_t> on) const;
    bool accompany(Animal& animal, const Animal& leader, const Ledge& ledge, Talents& talents,
                   double dt);
    void disband(Talents& talents);
    // The upkeep's check of a standing pack: breaks it up or drops members.
    void keepPack(const Animal& hero, Talents& talents);
    // Called from outside the step (the profile card, the transformation):
    // true when the world changed, false when refused and nothing changed.
    bool nameDragon(const std::string& name, int64_t id);
    bool rebirth(int64_t id);
    // end of talents

private:
    World() = default;
    void populate();
};

using WorldPtr = std::shared_ptr<World>;

}  // namespace pq
