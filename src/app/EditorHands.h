#pragma once
// The shell's calls into the ledge editor and its tool bar, in the shell's
// point type. They never change the world but through the editor.
#include <QPointF>
#include <memory>
#include <optional>

#include "simulation/World.h"

namespace pq {
class Context;
}

namespace pq {

class Editor;

std::unique_ptr<Editor> makeEditor(const WorldPtr& world, int64_t tool);
int64_t toolOf(const Editor& editor);
void chooseTool(Editor& editor, int64_t brush);
void startStroke(Editor& editor, QPointF point);  // start and sketch at the point
void sketchStroke(Editor& editor, QPointF point);  // re-plan from the start
void finishStroke(Editor& editor, QPointF point);
void cancelStroke(Editor& editor);
bool drawingStroke(const Editor& editor);
void undo(Editor& editor);
void redo(Editor& editor);

// Which of the tool bar's eight buttons a press in edit mode meets, none
// outside the bar; -1 inside the bar between buttons.
std::optional<int> toolbarHit(const World& world, const Editor& editor, QPointF pointer, QPointF point);

// The tool bar over the finished frame, centred near the panel's top.
void renderToolbar(Context& ctx, const World& world, const Editor& editor, QPointF pointer);

}  // namespace pq
