#pragma once
// The egg menu's header: the glowing egg, "龙蛋" and where it lies. Made only
// by the egg menu, anew for every opening.
#include <QString>
#include <QWidget>

#include "simulation/Brood.h"

namespace pq {

class Context;

// What the header says for an egg's place.
QString eggPlaceText(Egg::Place place);

class EggMenuHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 202;
    static constexpr int height = 64;

    EggMenuHeader(QString place, QWidget* parent = nullptr);
    const QString place;

    // The picture and texts, y up over the header's 202 by 64 points.
    void draw(Context& ctx) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace pq
