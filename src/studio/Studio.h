#pragma once
// The scripted showcase: a narrowed stage over a painted backdrop, one scene
// per mode on the studio's seed, timed actions, state lines on standard
// output and a quit of its own. Made by the entry point and held by the
// Desktop for the whole run, which drives it as its Showcase; it reaches the
// shell only through the Shell and never touches the save file.
#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Showcase.h"
#include "studio/ModeTable.h"

namespace pq {

class Appearance;
class HeroDisplay;
class MeadowWindow;
class Wallpaper;
class World;
struct ModeTraits;
struct PanelFacts;

class Studio : public Showcase {
public:
    // Narrows the frame to the stage and opens the backdrop behind where the
    // meadow panel will be.
    Studio(std::string mode, const QRectF& frame);
    ~Studio() override;
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    std::string mode;
    std::unique_ptr<MeadowWindow> backdrop;
    Wallpaper* paper = nullptr;  // the backdrop's content, owned by it
    bool freeze = true;          // the shell does not step the world
    double started = 0;          // uptime at ready; 0 before
    std::string last;            // the last state line printed
    double lastPoll = 0;
    bool dropped = false;        // the first scripted editor action ran
    bool renewed = false;        // the second scripted action ran
    bool startedAction = false;  // the new-life actions began
    int64_t menus = 0;           // how often the egg's menu opened
    int reelIndex = 0;
    int level = 0;       // the backdrop's window level
    int panelLevel = 0;  // the meadow panel's, one above it
    // The profile card some scenes show on the backdrop; released before the
    // backdrop that holds it.
    std::unique_ptr<Appearance> appearance;
    std::shared_ptr<HeroDisplay> card;

    // Asks the application to end; replaceable so that the tick can be tested.
    std::function<void()> terminate;

    // --- The Showcase ---
    QRectF stage() const override { return stage_; }
    void setup(Shell& shell) override;
    void ready(Shell& shell) override;
    void tick(Shell& shell) override;
    bool frozen() const override { return freeze; }
    double playbackRate(const World& world) const override;
    bool keepsLively() const override;
    bool pointerActs() const override;
    bool heroAlwaysHovered() const override;
    void menuOpening(Shell& shell) override;

    // Prints the state line when it differs from the last one.
    void report(Shell& shell);

    // The scenes of growth and new life, and of talents and brood; each
    // stages its own modes and answers whether it did.
    bool setupNewLife(Shell& shell, Wallpaper& wallpaper);
    bool setupBrood(Shell& shell);
    void playNewLife(Shell& shell, double elapsed);

    // Window levels as raise order: the backdrop, then the panel above it.
    void restack(Shell& shell);

private:
    void story(Shell& shell);
    void reel(Shell& shell, double elapsed);
    void edits(Shell& shell, double elapsed);
    void dragEgg(Shell& shell, double elapsed);
    PanelFacts facts(const Shell& shell) const;
    const ModeTraits& traits() const;

    QRectF stage_;
    Script script_;  // what the mode does by itself once it runs
};

}  // namespace pq
