#pragma once
// The shell as its parts see it: the meadow panel and its view, the studio,
// and the shell's own features (status item, profile card, guide, tool bar,
// gift flows) reach the Desktop only through this. The Desktop is the one
// implementation; everything runs on the main thread.
#include <QPointF>
#include <QRectF>
#include <memory>

#include "simulation/World.h"

class QKeyEvent;

namespace pq {

class Editor;
class HeroDisplay;
class MeadowWindow;
class Scene;
class Sprites;

class Shell {
public:
    // --- What is on stage; none before start-up has made it ---
    virtual World* world() const = 0;
    // The same world, for a view that keeps it while it is shown.
    virtual WorldPtr sharedWorld() const = 0;
    virtual Scene* scene() const = 0;
    // Present exactly once start-up has finished.
    virtual Editor* editor() const = 0;
    virtual const MeadowWindow* panel() const = 0;
    // The first screen's visible frame, narrowed by the studio (global pixels, y down).
    virtual QRectF frame() const = 0;
    // Panel coordinates (world points, y up), as of the last tick or mouse event.
    virtual QPointF pointer() const = 0;
    virtual bool editing() const = 0;
    // The view draws the whole frame this tick; else it composites the
    // layer renderer's layers.
    virtual bool fullFrame() const = 0;
    virtual const Sprites* sprites() const = 0;
    // System uptime in seconds, the clock of the tick and the studio.
    virtual double uptime() const = 0;

    // --- The player's hand on the panel (panel coordinates) ---
    virtual void down(QPointF point, bool right) = 0;
    virtual void drag(QPointF point) = 0;
    virtual void up(QPointF point) = 0;
    // True when the key was used.
    virtual bool key(const QKeyEvent& event) = 0;
    // The window manager asked to close the panel: the meadow is tucked
    // away (as Ctrl+H does), unless it already is.
    virtual void closeRequested() = 0;

    // --- What the studio and the dialogs may do ---
    // Puts a new world on the stage; the scene, and the editor once start-up
    // has finished, follow it.
    virtual void restage(WorldPtr world) = 0;
    // Edit mode on without the edit-mode switch, the panel taking clicks.
    virtual void setEditingFlag() = 0;
    // The panel above every window the studio raised.
    virtual void raisePanel() = 0;
    // A dialog or pop-up of ours is up.
    virtual bool modal() const = 0;
    virtual void setModal(bool on) = 0;
    // Saves when saving is allowed; never throws.
    virtual void store() = 0;
    // Turns the hero with this id, an animal of another species, into a
    // dragon at once, saves and plays the morph; false changes nothing.
    virtual bool transform(int64_t id) = 0;
    // The profile card that the morph is played on besides the meadow.
    virtual void showProfile(std::weak_ptr<HeroDisplay> card) = 0;

protected:
    ~Shell() = default;
};

}  // namespace pq
