#pragma once
// The hero's profile card: a portrait over painted grass, the name, the
// generation, stage and diet, and one meter. It sits first in the status
// menu (and on the studio's backdrop), redraws at 12 frames per world second
// while shown, and raises two gestures: a double press on a dragon's name
// asks to rename the line, holding another species' portrait asks to turn it
// back into a dragon. It only reads the world it was built on.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "platform/Appearance.h"
#include "scene/MorphSequence.h"
#include "simulation/World.h"

namespace pq {

class Context;

class HeroDisplay : public QWidget {
    Q_OBJECT
public:
    static constexpr double width = 318;
    static constexpr double height = 116;
    // A press held this long on the portrait asks for the transformation.
    static constexpr double holdSeconds = 1.15;
    static constexpr double frameSeconds = 1.0 / 12;

    // y up, in the card's points.
    static constexpr QRectF picture{12, 9, 98, 98};
    static constexpr QRectF titleBox{120, 67, 188, 43};

    struct Meter {
        QString title;
        double value = 0;
        int64_t colour = 0;
        double y = 0;  // centre height

        // The integer part of the clamped value in percent, then "%".
        QString percent() const;
        double barWidth() const;
        double barRadius() const;
    };

    struct Texts {
        QString name;
        QString line;  // generation, stage and diet
        std::optional<Meter> meter;
        // Name, line and the meter's text, as one sentence for screen readers.
        QString label() const;
    };

    // What the card shows: the hero, else a hand-over's heir, else none (the egg).
    static AnimalPtr subject(const World& world);
    static Texts texts(const World& world, const std::optional<MorphSequence>& morph, bool dark);
    // The egg's hatch level and an heir's wing size during a hand-over.
    static double hatch(const World& world);
    static double heirWings(const World& world);
    // The portrait's scales: during a morph at its elapsed time, and while a
    // hold has run u seconds (with its glow strength, 0 for none).
    static double morphScale(double elapsed);
    static std::pair<double, double> holdScale(double u);
    // The grass sways in quarter seconds of world time.
    static double grassTime(double now);

    HeroDisplay(std::shared_ptr<World> world, const Appearance& appearance, QWidget* parent = nullptr);

    std::function<void(int64_t)> onName;
    std::function<void(int64_t)> onTransform;
    // Seconds of system uptime; tests give their own clock.
    std::function<double()> uptime;

    const std::shared_ptr<World>& world() const { return world_; }
    double lastDraw() const { return lastDraw_; }
    // The opening of the menu draws afresh and starts the cadence there.
    void restart();
    bool holding() const { return hold_.isActive(); }
    // The species change in progress: the shell's, when the card follows it.
    std::optional<MorphSequence> morph() const { return morphs ? morphs() : morph_; }
    void setMorph(std::optional<MorphSequence> morph);
    // Where the card reads a running morph, so that it shows the scene's progress.
    std::function<std::optional<MorphSequence>()> morphs;

    void refresh(bool force);
    // A press at a point in the card's y-up points, at an event time in seconds.
    void press(QPointF point, double time);
    void endTracking();

    // Paints the card into a y-up context of the card's size.
    void draw(Context& context) const;

signals:
    // The card asks the menu that holds it to close.
    void dismiss();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void cancelHold();
    void holdEnded(int64_t id);
    void portrait(Context& context, bool dark) const;
    void creature(Context& context, const AnimalPtr& subject) const;
    void morphing(Context& context, const AnimalPtr& subject, const MorphSequence& morph) const;
    void glow(Context& context, double strength, double u) const;
    QPointF local(QPointF qt) const { return QPointF(qt.x(), height - qt.y()); }

    std::shared_ptr<World> world_;
    const Appearance& appearance_;
    double lastDraw_ = -1;
    QTimer hold_;
    double touchStart_ = 0;
    std::optional<MorphSequence> morph_;
    struct Tap {
        double time;
        int64_t id;
    };
    std::optional<Tap> firstTap_;
};

}  // namespace pq
