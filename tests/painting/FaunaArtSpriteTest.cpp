/*
 * Pins down the sprite grid that the animal figures are built from. Letters are stamped into a
 * grid of 40 by 30 cells, and image() then looks each letter up in the palette and adds the
 * outline. Most tests stamp or draw a part such as an eye, a leg or a tail and compare the set
 * that cells() returns, which holds letters without the outline. Where colours, the outline or the
 * memory layout matter, they render the image and read it through rgba(). Pose, frame and blink
 * are fixed when a sprite is constructed, so each combination needs a new one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "painting/FaunaArtSprite.h"

using namespace pq;
using namespace pq::FaunaArt;

namespace {

// Every drawn cell as (x, y, letter), in sprite coordinates.
std::set<std::tuple<int, int, char>> cells(const Sprite& s) {
    // x runs from -20 to 19 with 0 at column 20, and y from 0 at the bottom to 29 at the top.
    std::set<std::tuple<int, int, char>> out;
    for (int y = 0; y < Sprite::height; ++y)
        for (int x = -20; x < 20; ++x)
            if (s.at(x, y) != 0) out.insert({x, y, static_cast<char>(s.at(x, y))});
    return out;
}

// The image's pixel at sprite (x, y), as R, G, B, A.
std::vector<int> rgba(const QImage& image, int x, int y) {
    const uchar* px = image.constScanLine(Sprite::height - 1 - y) + (x + 20) * 4;
    return {px[0], px[1], px[2], px[3]};
}

// Counts by colour alone, so a k stamped by a figure is counted too; callers that want the added
// outline must subtract those.
int outlined(const QImage& image) {
    int count = 0;
    for (int y = 0; y < Sprite::height; ++y)
        for (int x = -20; x < 20; ++x)
            if (rgba(image, x, y) == std::vector<int>{0x43, 0x30, 0x3D, 255}) ++count;
    return count;
}

}  // namespace

TEST(FaunaArtSprite, StampsRowsUpwardFromTheLastAndKeepsWhatADotCovers) {
    Sprite s;
    // The position names the left end of the last string: cd lands on row 3 and ab on row 4 above
    // it.
    s.stamp(0, 3, {"ab", "cd"});
    s.stamp(-1, 2, {"x.y"});
    s.stamp(0, 3, {".e"});  // a dot leaves the c beneath it
    EXPECT_EQ(cells(s), (std::set<std::tuple<int, int, char>>{
                            {0, 4, 'a'}, {1, 4, 'b'}, {0, 3, 'c'}, {1, 3, 'e'}, {-1, 2, 'x'}, {1, 2, 'y'}}));
}

TEST(FaunaArtSprite, DropsWhatFallsOutsideTheGrid) {
    Sprite top;
    top.stamp(0, 29, {"ab", "cd"});  // the upper row would be row 30
    EXPECT_EQ(cells(top), (std::set<std::tuple<int, int, char>>{{0, 29, 'c'}, {1, 29, 'd'}}));

    Sprite left;
    // Clipping is done per letter, not per string: a to e fall on -25 to -21 and are dropped,
    // while f lands on -20.
    left.stamp(-25, 0, {"abcdefg"});
    EXPECT_EQ(cells(left), (std::set<std::tuple<int, int, char>>{{-20, 0, 'f'}, {-19, 0, 'g'}}));

    Sprite beyond;
    beyond.stamp(18, -1, {"abc", "def"});  // the bottom row lands below row 0, c beyond column 39
    EXPECT_EQ(cells(beyond), (std::set<std::tuple<int, int, char>>{{18, 0, 'a'}, {19, 0, 'b'}}));
}

TEST(FaunaArtSprite, OutlinesEveryFigureWithExactlyOneCellOfK) {
    struct Case {
        std::vector<std::tuple<int, int, std::string>> stamps;
        int outline;
    };
    // The outline takes the four side neighbours and no diagonals. For mm that is two cells above,
    // two below and one at each end, 6 in all; two letters with one empty cell between them share
    // it, so 4 + 4 - 1 = 7.
    const std::vector<Case> cases = {
        {{{0, 10, "m"}}, 4},               // a plus around one letter
        {{{0, 10, "mm"}}, 6},              // two side by side
        {{{-20, 29, "m"}}, 2},             // in the corner: the grid's edge adds nothing
        {{{0, 10, "m"}, {0, 12, "m"}}, 7},  // the cell between two letters is outlined once
        {{{0, 10, "m.m"}}, 7},             // the gap inside a row is outline
        {{{0, 10, "mkm"}}, 8},             // a k drawn by a figure is a drawn cell
    };
    for (const Case& c : cases) {
        Sprite s;
        for (const auto& [x, y, row] : c.stamps) s.stamp(x, y, {std::string_view(row)});
        auto image = s.image();
        ASSERT_TRUE(image);
        int drawnK = 0;
        // In mkm the middle k has the outline's colour, so 9 pixels match and taking off the drawn
        // one leaves 8.
        for (const auto& [x, y, letter] : cells(s)) drawnK += letter == 'k';
        EXPECT_EQ(outlined(*image) - drawnK, c.outline) << std::get<2>(c.stamps[0]);
    }
}

TEST(FaunaArtSprite, ImageIsPremultipliedRgbaWithTheTopRowFirst) {
    Sprite s;
    // The arguments colour h, m and d in that order, as the pixels read back below show.
    s.coat(0x102030, 0x405060, 0x708090);
    s.stamp(0, 29, {"m"});
    s.stamp(5, 0, {"dh"});
    s.stamp(-10, 10, {"z"});  // a letter no palette entry was set for
    // Index 600 is column 0 of row 15 from the top, which is sprite (-20, 14). It must come out
    // opaque black like a letter without a colour, not read past the palette.
    s.pixels[600] = 200;      // a stray byte above the palette's range
    auto image = s.image();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(image->width(), 40);
    EXPECT_EQ(image->height(), 30);
    EXPECT_EQ(image->bytesPerLine(), 160);
    // Byte 81 is the green of column 20, where x is 0. Reading the raw line checks the row order
    // without the flip that rgba() makes.
    EXPECT_EQ(image->constScanLine(0)[20 * 4 + 1], 0x50);  // m sits in the first stored row
    EXPECT_EQ(rgba(*image, 0, 29), (std::vector<int>{0x40, 0x50, 0x60, 255}));
    EXPECT_EQ(rgba(*image, 5, 0), (std::vector<int>{0x70, 0x80, 0x90, 255}));
    EXPECT_EQ(rgba(*image, 6, 0), (std::vector<int>{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(rgba(*image, 0, 28), (std::vector<int>{0x43, 0x30, 0x3D, 255}));
    EXPECT_EQ(rgba(*image, 0, 20), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(rgba(*image, -10, 10), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(rgba(*image, -20, 14), (std::vector<int>{0, 0, 0, 255}));
}

TEST(FaunaArtSprite, WagsTheTailByPoseAndFrame) {
    const std::vector<std::pair<Code, std::vector<int>>> table = {
        {Code::idle, {0, 0, 1, 1, 0, 0, 0, 0}},
        {Code::walk, {0, 0, 1, 1, 0, 0, -1, -1}},
        {Code::run, {0, 0, 1, 1, 0, 0, -1, -1}},
        {Code::eat, {1, 1, 1, 0, 0, 0, 0, 0}},
        {Code::sleep, {0, 0, 0, 0, 0, 0, 0, 0}},
        {Code::stun, {0, 1, 0, 0, 0, 0, 0, 0}},
        {Code::airborne, {-1, 1, -1, 1, -1, 1, -1, 1}},
    };
    for (const auto& [pose, wags] : table)
        for (int frame = 0; frame < 8; ++frame)
            EXPECT_EQ(Sprite::wag(pose, frame), wags[static_cast<size_t>(frame)])
                << static_cast<int>(pose) << " " << frame;
    // Frames from outside are masked into the table.
    EXPECT_EQ(Sprite::wag(Code::walk, 10), 1);
    // Keeping the low three bits turns -1 into 7 and INT64_MIN into 0. A plain % 8 would leave -1
    // negative, which is no index into a table.
    EXPECT_EQ(Sprite::wag(Code::walk, -1), -1);
    EXPECT_EQ(Sprite::wag(Code::walk, INT64_MIN), 0);
}

TEST(FaunaArtSprite, EyeFollowsPoseAndBlink) {
    using Cells = std::set<std::tuple<int, int, char>>;
    const Cells closed = {{5, 5, 'e'}, {6, 5, 'e'}};
    // Sleep shuts the eye without a blink, and a blink also shuts it in the air, so the blink has
    // to be tested ahead of the wide airborne eye.
    const std::vector<std::tuple<Code, bool, Cells>> table = {
        {Code::sleep, false, closed},
        {Code::idle, true, closed},
        {Code::airborne, true, closed},
        {Code::stun, false, {{4, 7, 'e'}, {5, 7, 'e'}, {6, 6, 'e'}, {4, 5, 'e'}, {5, 5, 'e'}}},
        {Code::airborne, false,
         {{5, 7, 'w'}, {6, 7, 'w'}, {4, 6, 'w'}, {5, 6, 'e'}, {6, 6, 'e'}, {7, 6, 'w'}, {5, 5, 'w'}, {6, 5, 'w'}}},
        {Code::walk, false, {{5, 7, 'w'}, {6, 7, 'e'}, {5, 6, 'e'}, {6, 6, 'e'}, {6, 5, 'e'}}},
    };
    for (const auto& [pose, blink, expected] : table) {
        Sprite s(0, pose, 0, blink);
        s.eye(5, 5);
        EXPECT_EQ(cells(s), expected) << static_cast<int>(pose) << " " << blink;
    }
}

TEST(FaunaArtSprite, LeafShowsOnlyWhileEatingInTheFirstSixFrames) {
    for (int frame = 0; frame < 8; ++frame) {
        Sprite eating(0, Code::eat, frame, false);
        eating.leaf(0, 0);
        // The leaf is eaten in steps: five cells in frames 0 to 2, two in frames 3 to 5, then
        // nothing.
        const size_t expected = frame <= 2 ? 5 : frame <= 5 ? 2 : 0;
        EXPECT_EQ(cells(eating).size(), expected) << frame;
        Sprite idle(0, Code::idle, frame, false);
        idle.leaf(0, 0);
        EXPECT_TRUE(cells(idle).empty());
    }
}

TEST(FaunaArtSprite, LegsRunFromTheFootUpToTheHip) {
    using Cells = std::set<std::tuple<int, int, char>>;
    // An idle near front leg with hoof: foot, shin, upper leg, two wide.
    Sprite idle(0, Code::idle, 0, false);
    // The arguments are the column, the hip's row, then whether the leg is rear, far and hoofed.
    // The foot stands on row 1 unless the pose lifts it.
    idle.leg(0, 4, false, false, true);
    EXPECT_EQ(cells(idle), (Cells{{0, 1, 'k'}, {1, 1, 'k'}, {0, 2, 'l'}, {0, 3, 'h'}, {1, 3, 'm'},
                                  {0, 4, 'h'}, {1, 4, 'm'}}));

    // A far rear leg is one wide and has its hock one column back.
    Sprite far(0, Code::idle, 0, false);
    far.leg(0, 8, true, true, false);
    EXPECT_EQ(cells(far), (Cells{{0, 1, 'k'}, {0, 2, 's'}, {0, 3, 's'}, {-1, 4, 'd'}, {0, 5, 'd'},
                                 {0, 6, 'd'}, {0, 7, 'd'}, {0, 8, 'd'}}));

    // Running frame 2, near front: lift 3 leaves the hip one row above the foot, so n = 1.
    Sprite lifted(0, Code::run, 2, false);
    // The lift takes the foot from row 1 to row 4, right under the hip on row 5, and the stride
    // puts it at column 4. The cells at 2 and 3 on the hip's row bridge that gap.
    lifted.leg(0, 5, false, false, false);
    EXPECT_EQ(cells(lifted),
              (Cells{{4, 4, 'k'}, {5, 4, 'l'}, {0, 5, 'h'}, {1, 5, 'm'}, {2, 5, 'm'}, {3, 5, 'm'}}));

    // Airborne near rear foot three columns from the hip: filler where the column jumps.
    Sprite flying(0, Code::airborne, 0, false);
    // The foot is at column -3 and the hip at 0, so -2 and -1 are filled on row 4 to keep the leg
    // in one piece.
    flying.leg(0, 4, true, false, false);
    EXPECT_EQ(cells(flying),
              (Cells{{-3, 3, 'k'}, {-2, 3, 'l'}, {-2, 4, 'm'}, {-1, 4, 'm'}, {0, 4, 'm'}, {1, 4, 'm'}}));

    for (Code lying : {Code::sleep, Code::stun}) {
        Sprite s(0, lying, 0, false);
        s.leg(0, 6, false, false, true);
        EXPECT_TRUE(cells(s).empty());
    }
}

TEST(FaunaArtSprite, LyingFoxHasNoLegsAndRestsItsTail) {
    // k and s are the letters that feet and far shins are drawn with, and rows 0 to 3 are where
    // those of a standing animal would be.
    auto feet = [](const Sprite& s) {
        int count = 0;
        for (int y = 0; y <= 3; ++y)
            for (int x = -20; x < 20; ++x) count += s.at(x, y) == 'k' || s.at(x, y) == 's';
        return count;
    };
    // wag() gives 1 for a stunned animal in frame 1 and 0 in frame 0, so using both frames shows
    // that a resting tail ignores the wag.
    for (Code lying : {Code::sleep, Code::stun})
        for (int frame : {0, 1}) {
            Sprite s(0, lying, frame, false);
            s.canine(false);
            EXPECT_EQ(feet(s), 0);
            EXPECT_EQ(s.at(-10, 1), 'd');  // the tail at rest's bottom row
            EXPECT_EQ(s.at(-11, 2), 'h');
            EXPECT_EQ(s.at(0, 1), 'u');  // the body's bottom row on row 1
        }
    // The standing fox shows that feet() does find legs, so the zero counts above mean something.
    Sprite standing(0, Code::idle, 0, false);
    standing.canine(false);
    EXPECT_GT(feet(standing), 0);
}

TEST(FaunaArtSprite, RunningCanineBodyRisesAndFalls) {
    const int rise[8] = {0, 1, 2, 2, 1, 0, 0, 0};
    for (bool wolf : {false, true})
        for (int frame = 0; frame < 8; ++frame) {
            Sprite s(0, Code::run, frame, false);
            s.canine(wolf);
            // The body's lowest row is 4 plus the rise: in frame 2 row 6 must hold u and row 5
            // must not, which catches a shift either way.
            const int e = 4 + rise[frame];
            EXPECT_EQ(s.at(0, e), 'u') << frame;
            EXPECT_NE(s.at(0, e - 1), 'u') << frame;
        }
}

TEST(FaunaArtSprite, CanineCoatFollowsTheVariantAndStaysInRange) {
    const std::vector<std::tuple<bool, int64_t, uint32_t>> table = {
        {false, 0, 0xF56924}, {false, 1, 0xF38923}, {false, 2, 0xE85A25},
        {false, -1, 0xE85A25}, {false, 4, 0xF38923}, {true, 0, 0x7193B0},
        {true, 2, 0x7288A2}, {true, INT64_MIN, 0x8D97BE},
    };
    // The variant is reduced modulo 3 to a value that is not negative. INT64_MIN % 3 is -2, which
    // becomes coat 1, while -1 becomes coat 2. The colours of s and l depend on the species alone.
    for (const auto& [wolf, variant, main] : table) {
        Sprite s(variant, Code::idle, 0, false);
        s.canine(wolf);
        EXPECT_EQ(s.palette['m'], main) << wolf << " " << variant;
        EXPECT_EQ(s.palette['s'], wolf ? 0x45415Du : 0x653745u);
        EXPECT_EQ(s.palette['l'], wolf ? 0xFAF4E8u : 0xFFF6DCu);
    }
}

TEST(FaunaArtSprite, GoldenDrumstickHasABrownOutlineAndAGlintPerFlashFrame) {
    using Cells = std::set<std::tuple<int, int, char>>;
    Sprite plain;
    plain.drumstick(false, 0);
    const Cells meat = cells(plain);
    const std::vector<std::pair<int, Cells>> glints = {
        {0, {{3, 9, 'w'}, {2, 8, 'w'}, {3, 8, 'y'}, {4, 8, 'w'}, {3, 7, 'w'}}},
        {1, {{3, 9, 'y'}}},
        {2, {{-6, 7, 'y'}, {-7, 6, 'y'}, {-6, 6, 'w'}, {-5, 6, 'y'}, {-6, 5, 'y'}}},
        {3, {{-7, 6, 'y'}}},
        {5, {{-7, 6, 'y'}}},
    };
    // A flash of 5 gets the same glint as 3. Wrapping it at four would have given the glint of 1
    // instead.
    for (const auto& [flash, glint] : glints) {
        Sprite golden;
        golden.drumstick(true, flash);
        Cells added;
        for (const auto& cell : cells(golden))
            if (!meat.count(cell)) added.insert(cell);
        EXPECT_EQ(added, glint) << flash;
    }

    // The outline is added by image() and is absent from cells(), so its brown can be checked only
    // in a rendered picture.
    Sprite golden;
    golden.drumstick(true, 0);
    auto gold = golden.image();
    auto red = plain.image();
    ASSERT_TRUE(gold && red);
    // (-4, 8) lies left of the drumstick's top row: outline in both.
    EXPECT_EQ(rgba(*gold, -4, 8), (std::vector<int>{0x84, 0x5A, 0x42, 255}));
    EXPECT_EQ(rgba(*red, -4, 8), (std::vector<int>{0x43, 0x30, 0x3D, 255}));
}
