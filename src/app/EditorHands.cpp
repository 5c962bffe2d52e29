/*
 * Turns the shell's numbers and Qt points into calls on one Editor. A stroke lives in the editor's
 * start and sketch: startStroke sets both, sketchStroke plans again from the kept start, and
 * finishStroke or cancelStroke comes last. The tool bar is built from the editor and pointer on
 * each call, so a hit and a drawing given the same pointer use the same input.
 */
#include "app/EditorHands.h"

#include "scene/Palette.h"
#include "simulation/Editor.h"

namespace pq {

namespace {
Point at(QPointF point) { return Point{point.x(), point.y()}; }
}  // namespace

std::unique_ptr<Editor> makeEditor(const WorldPtr& world, int64_t tool) {
    auto editor = std::make_unique<Editor>(world);
    editor->tool = brushNumbered(tool).value_or(Brush::grass);
    return editor;
}

int64_t toolOf(const Editor& editor) { return number(editor.tool); }

// An unknown number keeps the current tool, whereas makeEditor falls back to grass.
void chooseTool(Editor& editor, int64_t brush) { editor.tool = brushNumbered(brush).value_or(editor.tool); }

void startStroke(Editor& editor, QPointF point) {
    editor.start = at(point);
    editor.sketch = editor.plan(at(point), at(point), editor.tool);
}

void sketchStroke(Editor& editor, QPointF point) {
    // A move without a start, such as one after cancelStroke, plans nothing.
    if (editor.start) editor.sketch = editor.plan(*editor.start, at(point), editor.tool);
}

void finishStroke(Editor& editor, QPointF point) { editor.finish(at(point)); }

void cancelStroke(Editor& editor) {
    editor.start.reset();
    editor.sketch.reset();
}

bool drawingStroke(const Editor& editor) { return editor.start.has_value(); }
void undo(Editor& editor) { editor.undo(); }
void redo(Editor& editor) { editor.redo(); }

// The editor's own world sizes the bar; the shell passes the same one.
std::optional<int> toolbarHit(const World&, const Editor& editor, QPointF pointer, QPointF point) {
    return edit::Palette::make(editor, pointer).hit(point);
}

void renderToolbar(Context& ctx, const World&, const Editor& editor, QPointF pointer) {
    edit::Palette::make(editor, pointer).render(ctx);
}

}  // namespace pq
