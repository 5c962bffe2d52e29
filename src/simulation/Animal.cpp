/*
 * Picks each measure from the hero flag and the species at the moment of the call, so a change of
 * either shows at once.
 */
#include "simulation/Animal.h"

namespace pq {

double Animal::radius() const {
    if (hero) return 31;
    return species == Species::rabbit ? 13 : 19;
}

double Animal::top() const {
    if (hero) return 63;
    return species == Species::deer ? 41 : 29;
}

double Animal::pace() const {
    if (hero) return 55;
    return species == Species::sheep ? 20 : 29;
}

double Animal::gait() const { return hero ? 0.156 : 0.208; }

// A dragon that is not the hero gets 2.0 instead of 2.25.
double Animal::toughness() const {
    if (hero) return 2.25;
    switch (species) {
        case Species::dragon: return 2.0;
        case Species::rabbit: return 0.65;
        case Species::deer: return 1.05;
        case Species::sheep: return 1.05;
        case Species::fox: return 0.95;
        case Species::wolf: return 1.18;
    }
    return 1;
}

}  // namespace pq
