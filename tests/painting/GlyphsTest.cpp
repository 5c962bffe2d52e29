/*
 * Tests the small symbols of the menus and tool bar on their way from name to pixels. glyphNamed()
 * turns a symbol name into a Glyph, glyphSize() and glyphPath() give its box and outline for a
 * point size, glyphImage() renders it in a tint and drawGlyph() paints it into a Context. Shapes
 * are judged by bounds, by counts of solid and clear pixels and by a few probed points, so small
 * changes to a curve do not break the tests.
 */
#include <gtest/gtest.h>

#include "Canvas.h"
#include "painting/Glyphs.h"

using namespace pq;
using pq::test::Canvas;

namespace {

// The list is written by hand, so a new glyph is covered by the loops below only once it is added
// here.
constexpr std::array<Glyph, 6> everyGlyph{Glyph::move, Glyph::erase, Glyph::undo,
                                           Glyph::redo, Glyph::gift,  Glyph::heart};

}  // namespace

TEST(Glyphs, KnowTheSymbolNamesTheMenusAndToolBarAskFor) {
    const std::pair<const char*, Glyph> table[] = {
        {"arrow.up.and.down.and.arrow.left.and.right", Glyph::move},
        {"eraser.fill", Glyph::erase},
        {"arrow.uturn.backward", Glyph::undo},
        {"arrow.uturn.forward", Glyph::redo},
        {"gift", Glyph::gift},
        {"heart.fill", Glyph::heart},
    };
    for (auto [name, glyph] : table) EXPECT_EQ(glyphNamed(name), glyph) << name;
    // Names must match in full: a missing ending, another case or a trailing space gives no glyph.
    for (const char* unknown : {"", "eraser", "Gift", "heart.fill "}) EXPECT_FALSE(glyphNamed(unknown)) << unknown;
}

TEST(Glyphs, ShapesStayInsideTheirBoxesAndScaleWithThePointSize) {
    for (Glyph glyph : everyGlyph) {
        for (double size : {17.0, 21.0}) {
            const QSizeF box = glyphSize(glyph, size);
            const QRectF bounds = glyphPath(glyph, size).boundingRect();
            EXPECT_GE(bounds.left(), -0.01);
            EXPECT_GE(bounds.top(), -0.01);
            EXPECT_LE(bounds.right(), box.width() + 0.01);
            EXPECT_LE(bounds.bottom(), box.height() + 0.01);
            // The shape reaches across most of its box.
            EXPECT_GT(bounds.width(), 0.8 * box.width());
            // The upper bounds alone would accept an empty or tiny path, so the shape must also
            // span more than four fifths of the box both ways.
            EXPECT_GT(bounds.height(), 0.8 * box.height());
        }
        EXPECT_DOUBLE_EQ(glyphSize(glyph, 21).width(), glyphSize(glyph, 17).width() * 21 / 17);
    }
}

TEST(Glyphs, RedoIsUndoMirrored) {
    const QImage undo = glyphImage(Glyph::undo, 17, Qt::black, 2).mirrored(true, false);
    const QImage redo = glyphImage(Glyph::redo, 17, Qt::black, 2);
    // The loop takes its range from redo and reads undo at the same places, so it has to stop here
    // if the sizes differ.
    ASSERT_EQ(redo.size(), undo.size());
    // Equal up to the antialiasing of edges that now fall the other way.
    for (int y = 0; y < redo.height(); ++y)
        for (int x = 0; x < redo.width(); ++x)
            EXPECT_NEAR(redo.pixelColor(x, y).alpha(), undo.pixelColor(x, y).alpha(), 40) << x << ", " << y;
}

TEST(Glyphs, TheImageTakesTheTintOnlyWhereTheShapeIs) {
    const QColor ink(0x22, 0x45, 0x41);
    for (Glyph glyph : everyGlyph) {
        const QImage image = glyphImage(glyph, 17, ink, 2);
        const QSizeF box = glyphSize(glyph, 17);
        // The size is rounded up to whole pixels so that a box with a fractional width does not
        // lose its last column.
        EXPECT_EQ(image.width(), int(std::ceil(box.width() * 2)));
        EXPECT_EQ(image.height(), int(std::ceil(box.height() * 2)));
        EXPECT_DOUBLE_EQ(image.devicePixelRatio(), 2);
        int solid = 0, clear = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 0) ++clear;
                // The tint is compared on fully opaque pixels; antialiased edge pixels count as
                // neither solid nor clear.
                if (pixel.alpha() == 255) {
                    ++solid;
                    EXPECT_EQ(pixel.rgb(), ink.rgb());
                }
            }
        EXPECT_GT(solid, 40);
        EXPECT_GT(clear, 40);
    }
}

TEST(Glyphs, DrawnCentredAtTheOpacityAskedAndUpright) {
    Canvas canvas(40, 40, 2);
    canvas.context->setAlpha(0.8);
    drawGlyph(*canvas.context, Glyph::heart, 17, QColor(0, 0, 255), QPointF(20, 20), 0.33);
    // The context's own alpha must be the same after the call as before it.
    EXPECT_DOUBLE_EQ(canvas.context->alpha(), 0.8);
    canvas.done();
    // The heart's body below the centre, its notch at the top centre, its point at the bottom.
    const QColor body = canvas.at(20, 17);
    // The opacity asked for replaces the context's alpha: 0.33 * 255 is about 84, while
    // multiplying by 0.8 as well would give about 67.
    EXPECT_NEAR(body.alpha(), 0.33 * 255, 2);
    // y counts upwards here, so 27.8 is near the top, in the notch between the lobes, and (15, 25)
    // is inside the left lobe.
    EXPECT_EQ(canvas.at(20, 27.8).alpha(), 0);
    EXPECT_GT(canvas.at(15, 25).alpha(), 0);
    EXPECT_EQ(canvas.at(8, 20).alpha(), 0);
}
