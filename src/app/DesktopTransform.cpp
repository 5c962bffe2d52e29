// The command that turns a hero of another species back into a dragon: the
// world changes and is saved at once; the tick then plays the 2 s morph.
#include "app/Desktop.h"
#include "app/HeroDisplay.h"
#include "app/StatusItem.h"
#include "scene/Scene.h"

namespace pq {

bool Desktop::transform(int64_t id) {
    if (!w_ || !scene_ || scene_->morph || w_->holdingEgg()) return false;
    const AnimalPtr hero = w_->hero();
    if (!hero || hero->id != id) return false;
    const MorphSequence morph{hero->species, 0};
    if (!w_->rebirth(id)) return false;

    scene_->morph = morph;
    shareMorph();
    scene_->hover = false;
    updateSprites();
    markView();
    adjustRate();
    store();  // the file holds the dragon before the morph has finished
    return true;
}

// Every card paints the same change at the same progress as the meadow: the
// menu's reads the scene's morph itself, one shown elsewhere gets a copy.
void Desktop::shareMorph() {
    if (const std::shared_ptr<HeroDisplay> card = profile_.lock()) card->setMorph(scene_->morph);
    if (status_) status_->profile().update();
}

}  // namespace pq
