// Where the studio joins the shell: created from the command line, it holds
// the scene frozen or sets the playback rate, stages, becomes ready and acts
// after each tick.
#include "app/Desktop.h"
#include "studio/Studio.h"

namespace pq {

std::shared_ptr<Studio> Desktop::makeStudio(const QString& mode) {
    return std::make_shared<Studio>(mode.toStdString(), frame);
}

std::optional<QString> Desktop::studioMode() const {
    if (!lab) return std::nullopt;
    return QString::fromStdString(lab->mode);
}

bool Desktop::studioFrozen() const { return lab && lab->freeze; }
double Desktop::playbackRate() const { return lab ? lab->playbackRate(*w) : 1; }

void Desktop::studioSetup() {
    if (lab) lab->setup(*this);
}

void Desktop::studioReady() {
    if (lab) lab->ready(*this);
}

void Desktop::studioTick() {
    if (lab) lab->tick(*this);
}

}  // namespace pq
