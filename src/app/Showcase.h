#pragma once
// The scripted showcase as the shell sees it. The program makes it from the
// command line's mode name and the screen's frame; start-up stages it, every
// tick consults it, and it drives the shell only through the Shell.
#include <QRectF>
#include <functional>
#include <memory>
#include <string>

namespace pq {

class Shell;
class World;

class Showcase {
public:
    virtual ~Showcase() = default;

    // The frame narrowed to the stage; the run's world and panel take it.
    virtual QRectF stage() const = 0;
    // Stages the mode's scene on the shell's world.
    virtual void setup(Shell& shell) = 0;
    // After start-up's first tick.
    virtual void ready(Shell& shell) = 0;
    // Near the end of every tick that runs.
    virtual void tick(Shell& shell) = 0;

    // The shell does not step the world.
    virtual bool frozen() const = 0;
    // The factor on elapsed real time while the world is stepped.
    virtual double playbackRate(const World& world) const = 0;
    // The timer keeps the lively rate.
    virtual bool keepsLively() const = 0;
    // The pointer acts on the hero and the egg as in play.
    virtual bool pointerActs() const = 0;
    // The hero counts as hovered whatever the pointer does.
    virtual bool heroAlwaysHovered() const = 0;
    // The egg's menu is about to show.
    virtual void menuOpening(Shell& shell) = 0;
};

// Makes the showcase for a mode name over the screen's visible frame.
using ShowcaseMaker = std::function<std::unique_ptr<Showcase>(const std::string& mode, const QRectF& frame)>;

}  // namespace pq
