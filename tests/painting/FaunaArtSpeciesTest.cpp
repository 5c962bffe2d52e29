/*
 * Checks the drawn figures of five species, cell by cell, against pictures kept as text. pinned()
 * parses a species' fixture into cases, figure() draws the sprite for the same variant, pose,
 * frame and blink, and grid() turns that sprite back into text, so a mismatch prints as two
 * readable pictures. The other tests probe single cells, letter counts and palette entries, which
 * covers rules for more frames and coats than the pinned pictures hold.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "painting/FaunaArtSpecies.h"

using namespace pq;
using namespace pq::FaunaArt;

namespace {

// A pose word that is not listed here makes codes.at() throw, so a misspelt fixture title cannot
// pass as idle.
const std::map<std::string, Code> codes = {
    {"idle", Code::idle}, {"walk", Code::walk}, {"run", Code::run},         {"eat", Code::eat},
    {"sleep", Code::sleep}, {"stun", Code::stun}, {"airborne", Code::airborne}};

// The grid as 30 lines of 40 letters, top row first, "." for an empty cell.
std::string grid(const Sprite& s) {
    std::string out;
    for (int row = 0; row < Sprite::height; ++row) {
        for (int column = 0; column < Sprite::width; ++column) {
            const uint8_t c = s.pixels[static_cast<size_t>(row * Sprite::width + column)];
            out += c == 0 ? '.' : static_cast<char>(c);
        }
        out += '\n';
    }
    return out;
}

struct Pinned {
    std::string title;
    int64_t variant, frame;
    Code pose;
    bool blink;
    std::string grid;
};

// A fixture holds blocks of one title line ("variant 0 pose run frame 3 blink 0")
// followed by the 30 rows of the grid.
std::vector<Pinned> pinned(const std::string& species) {
    std::ifstream in(std::string(FIXTURES) + "/" + species + ".txt");
    std::vector<Pinned> out;
    std::string title;
    // A fixture that cannot be opened gives an empty vector here without an error; the count of
    // five checked by the test turns that into a failure.
    while (std::getline(in, title)) {
        std::istringstream words(title);
        std::string w, pose;
        Pinned p{title, 0, 0, Code::idle, false, ""};
        int blink = 0;
        // w swallows the label words, so the values are found by position and the labels
        // themselves are not checked.
        words >> w >> p.variant >> w >> pose >> w >> p.frame >> w >> blink;
        p.pose = codes.at(pose);
        p.blink = blink != 0;
        for (int row = 0; row < Sprite::height; ++row) {
            std::string line;
            // getline drops the line break, which is put back to match grid(). A blank line
            // between two blocks would be read as a title.
            std::getline(in, line);
            p.grid += line + '\n';
        }
        out.push_back(p);
    }
    return out;
}

}  // namespace

TEST(FaunaArtSpecies, EverySpeciesDrawsItsPinnedGrids) {
    const std::vector<std::pair<std::string, Species>> species = {{"rabbit", Species::rabbit},
                                                                  {"deer", Species::deer},
                                                                  {"sheep", Species::sheep},
                                                                  {"fox", Species::fox},
                                                                  {"wolf", Species::wolf}};
    for (const auto& [file, kind] : species) {
        const auto cases = pinned(file);
        ASSERT_EQ(cases.size(), 5u) << file;
        for (const Pinned& p : cases) {
            auto sprite = figure(kind, p.variant, p.pose, p.frame, p.blink);
            ASSERT_TRUE(sprite);
            EXPECT_EQ(grid(*sprite), p.grid) << file << ": " << p.title;
        }
    }
}

TEST(FaunaArtSpecies, DragonHasNoFigure) {
    EXPECT_FALSE(figure(Species::dragon, 0, Code::idle, 0, false));
}

TEST(FaunaArtSpecies, DeerOfCoatOneNeverGrowsAntlers) {
    auto antlers = [](const Sprite& s) {
        return std::count(s.pixels.begin(), s.pixels.end(), static_cast<uint8_t>('a'));
    };
    // Steps through the codes as integers, which relies on airborne having the highest value with
    // no gaps below it.
    for (int code = 0; code <= static_cast<int>(Code::airborne); ++code)
        for (int frame = 0; frame < 8; ++frame) {
            EXPECT_EQ(antlers(*figure(Species::deer, 1, Code(code), frame, false)), 0);
            EXPECT_GT(antlers(*figure(Species::deer, 2, Code(code), frame, false)), 0);
        }
}

TEST(FaunaArtSpecies, RabbitLeapsOnlyWhenItsHopReachesTwo) {
    // Running frame 3 hops 4: the body's bottom row is on row 5 above the leaping legs.
    auto leap = *figure(Species::rabbit, 0, Code::run, 3, false);
    // at() counts rows upwards from 0, so a filled row 5 over an empty row 4 fixes the body's
    // lower edge.
    EXPECT_EQ(leap.at(-1, 5), 'd');
    EXPECT_EQ(leap.at(-1, 4), 0);
    EXPECT_EQ(leap.at(-7, 4), 'h');  // the stretched hind legs' lowest row
    // Frame 0 hops 0: haunch and forepaws on row 1, ears swept back.
    auto crouch = *figure(Species::rabbit, 0, Code::run, 0, false);
    EXPECT_EQ(crouch.at(-4, 1), 'h');
    EXPECT_EQ(crouch.at(1, 1), 'h');
    EXPECT_EQ(crouch.at(-5, 8), 'h');  // the swept-back ear roots at (-5, H + 4)
}

TEST(FaunaArtSpecies, SheepCoatTakesItsDarkFaceAndShading) {
    const uint32_t mains[3] = {0xF7E9CD, 0xF9DFAF, 0xEDE2F6};
    for (int64_t variant : {0, 1, 2, 5, -1}) {
        auto s = *figure(Species::sheep, variant, Code::idle, 0, false);
        // % keeps the sign in C++: -1 % 3 is -1, and adding 3 before the second % gives 2, the
        // same coat as variant 5.
        EXPECT_EQ(s.palette['m'], mains[(variant % 3 + 3) % 3]);
        EXPECT_EQ(s.palette['a'], 0x796069u);
        EXPECT_EQ(s.palette['s'], 0xBF8F82u);
    }
}
