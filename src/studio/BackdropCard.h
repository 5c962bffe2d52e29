#pragma once
// The hero's profile card as some studio scenes show it on the backdrop: a
// rounded, shadowed plate near the stage's top-left corner holding the card.
// Built by the studio's staging; the backdrop's view keeps the plate.
#include <QRectF>
#include <functional>
#include <memory>

#include "simulation/World.h"

class QWidget;

namespace pq {

class Appearance;
class HeroDisplay;

namespace backdropCard {
// The plate in the backdrop's points, y up from the stage's bottom left.
constexpr QRectF frame{34, 308, 318, 116};
constexpr double radius = 18;
constexpr double shadowBlur = 14;
constexpr double shadowDrop = 4;  // downwards
constexpr double shadowAlpha = 0.13;
constexpr double plateAlpha = 0.975;

// The plate in the view's pixels (y down) on a backdrop of this height.
QRect placed(double backdropHeight);
}  // namespace backdropCard

// Puts the plate on the backdrop view and the card for the world inside it;
// the card's transform gesture calls transform with the hero's id. The
// caller holds the card; the view deletes the plate.
std::shared_ptr<HeroDisplay> showBackdropCard(QWidget& backdrop, WorldPtr world, const Appearance& appearance,
                                              std::function<void(int64_t)> transform);

}  // namespace pq
