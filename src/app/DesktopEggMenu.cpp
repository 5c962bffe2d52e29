// Where the egg's menu joins the shell: a right press on the egg opens it,
// and choosing its gift item starts the export once the menu has closed.
#include <QMenu>
#include <QTimer>
#include <QWidgetAction>

#include "app/Desktop.h"
#include "app/EggMenuHeader.h"
#include "app/MeadowWindow.h"
#include "painting/Glyphs.h"
#include "simulation/Brood.h"

namespace pq {
namespace {

constexpr double giftSymbolSize = 13;

}  // namespace

std::unique_ptr<QMenu> Desktop::eggMenu(const Egg& egg, bool enabled) {
    auto menu = std::make_unique<QMenu>();
    // The menu is the parent of the header action, which in turn owns its widget, so freeing the
    // menu frees them too.
    auto* header = new QWidgetAction(menu.get());
    header->setDefaultWidget(new EggMenuHeader(eggPlaceText(egg.place())));
    menu->addAction(header);
    menu->addSeparator();
    QAction* give = menu->addAction("赠送龙蛋…");
    const double ratio = panel_ ? panel_->devicePixelRatioF() : 1;
    give->setIcon(QIcon(QPixmap::fromImage(
        glyphImage(Glyph::gift, giftSymbolSize, menu->palette().color(QPalette::WindowText), ratio))));
    give->setEnabled(enabled);
    connect(give, &QAction::triggered, this, [this] { chooseGift(); });
    return menu;
}

void Desktop::showEggMenu(QPointF point, bool enabled) {
    if (modal_ || !w_->canGiveEgg() || !w_->brood || !w_->brood->egg) return;
    // Shared ownership keeps this egg alive through exec(), whose nested event loop may change the
    // brood, so the later comparison tells whether it is still the same egg.
    const std::shared_ptr<Egg> egg = w_->brood->egg;
    std::unique_ptr<QMenu> menu = eggMenu(*egg, enabled);
    giftChosen_ = false;
    setModal(true);
    if (showcase_) showcase_->menuOpening(*this);
    // Points count y upwards from the panel's bottom, Qt downwards from its top: y 40 in a panel
    // 300 high becomes 260.
    const QPoint at(point.x(), (panel_ ? panel_->height() : 0) - point.y());
    menu->exec(panel_ ? panel_->mapToGlobal(at) : at);
    setModal(false);
    if (giftChosen_ && w_->brood && w_->brood->egg == egg && w_->canGiveEgg()) {
        // The zero timer lets this function return and free the menu first; the egg is compared
        // again because events may run in between.
        QTimer::singleShot(0, this, [this, egg] {
            if (w_->brood && w_->brood->egg == egg) exportGift();
        });
    }
}

}  // namespace pq
