#include "app/HeroDisplay.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "painting/Context.h"
#include "platform/Clock.h"
#include "simulation/Numbers.h"

namespace pq {

namespace {

// Half-open, as every hit test of the card.
bool inside(const QRectF& rect, QPointF p) {
    return p.x() >= rect.left() && p.x() < rect.right() && p.y() >= rect.top() && p.y() < rect.bottom();
}

QString nameOf(Species species, const World& world) {
    switch (species) {
        case Species::dragon:
            return world.lineage ? QString::fromStdString(*world.lineage) : QString("小龙");
        case Species::rabbit: return "白兔";
        case Species::deer: return "花鹿";
        case Species::sheep: return "绵羊";
        case Species::fox: return "赤狐";
        case Species::wolf: return "灰狼";
    }
    return {};
}

QString dietOf(Species species) { return grazes(species) ? "草食" : "肉食"; }

QString stageName(int stage) {
    switch (stage) {
        case 0: return "幼龙";
        case 1: return "少年龙";
        default: return "成年龙";
    }
}

// A hand-over runs 3.6 s towards an heir, 22 s towards a new hatchling.
double handOverSeconds(const Legacy& legacy) { return legacy.heir ? 3.6 : 22; }

}  // namespace

QString HeroDisplay::Meter::percent() const {
    const double v = clamp01(value);
    return QString::number(static_cast<int64_t>(v * 100)) + "%";
}

double HeroDisplay::Meter::barWidth() const { return clamp01(value) * 94; }

double HeroDisplay::Meter::barRadius() const { return std::min(barWidth() / 2, 3.5); }

QString HeroDisplay::Texts::label() const {
    return name + "，" + line + "，" + (meter ? meter->title + " " + meter->percent() : QString());
}

AnimalPtr HeroDisplay::subject(const World& world) {
    if (AnimalPtr hero = world.hero()) return hero;
    if (world.legacy && world.legacy->heir) return world.resident(world.legacy->heir);
    return nullptr;
}

HeroDisplay::Texts HeroDisplay::texts(const World& world, const std::optional<MorphSequence>& morph, bool dark) {
    Texts out;
    const AnimalPtr shown = subject(world);
    const int64_t generation = world.generation + (world.legacy ? 1 : 0);
    out.line = "第 " + QString::number(generation) + " 代";
    if (shown) {
        Species species = shown->species;
        if (morph && morph->elapsed / 1.2 < 0.5) species = morph->from;
        out.name = nameOf(species, world);
        if (species == Species::dragon) out.line += " · " + stageName(world.growthStage());
        out.line += " · " + dietOf(species);
    } else {
        out.name = "龙蛋";
    }
    if (AnimalPtr hero = world.hero())
        out.meter = Meter{"饱腹", hero->food, dark ? 0xFFBF61 : 0xE89934, 31};
    else if (world.legacy)
        out.meter = Meter{world.legacy->heir ? "传承" : "孵化", hatch(world), 0x46B99C, 28};
    return out;
}

double HeroDisplay::hatch(const World& world) {
    if (!world.legacy) return 0;
    return clamp01(world.legacy->elapsed / handOverSeconds(*world.legacy));
}

double HeroDisplay::heirWings(const World& world) {
    if (!world.legacy) return 1;
    const double d = handOverSeconds(*world.legacy);
    return clamp01((std::min(world.legacy->elapsed / d, 1.0) - 0.58) / 0.42);
}

double HeroDisplay::morphScale(double elapsed) {
    const double t = clamp01(elapsed / 1.2);
    return 0.95 - 0.3 * std::min(8.5 * std::min(t, 1 - t), 1.0);
}

std::pair<double, double> HeroDisplay::holdScale(double u) {
    const double g = 3.5 * u;
    if (g >= 1) return {0.915, 1};
    if (g > 0) return {0.95 - 0.035 * g, g};
    return {0.95, 0};
}

double HeroDisplay::grassTime(double now) { return std::floor(4 * now) / 4; }

HeroDisplay::HeroDisplay(std::shared_ptr<World> world, const Appearance& appearance, QWidget* parent)
    : QWidget(parent), uptime(pq::uptime), world_(std::move(world)), appearance_(appearance) {
    setFixedSize(static_cast<int>(width), static_cast<int>(height));
    setAccessibleDescription(QString());
    hold_.setSingleShot(true);
    hold_.setInterval(static_cast<int>(holdSeconds * 1000));
    hold_.setTimerType(Qt::PreciseTimer);
    // The menu lets the press through although its window is not active.
    setAttribute(Qt::WA_NoMousePropagation);
}

void HeroDisplay::restart() {
    lastDraw_ = world_->now;
    update();
}

void HeroDisplay::setMorph(std::optional<MorphSequence> morph) {
    morph_ = morph;
    update();
}

void HeroDisplay::refresh(bool force) {
    if (!force && !hold_.isActive() && !morph() && world_->now - lastDraw_ < frameSeconds) return;
    lastDraw_ = world_->now;
    update();
}

void HeroDisplay::cancelHold() {
    hold_.stop();
    QObject::disconnect(&hold_, &QTimer::timeout, nullptr, nullptr);
}

void HeroDisplay::press(QPointF point, double time) {
    cancelHold();
    update();
    if (morph()) return;
    const AnimalPtr hero = world_->hero();
    if (!hero || !hero->living()) return;
    if (hero->species == Species::dragon && inside(titleBox, point)) {
        if (firstTap_ && firstTap_->id == hero->id &&
            time - firstTap_->time < QApplication::doubleClickInterval() / 1000.0) {
            firstTap_.reset();
            emit dismiss();
            const int64_t id = hero->id;
            QTimer::singleShot(0, this, [this, id] {
                if (onName) onName(id);
            });
            return;
        }
        firstTap_ = Tap{time, hero->id};
        return;
    }
    firstTap_.reset();
    if (hero->species != Species::dragon && inside(picture, point)) {
        touchStart_ = uptime();
        const int64_t id = hero->id;
        connect(&hold_, &QTimer::timeout, this, [this, id] { holdEnded(id); });
        hold_.start();
    }
}

void HeroDisplay::holdEnded(int64_t id) {
    cancelHold();
    const AnimalPtr hero = world_->hero();
    const bool same = hero && hero->id == id && hero->species != Species::dragon && hero->living();
    bool still = true;
    if (same && isVisible()) {
        const QPointF at = local(mapFromGlobal(QCursor::pos().toPointF()));
        still = (QApplication::mouseButtons() & Qt::LeftButton) && inside(picture, at);
    }
    if (same && still) {
        if (onTransform) onTransform(id);
        lastDraw_ = world_->now;
    }
    update();
}

void HeroDisplay::endTracking() {
    cancelHold();
    update();
    firstTap_.reset();
}

void HeroDisplay::mousePressEvent(QMouseEvent* event) {
    press(local(event->position()), event->timestamp() / 1000.0);
}

void HeroDisplay::mouseMoveEvent(QMouseEvent* event) {
    if (hold_.isActive() && !inside(picture, local(event->position()))) {
        cancelHold();
        update();
    }
}

void HeroDisplay::mouseReleaseEvent(QMouseEvent*) {
    cancelHold();
    update();
}

void HeroDisplay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!painter.isActive()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    Context context(painter, height);
    draw(context);
    setAccessibleName(texts(*world_, morph(), appearance_.dark(palette())).label());
}

}  // namespace pq
