/*
 * Builds the figure of one animal by stamping rows of letters onto a new sprite. figure() makes
 * the sprite from coat, pose, frame and blink, then passes it to the rabbit, deer or sheep
 * function here, or to the sprite's own canine(). The three functions here choose their colours,
 * work out rows for body and head from the pose, and stamp parts from back to front, ending with
 * eye and leaf. Nothing is kept between calls, so equal arguments give equal figures, which is
 * what lets callers cache them.
 */
#include "painting/FaunaArtSpecies.h"

namespace pq::FaunaArt {
namespace {

constexpr Coat rabbitCoats[3] = {
    {0xFFFCF0, 0xF6E8D4, 0xD5ADC0}, {0xFFF3DB, 0xFFD3AC, 0xDFA694}, {0xF2F1FF, 0xDDDBF6, 0xB9A2CF}};
constexpr Coat deerCoats[3] = {
    {0xEEAC65, 0xD87B42, 0x9D5140}, {0xFFBE70, 0xDD9157, 0xA85D48}, {0xE99867, 0xC86943, 0x883F3D}};
constexpr Coat sheepCoats[3] = {
    {0xFFFCED, 0xF7E9CD, 0xD5B9B1}, {0xFFF4D8, 0xF9DFAF, 0xDCA981}, {0xFCF5FF, 0xEDE2F6, 0xC3AED7}};

// Rows of lift by frame slot, so a slot must be 0 to 7. A walk peaks at 2 and a run at 4; both
// tables end at 0 and begin again at 0, so the cycle closes without a jump.
constexpr int walkHop[8] = {0, 0, 1, 2, 2, 1, 0, 0};
constexpr int runHop[8] = {0, 1, 3, 4, 3, 1, 0, 0};

// Parts are rows of palette letters. The head, ears and body are separate so that poses can shift
// them against each other without a drawing for each frame.
constexpr std::string_view rabbitTail[] = {".hh", "whm", ".md"};
constexpr std::string_view rabbitBody[] = {"..mmm..", ".hwwhh.", "hwhhhhm", "hhhhmmm", "hhmmmmd", ".mdddd."};
constexpr std::string_view rabbitHindLegs[] = {"..mhm.", ".mhhmd", "hhmm.."};
constexpr std::string_view rabbitReachingPaws[] = {"mmm.", ".hhl"};
constexpr std::string_view rabbitHaunch[] = {".hhm.", "hhmmd", "mmdd.", ".hhhm"};
constexpr std::string_view rabbitForepaws[] = {"dhm.", ".hhm"};
constexpr std::string_view rabbitNearEar[] = {".hm", "hph", "hph", "hph", "mmm"};
constexpr std::string_view rabbitDroopingEar[] = {".hh..", "hpph.", ".hpph", "..mmm"};
constexpr std::string_view rabbitFarEar[] = {"hm..", "hph.", "hph.", ".hph", "..mm"};
constexpr std::string_view rabbitSweptEars[] = {"hhm...", "mpphh.", ".mmpph", "...mmm"};
constexpr std::string_view rabbitEarRoots[] = {"hhppph", ".hmmmh"};
constexpr std::string_view rabbitHead[] = {"..hhh..",  ".hwwhh.",  "hhhhhhh", "hhhhhhhm",
                                           "hhbbhhhp", ".mhhhhh.", ".dmddm.."};

constexpr std::string_view deerTail[] = {"lh.", "wlm", ".lm"};
constexpr std::string_view deerBody[] = {"..hhhhhhhhh..", ".hhlmhhmlhhh.", "hlmmmlmmmmhmh", "mmmlmmmlmmmmm",
                                         "mmmmmdmmmmmlm", "dmmmdlullllm.", ".ddduuullld.."};
constexpr std::string_view deerNeckLowered[] = {"hhm...", "mmhh..", "dmmhl.", ".dmml.",
                                                "..dml.", "...mlu", "....dl", "....dl"};
constexpr std::string_view deerNeckRaised[] = {"...mml.", "..hmml.", "..mmml.", ".hmmll.",
                                               ".mmmll.", "mmmdlu.", "mmdlu.."};
constexpr std::string_view deerAntlersLying[] = {"a.a.", "aaa.", "..aa"};
constexpr std::string_view deerNearAntler[] = {"..h", "..a", "aaa", "a.."};
constexpr std::string_view deerFarAntler[] = {"h....", "a.h..", "aaa..", "..aa.", "...a."};
constexpr std::string_view deerEar[] = {".mh", "mmh", "dd."};
constexpr std::string_view deerHead[] = {".hhmh...", "hhmmhh..", "mmhmhh..",
                                         "mmmmmll.", "dmbbllle", ".dulluu."};

constexpr std::string_view sheepTail[] = {".hm", "whh", "mmd"};
// The fleece is wide enough to lie over the tops of all four legs, which are stamped before it.
constexpr std::string_view sheepFleece[] = {
    ".....hhhh.....", "..hhhwwww.hhh.", ".hwwwmhhwwhwh.", ".hwhhhwwhhwhh.",
    "hwhhwhhhhwhhhh", "hhhhhwhhhhhhhm", "mhhmhhhhmhhmhm", ".mhhmhhhmhhmm.",
    ".dmmmhhmmmmmd.", "..dddmmdmdd...", ".....dd......."};
constexpr std::string_view sheepFace[] = {".aaaaa.", "kaassaa", "kaassss", "aassssl",
                                          "aappull", ".aaulke", "..auul."};
constexpr std::string_view sheepEar[] = {".aa", "asa", ".a."};
constexpr std::string_view sheepFarEar[] = {"aa", ".a"};
constexpr std::string_view sheepWoolCap[] = {"..hhh..", ".hwwhhh", "hhhmhhl", ".md.md."};

// Taking the array by reference fixes its length at three; a table of another size does not
// compile.
void dress(Sprite& sprite, const Coat (&coats)[3]) {
    const Coat& c = coats[sprite.coatIndex()];
    sprite.coat(c.h, c.m, c.d);
}

bool lying(const Sprite& sprite) { return sprite.pose == Code::sleep || sprite.pose == Code::stun; }

// The head's row of a grazer lying down or eating, which all three share.
int lowHead(const Sprite& sprite) {
    // A sleeping head alternates between rows 1 and 2, and an eating one is at row 2 on slots 0
    // and 5, otherwise at 1. Callers must check the pose first, since any other pose would get the
    // eating rows.
    if (sprite.pose == Code::sleep) return sprite.slot() + 1;
    if (sprite.pose == Code::stun) return 1;
    return sprite.slot() == 0 || sprite.slot() == 5 ? 2 : 1;
}

// Lifts the head by one row on idle frames 1 and 3.
bool oddIdle(const Sprite& sprite) { return sprite.pose == Code::idle && sprite.slot() % 2 == 1; }

// The ear twitch of an idle animal's frames 2 and 3 and of a stunned one's frame 1.
int twitch(const Sprite& sprite) {
    // Returns a row offset of 0 or 1. The sheep adds it to an ear, but the rabbit adds it to its
    // tail.
    const int f = sprite.slot();
    return (sprite.pose == Code::idle && (f == 2 || f == 3)) || (sprite.pose == Code::stun && f == 1) ? 1 : 0;
}

}  // namespace

// The hop decides both the height and the set of parts: from 2 rows up the rabbit is drawn
// leaping, below that sitting on its haunch.
void rabbit(Sprite& sprite) {
    dress(sprite, rabbitCoats);
    const Code c = sprite.pose;
    const int f = sprite.slot();
    const bool eating = c == Code::eat;
    // Airborne is fixed at 2, so it takes the leaping parts on each frame.
    const int hop = c == Code::walk       ? walkHop[f]
                    : c == Code::run      ? runHop[f]
                    : c == Code::airborne ? 2
                                          : 0;
    const int base = hop + 1;
    // At run slot 3 the hop is 4, the body row 5 and the head row 7. Lying or eating, the head
    // ignores the body's row.
    const int head = lying(sprite) || eating ? lowHead(sprite) : base + 2 + (oddIdle(sprite) ? 1 : 0);
    const int t = twitch(sprite);
    // Not the same test as twitch(): a stunned rabbit's ears are swept back and have no drooping
    // form.
    const bool droop = c == Code::idle && (f == 2 || f == 3);

    // Shared by the leap and by the grounded poses without upright ears. The eating columns are
    // one further right, matching the shift of head, eye and leaf below.
    auto sweptBack = [&] {
        sprite.stamp(eating ? -3 : -4, head + 6, rabbitSweptEars);
        sprite.stamp(eating ? -4 : -5, head + 4, rabbitEarRoots);
    };

    sprite.stamp(-7, base + 1 + t, rabbitTail);
    sprite.stamp(-5, base, rabbitBody);
    // True for walk slots 3 and 4, run slots 2 to 4, and airborne. The legs sit at hop, one row
    // below the body.
    if (hop >= 2) {
        sprite.stamp(-7, hop, rabbitHindLegs);
        // In the air the paws paddle, one row higher on odd frames.
        sprite.stamp(1, hop + (c == Code::airborne && f % 2 == 1 ? 1 : 0), rabbitReachingPaws);
        sweptBack();
    } else {
        sprite.stamp(-5, base, rabbitHaunch);
        sprite.stamp(0, base, rabbitForepaws);
        // A running rabbit on the ground keeps its ears back, so they do not spring up between
        // leaps.
        if (c == Code::idle || c == Code::walk) {
            sprite.stamp(2, head + 6, rabbitNearEar);
            if (droop)
                sprite.stamp(-4, head + 6, rabbitDroopingEar);
            else
                sprite.stamp(-3, head + 6, rabbitFarEar);
        } else {
            sweptBack();
        }
    }
    sprite.stamp(eating ? 0 : -1, head, rabbitHead);
    sprite.eye(eating ? 4 : 3, head + 2);
    sprite.leaf(eating ? 7 : 6, head);
}

void deer(Sprite& sprite) {
    dress(sprite, deerCoats);
    const Code c = sprite.pose;
    const int f = sprite.slot();
    // y is the body's row, x and head are the head's column and row; antlers, ears, eye and leaf
    // all hang on x and head.
    int y, x, head;
    if (lying(sprite)) {
        y = 1;
        x = 1;
        head = lowHead(sprite);
    } else {
        y = sprite.bounce() + 7;
        if (c == Code::eat) {
            x = 6;
            head = lowHead(sprite);
        } else {
            x = c == Code::run ? 4 : 3;
            // Idle with no bounce, y is 7 and the head row 12, or 13 on odd frames.
            head = y + 5 + (oddIdle(sprite) ? 1 : 0);
        }
    }

    // One pair of legs before the body and one after it, so that the body covers the first and the
    // second stands in front.
    sprite.leg(-4, y + 1, true, true, true);
    sprite.leg(2, y + 1, false, true, true);
    sprite.stamp(-10, y + 3 + Sprite::wag(c, sprite.frame), deerTail);
    sprite.stamp(-8, y, deerBody);
    sprite.leg(-7, y + 2, true, false, true);
    sprite.leg(4, y + 1, false, false, true);
    // The neck bridges body and head, so it must change with the head's row. Lying down, the head
    // rests against the body and no neck is drawn.
    if (c == Code::eat)
        sprite.stamp(2, y - 4, deerNeckLowered);
    else if (!lying(sprite))
        sprite.stamp(1, y + 1, deerNeckRaised);
    // Coat 1 has no antlers. Changing the coats' order would therefore change which deer carry
    // them.
    if (sprite.coatIndex() != 1) {
        if (lying(sprite)) {
            sprite.stamp(x, head + 6, deerAntlersLying);
        } else {
            sprite.stamp(x + 4, head + 6, deerNearAntler);
            sprite.stamp(x - 2, head + 6, deerFarAntler);
        }
    }
    sprite.stamp(x + 5, head + 5, deerEar);
    // The same idle frames as twitch(), but here any lying pose lowers the ear as well.
    const bool earDown = lying(sprite) || (c == Code::idle && (f == 2 || f == 3));
    // The lowered ear keeps a blank top row, so its other two rows stay in place.
    sprite.stamp(x - 3, head + 4, {earDown ? "...." : "hhm.", "mpph", ".dmh"});
    sprite.stamp(x, head, deerHead);
    sprite.eye(x + 3, head + 1);
    sprite.leaf(x + 7, head);
}

void sheep(Sprite& sprite) {
    dress(sprite, sheepCoats);
    // Set on this sprite alone, for the face and ears; the deer's antlers also use the letter a
    // and keep their own colour.
    sprite.palette['a'] = 0x796069;
    sprite.palette['s'] = 0xBF8F82;
    const Code c = sprite.pose;
    int o, head, x;
    if (lying(sprite)) {
        o = 1;
        head = lowHead(sprite);
        x = 1;
    } else {
        o = sprite.bounce() + 4;
        x = 2;
        // While eating only the head drops; the body stays at its standing row.
        head = c == Code::eat ? lowHead(sprite) : o + 1 + (oddIdle(sprite) ? 1 : 0);
    }

    // Unlike the deer, all four legs come before the body, so the fleece hides where they join.
    sprite.leg(-3, o, true, true, true);
    sprite.leg(1, o, false, true, true);
    sprite.leg(-6, o + 1, true, false, true);
    sprite.leg(4, o + 1, false, false, true);
    sprite.stamp(-9, o + 3 + Sprite::wag(c, sprite.frame), sheepTail);
    sprite.stamp(-8, o, sheepFleece);
    sprite.stamp(x, head, sheepFace);
    // Only this ear twitches; the far one stays fixed to the head.
    sprite.stamp(x - 2, head + 3 + twitch(sprite), sheepEar);
    sprite.stamp(x + 5, head + 4, sheepFarEar);
    // Stamped after face and ears, so the wool lies over the top of both.
    sprite.stamp(x - 1, head + 5, sheepWoolCap);
    sprite.eye(x + 4, head + 2);
    sprite.leaf(x + 6, head);
}

std::optional<Sprite> figure(Species species, int64_t variant, Code pose, int64_t frame, bool blink) {
    Sprite sprite(variant, pose, frame, blink);
    // Without a default case, compilers can warn when a new species is not handled. The dragon has
    // no figure here, and picture() passes that on as no image.
    switch (species) {
    case Species::dragon: return std::nullopt;
    case Species::rabbit: rabbit(sprite); break;
    case Species::deer: deer(sprite); break;
    case Species::sheep: sheep(sprite); break;
    case Species::fox: sprite.canine(false); break;
    case Species::wolf: sprite.canine(true); break;
    }
    return sprite;
}

}  // namespace pq::FaunaArt
