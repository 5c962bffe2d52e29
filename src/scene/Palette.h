#pragma once
// The edit-mode tool bar: its eight buttons, which one a click meets, and its
// drawing over the full frame with the hint bubble, the stroke preview and
// the animals' entry markers. Built anew by the shell for every draw and
// every click; it reads the editor and its world and changes neither.
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>

#include "painting/Context.h"
#include "simulation/Stroke.h"

namespace pq {
class Editor;
}

// Its own namespace: pq::Palette is a species' coat colours.
namespace pq::edit {

// The bar's eight slots in their order: the five tools as the brushes are
// numbered, then undo, redo and done.
enum class Slot { grass, stone, drop, move, erase, undo, redo, done };

inline constexpr int index(Slot slot) { return static_cast<int>(slot); }

// The slot of a hit's number; none for -1 (between slots) or any other number.
inline std::optional<Slot> slotNumbered(int i) {
    if (i < index(Slot::grass) || i > index(Slot::done)) return std::nullopt;
    return static_cast<Slot>(i);
}

struct Palette {
    static constexpr double width = 566;
    static constexpr double height = 74;
    static constexpr int slotCount = index(Slot::done) + 1;
    static constexpr int64_t inkColour = 0x224541;

    QRectF box;                           // view coordinates, y up (top() is the lowest edge)
    const Editor* editor = nullptr;       // its tool, stacks, sketch and world; outlives the record
    QPointF point;                        // the pointer, for the hover highlight
    int64_t ink = inkColour;              // symbols and labels

    // The bar for the editor's world, centred near its top.
    static Palette make(const Editor& editor, QPointF point);
    static QRectF bar(double worldWidth, double worldHeight);

    // Slot i (0 to 7): the five tools, undo, redo, done.
    QRectF slot(int i) const;
    // None outside the bar (3 points of margin above and below), the slot
    // under the point, or -1 inside the bar between slots.
    std::optional<int> hit(QPointF at) const;

    // The preview or markers, the bar, its buttons and the hint bubble.
    void render(Context& ctx) const;
    // What letting go of a stroke would make, in view coordinates.
    void preview(Context& ctx, const Stroke& stroke) const;
    // The pill at the left or right edge over a platform whose top is at y.
    void entry(Context& ctx, bool left, double y) const;
    // The entry pills of every healthy grass platform at an edge.
    void markers(Context& ctx) const;

    // The hint bubble's text and its estimated width.
    QString hint() const;
    static double bubbleWidth(const QString& text);

    bool dimmed(int i) const;
    bool selected(int i) const;

    // Half-open like the platform's rectangles: left and bottom edges in,
    // right and top edges out.
    static bool contains(const QRectF& rect, QPointF at);
};

}  // namespace pq::edit
