#pragma once
// The scripted showcase: a narrowed stage over a painted backdrop, one scene
// per mode on the studio's seed, timed actions, state lines on standard
// output and a quit of its own. Held by the Desktop for the whole run and
// driven by its start-up and tick; it never touches the save file.
#include <QRectF>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace pq {

class Desktop;
class MeadowWindow;
class Wallpaper;
class World;
struct PanelFacts;

class Studio {
public:
    // Narrows the frame in place to the stage and opens the backdrop behind
    // where the meadow panel will be.
    Studio(std::string mode, QRectF& frame);
    ~Studio();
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

    // Asks the application to end; replaceable so that the tick can be tested.
    std::function<void()> terminate;

    void setup(Desktop& desktop);
    void ready(Desktop& desktop);
    void tick(Desktop& desktop);
    double playbackRate(const World& world) const;
    // Prints the state line when it differs from the last one.
    void report(Desktop& desktop);

    // The scenes of growth and new life, and of talents and brood; each
    // stages its own modes and answers whether it did.
    bool setupNewLife(Desktop& desktop, Wallpaper& wallpaper);
    bool setupBrood(Desktop& desktop);
    void playNewLife(Desktop& desktop, double elapsed);

    // Window levels as raise order: the backdrop, then the panel above it.
    void restack(Desktop& desktop);

private:
    void story(Desktop& desktop);
    PanelFacts facts(const Desktop& desktop) const;
};

}  // namespace pq
