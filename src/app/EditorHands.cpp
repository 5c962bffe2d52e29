#include "app/EditorHands.h"

namespace pq {

std::shared_ptr<Editor> makeEditor(const WorldPtr&, int64_t) { return nullptr; }
int64_t toolOf(const Editor&) { return 0; }
void chooseTool(Editor&, int64_t) {}
void startStroke(Editor&, QPointF) {}
void sketchStroke(Editor&, QPointF) {}
void finishStroke(Editor&, QPointF) {}
void cancelStroke(Editor&) {}
bool drawingStroke(const Editor&) { return false; }
void undo(Editor&) {}
void redo(Editor&) {}
std::optional<int> toolbarHit(const World&, const Editor&, QPointF, QPointF) { return std::nullopt; }

void renderToolbar(QPainter&, const World&, const Editor&, QPointF) {}

}  // namespace pq
