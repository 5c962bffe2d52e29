#pragma once
// Our own small vector symbols in place of a platform symbol set: the tool
// bar's move, erase, undo and redo, the egg menu's gift, the help page's
// heart. Called by the tool bar, the help page and the menus. Pure shapes.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>

#include <optional>
#include <string_view>

#include "painting/Context.h"

namespace pq {

enum class Glyph { move, erase, undo, redo, gift, heart };

// The glyph drawn for a platform symbol name ("eraser.fill", "gift", ...);
// none for a name we have no glyph for, which callers treat as a missing symbol.
std::optional<Glyph> glyphNamed(std::string_view name);

// The glyph's box in points at a point size, in the semibold weight.
QSizeF glyphSize(Glyph glyph, double pointSize);

// The glyph's shape filling its box, y up, the box's bottom-left at (0, 0).
QPainterPath glyphPath(Glyph glyph, double pointSize);

// The symbol image: the shape drawn into an image of the glyph's size, then
// the whole image filled with the tint source-in, so only the shape takes it.
// `ratio` pixels per point (at least 1); the image carries that device ratio.
QImage glyphImage(Glyph glyph, double pointSize, const QColor& tint, double ratio = 1);

// Draws the tinted image with its centre at a point, source-over at the given
// opacity, sharp for the context's current scale. The context's alpha is kept.
void drawGlyph(Context& ctx, Glyph glyph, double pointSize, const QColor& tint, QPointF centre,
               double opacity = 1);

}  // namespace pq
