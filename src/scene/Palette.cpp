/*
 * Lays out, hit-tests and paints the edit-mode tool bar from an editor's current state. make
 * places the bar in the world and keeps a pointer to the editor; hit and render both take their
 * rectangles from slot, so what is clicked matches what is drawn. The y axis points up, so adding
 * to y moves up the screen. Slot numbers index the label and symbol tables, which ties their order
 * to the Slot enumeration.
 */
#include "scene/Palette.h"

#include <QFontMetricsF>

#include <array>
#include <cmath>

#include "painting/Glyphs.h"
#include "painting/Paths.h"
#include "painting/Shadow.h"
#include "scene/TerrainArt.h"
#include "scene/TerrainArtBoulder.h"
#include "simulation/Editor.h"
#include "simulation/World.h"

namespace pq::edit {

namespace {

constexpr std::array<const char*, 7> labels{"草地", "岩台", "落石", "移动", "擦除", "撤销", "重做"};
// The symbols of the slots from move to redo.
constexpr std::array<const char*, 4> symbols{"arrow.up.and.down.and.arrow.left.and.right", "eraser.fill",
                                             "arrow.uturn.backward", "arrow.uturn.forward"};

constexpr double shadowBlur = 15;
constexpr int64_t cream = 0xFFFBEB;

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QString toolHint(Brush tool) {
    switch (tool) {
        case Brush::grass: return text("横拖种草，接到屏幕边缘会有动物迁入。贴着地面画可修复草原");
        case Brush::stone: return text("横拖铺设悬空岩台，可以承重，动物不会从岩台迁入");
        case Brush::drop: return text("按下确定落点上方的圆心，向外拖得越远，石头越重");
        case Brush::move: return text("拖动悬空平台，小动物会从失去支撑的地方掉下去");
        case Brush::erase: return text("点击要移除的平台或落石，底部草原会保留");
    }
    return {};
}

// Text measured with its font and centred on (x, y), its origin rounded.
void centred(Context& ctx, const QString& line, const QFont& font, int64_t rgb, double x, double y) {
    const QSizeF size = Context::textSize(line, font);
    ctx.setFill(rgb);
    ctx.drawText(line, std::round(x - size.width() / 2), std::round(y - size.height() / 2), font);
}

// The panel's soft shadow is the same every time: blur it once per pixel density.
const Shadow& panelShadow(const QRectF& box, double ratio) {
    // Kept for the whole run and shared by all palettes, since they are rebuilt for every draw.
    // The key holds density and size but not position: the shadow is blurred for a box at the
    // origin, and render shifts it into place.
    static std::optional<Shadow> cached;
    static double cachedRatio = 0;
    static QSizeF cachedSize;
    if (!cached || cachedRatio != ratio || cachedSize != box.size()) {
        const QRectF shape(0, 0, box.width(), box.height());
        cached = blurredShadow(roundedRect(shape, 23), shadowBlur, colour(0x0C2932, 0.31), ratio);
        cachedRatio = ratio;
        cachedSize = box.size();
    }
    return *cached;
}

void terrainIcon(Context& ctx, QPointF centre, bool rock) {
    SavedState saved(ctx);
    ctx.translate(centre.x() - 18, centre.y() + 14);
    ctx.scale(0.61, 0.61);
    TerrainArt::Pixels pixels(30, 29, 8);
    if (rock)
        TerrainArt::ledge(pixels, TerrainArt::field(2), false);
    else
        TerrainArt::pasture(pixels, TerrainArt::field(1), false, {1.0}, {1.0}, 0);
    if (const auto image = pixels.image()) {
        ctx.painter().setRenderHint(QPainter::Antialiasing, false);
        ctx.drawImage(QRectF(0, -40, 59, 58), *image, false);
    }
}

}  // namespace

bool Palette::contains(const QRectF& rect, QPointF at) {
    return rect.left() <= at.x() && at.x() < rect.right() && rect.top() <= at.y() && at.y() < rect.bottom();
}

QRectF Palette::bar(double worldWidth, double worldHeight) {
    // With y up, the bar spans from 91 to 17 points below the world's upper edge. The left edge is
    // rounded to a whole point: a world 1281 wide gives 357.5, so 358.
    return QRectF(std::round((worldWidth - width) / 2), worldHeight - 91, width, height);
}

Palette Palette::make(const Editor& editor, QPointF point) {
    Palette palette;
    // Without a world the box stays empty, so hit finds nothing and render returns at once.
    if (editor.w) palette.box = bar(editor.w->width, editor.w->height);
    palette.editor = &editor;
    palette.point = point;
    return palette;
}

QRectF Palette::slot(int i) const {
    const double gap = i >= index(Slot::undo) ? 13 : 0;  // the separator before undo
    // Slots repeat every 64 points but are 61 wide, leaving 3 points between them. Undo, number 5,
    // starts at 10 + 320 + 13 = 343; done, number 7, starts at 471 and ends at 557, inside the
    // bar's 566.
    return QRectF(box.left() + 10 + 64 * i + gap, box.top() + 9, i == index(Slot::done) ? 86 : 61, 56);
}

std::optional<int> Palette::hit(QPointF at) const {
    // The margin widens only the bar, not the slots, so a click in it yields -1. Callers can thus
    // tell a click on the bar's gaps from one in the meadow.
    if (!contains(box.adjusted(0, -3, 0, 3), at)) return std::nullopt;
    for (int i = 0; i < slotCount; ++i)
        if (contains(slot(i), at)) return i;
    return -1;
}

bool Palette::selected(int i) const { return editor && i == int(number(editor->tool)); }

bool Palette::dimmed(int i) const {
    if (!editor) return false;
    if (i == index(Slot::undo)) return editor->undoStack.empty();
    if (i == index(Slot::redo)) return editor->redoStack.empty();
    return false;
}

QString Palette::hint() const {
    if (!editor) return {};
    if (const auto& sketch = editor->sketch) {
        // A refused stroke takes precedence over a repair. Its width picks the reason: from 100 to
        // 130 is 30, under 42, and asks for a longer drag; from 42 up the text blames the place.
        if (!sketch->valid)
            return sketch->end - sketch->x < 42 ? text("再拉长一点，平台至少需要 42 点")
                                                : text("这里放不下，试试换个高度或移除旧平台");
        if (sketch->repair) return text("松手后，这段草地会恢复生机");
    }
    return toolHint(editor->tool);
}

// An estimate of 12.5 points per UTF-16 unit plus 32 of padding; a line of 13 characters gets
// 194.5.
double Palette::bubbleWidth(const QString& line) { return double(line.size()) * 12.5 + 32; }

void Palette::render(Context& ctx) const {
    if (!editor || !editor->w) return;
    if (editor->sketch)
        preview(ctx, *editor->sketch);
    else if (editor->tool == Brush::grass)
        markers(ctx);

    // The panel, over its shadow.
    const QPainterPath panel = roundedRect(box, 23);
    {
        const QTransform device = ctx.painter().deviceTransform();
        // The root of the determinant is the scale of a uniform transform, and the absolute value
        // allows for a flipped axis. A flip with scale 1.5 gives -2.25, then 1.5, rounded up to 2.
        // The limits bound the size of the blurred image.
        const double ratio = std::min(std::max(std::ceil(std::sqrt(std::abs(device.determinant()))), 1.0), 4.0);
        const Shadow& shadow = panelShadow(box, ratio);
        SavedState saved(ctx);
        ctx.drawImage(shadow.rect.translated(box.left(), box.top() - 5), shadow.image);
        ctx.setFill(cream);
        ctx.fill(panel);
    }
    ctx.setFill(cream);
    ctx.fill(panel);
    ctx.setStroke(0x264640);
    ctx.setLineWidth(2);
    ctx.stroke(panel);

    ctx.setFill(0xDDDCC7);
    ctx.fillRect(QRectF(box.left() + 334, box.top() + 18, 1.5, 38));

    for (int i = 0; i < slotCount; ++i) {
        const QRectF area = slot(i);
        const QPointF c = area.center();
        const bool hover = contains(area, point);
        const bool dim = dimmed(i);
        const Slot kind = static_cast<Slot>(i);
        if (kind == Slot::done) {
            ctx.setFill(hover ? 0x34756B : 0x20584E);
            ctx.fill(roundedRect(area, 15));
        } else if (selected(i)) {
            ctx.setFill(0xC2EFD1);
            ctx.fill(roundedRect(area, 15));
            ctx.setStroke(0x348D71);
            ctx.setLineWidth(1.5);
            ctx.stroke(roundedRect(area, 15));
        } else if (hover) {
            ctx.setFill(0xEDEAD9);
            ctx.fill(roundedRect(area, 15));
        }

        if (kind == Slot::grass || kind == Slot::stone) {
            terrainIcon(ctx, c, kind == Slot::stone);
        } else if (kind == Slot::drop) {
            SavedState saved(ctx);
            ctx.translate(c.x(), c.y() + 9);
            TerrainArt::boulder(ctx, 11, 10);
        } else if (kind != Slot::done) {
            // Move is slot 3, so slots 3 to 6 map to symbols 0 to 3; the branches before have
            // taken every other slot.
            if (const auto glyph = glyphNamed(symbols[size_t(i - index(Slot::move))]))
                drawGlyph(ctx, *glyph, 17, colour(ink), QPointF(c.x(), c.y() + 9), dim ? 0.33 : 1);
        }

        if (kind != Slot::done) {
            centred(ctx, text(labels[size_t(i)]), Context::font(12, QFont::DemiBold), dim ? 0xB4B7A7 : ink, c.x(),
                    c.y() - 14);
        } else {
            centred(ctx, text("完成"), Context::font(15, QFont::DemiBold), 0xFFFBEA, c.x(), c.y() + 6);
            centred(ctx, QStringLiteral("esc"), Context::font(11, QFont::DemiBold), 0xC3ECDA, c.x(), c.y() - 11);
        }
    }

    const QString line = hint();
    const double w = bubbleWidth(line);
    ctx.setFill(colour(0x173B3C, 0.94));
    // The bubble hangs below the bar: its upper edge is 9 points under the box, and the text is
    // centred on its middle, 14 above its lower edge.
    ctx.fill(roundedRect(QRectF(box.center().x() - w / 2, box.top() - 37, w, 28), 14));
    centred(ctx, line, Context::font(12, QFont::Medium), 0xFFFBE7, box.center().x(), box.top() - 23);
}

}  // namespace pq::edit
