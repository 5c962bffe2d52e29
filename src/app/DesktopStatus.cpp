// Where the status item and its profile card join the shell: start-up
// builds the item, the tick refreshes an open card, ends its morph and asks
// whether its press-and-hold timer runs.
#include <QApplication>

#include "app/Desktop.h"
#include "app/MeadowView.h"
#include "app/MeadowWindow.h"
#include "app/StatusItem.h"
#include "scene/Scene.h"

namespace pq {

void Desktop::createStatus() {
    StatusItem::Actions actions;
    actions.focusMeadow = [this] {
        if (!panel_) return;
        panel_->activateWindow();
        if (view_) view_->setFocus();
    };
    actions.quit = [] { QApplication::quit(); };
    status_ = std::make_unique<StatusItem>(*this, w_, std::move(actions));
    // The card follows the scene's morph, so both show the same progress.
    status_->profile().morphs = [this] { return scene_ ? scene_->morph : std::nullopt; };
}

void Desktop::refreshProfile(bool force) {
    if (status_ && status_->visibleProfile()) status_->visibleProfile()->refresh(force);
}

void Desktop::clearCardMorph() {
    if (const std::shared_ptr<HeroDisplay> card = profile_.lock()) card->setMorph(std::nullopt);
    if (status_) status_->profile().update();
}

bool Desktop::profileHolding() const { return status_ && status_->visibleProfile() && status_->visibleProfile()->holding(); }

}  // namespace pq
