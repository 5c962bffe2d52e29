// The figures the sprite builder knows itself: fox, wolf and the meat drumstick.
#include "painting/FaunaArtSprite.h"

namespace pq::FaunaArt {
namespace {

// Each row holds the three tones passed to coat() as h, m and d; coatIndex() picks the row and so
// must be 0 to 2.
constexpr Coat foxCoats[3] = {
    {0xFFA548, 0xF56924, 0xB13A28}, {0xFFB347, 0xF38923, 0xC15423}, {0xFF9140, 0xE85A25, 0xAD3524}};
constexpr Coat wolfCoats[3] = {
    {0xB5D0DA, 0x7193B0, 0x43516F}, {0xCAD7E4, 0x8D97BE, 0x62628C}, {0xA4BED3, 0x7288A2, 0x4B536E}};

// Each string is one row of a body part, and its letters index the sprite's palette, so the same
// part takes on other colours with another coat.
constexpr std::string_view tailAtRest[] = {"..hhhmmm.", ".hmmmmmml", "hmmddmlll", ".dddddul."};
constexpr std::string_view wolfTail[] = {"......mmh", "....mmmmd", "..hhmmmd.",
                                         ".mmmddd..", "skddd....", "kk......."};
constexpr std::string_view foxTailRunning[] = {".llhhh...", "wlllmmhh.", ".llumdmhm", "..udddddd"};
constexpr std::string_view foxTail[] = {".w.....", "wll....", "wlll...", "llulh..", "hlmmhh.",
                                        ".hmmmh.", ".hmmmmm", "..mmddd", "...ddd."};
constexpr std::string_view body[] = {".hhmmmmhhh.", "hmmhmmmmhhm", "mmmmmmmmlml",
                                     "mmmmmmmmlul", "dmmmuuuudlu", ".ddduuuu.d."};
constexpr std::string_view wolfMane[] = {"..mmhh.", ".mmhmhl", "mdmmhll", ".mdmulu",
                                         "dmmullu", ".ddull.", "..duu.."};
constexpr std::string_view ear1[] = {"..k", ".km", "kmm", "dmm"};
constexpr std::string_view ear2[] = {"k...", "km..", "kpm.", "hpph", "hmmh"};
constexpr std::string_view ear3[] = {"k....", "khm..", "kphh.", "mpphm", ".mmm."};
constexpr std::string_view ear4[] = {"k..", "km.", "khm", "dmm"};
constexpr std::string_view head[] = {"..hhh...", ".hmmhh..", "hmmhmhh.", "mmmmmml.",
                                     "lmmbllle", ".lllluu.", "..uuu..."};
constexpr std::string_view wolfRuff[] = {"hm..hh...", "mm.......", "lhh...hl.", "ul....llle", ".uullllu."};

constexpr std::string_view meat[] = {"..hhhm....", ".hlllhm...", "hlhhmlm...", "hlhwmlmd..",
                                     "hlmmlmd.ll", ".hllmddllw", "..mmdduul.", ".......wl."};

}  // namespace

// Fox and wolf share the body, legs, ears and head; the wolf differs by palette, tail, mane and
// ruff. Parts are stamped from back to front, so moving a call changes what overlaps what.
void Sprite::canine(bool wolf) {
    const Coat& c = (wolf ? wolfCoats : foxCoats)[coatIndex()];
    coat(c.h, c.m, c.d);
    if (wolf) {
        palette['s'] = 0x45415D;
        palette['u'] = 0xC0C4D0;
        palette['l'] = 0xFAF4E8;
    } else {
        palette['s'] = 0x653745;
    }

    const int f0 = slot();
    const bool lying = pose == Code::sleep || pose == Code::stun;
    // e is the body's row, g the head's column and f the head's row; the parts below are placed
    // relative to these.
    int e, g, f;
    if (lying) {
        e = 1;
        g = 2;
        // Asleep, the head moves between rows 1 and 2 with the frame; stunned, it stays at 1.
        f = pose == Code::sleep ? 1 + f0 : 1;
    } else if (pose == Code::eat) {
        e = 4;
        g = 4;
        f = f0 == 0 || f0 == 5 ? 2 : 1;
    } else {
        e = 4 + bounce();  // the walk and run lift tables; 6 airborne, 4 idle
        g = pose == Code::run ? 4 : 3;
        // A running head sits one row lower against the body than a walking one, and one column
        // further forward. Idle on an odd frame, with e at 4, f is 6 + 1 = 7.
        f = pose == Code::run ? e + 1 : e + 2;
        if (pose == Code::idle && f0 % 2 == 1) f += 1;
    }

    // This pair goes in before the body, which then overlaps it; the other pair follows the body.
    leg(-2, e, true, true, false);
    leg(2, e, false, true, false);

    // The wag shifts the tail's row in each case except lying, where the tail keeps its place.
    const int w = wag(pose, frame);
    if (lying)
        stamp(-11, 1, tailAtRest);
    else if (wolf)
        stamp(-12, e - 2 + w, wolfTail);
    else if (pose == Code::run || pose == Code::airborne)
        stamp(-13, e + 1 + w, foxTailRunning);
    else
        stamp(-12, e + w, foxTail);

    stamp(-5, e, body);
    leg(-5, e + 2, true, false, false);
    leg(4, e + 1, false, false, false);
    if (wolf) stamp(0, e + 1, wolfMane);

    // Running, eating and lying animals get the other ear pair, placed further back. Both pairs go
    // in before the head so that it covers their roots.
    if (pose == Code::run || pose == Code::eat || lying) {
        stamp(g - 2, f + 4, ear3);
        stamp(g + 2, f + 5, ear4);
    } else {
        stamp(g + 4, f + 5, ear1);
        stamp(g, f + 4, ear2);
    }
    stamp(g, f, head);
    if (wolf) stamp(g - 1, f + 1, wolfRuff);
    // An ear flick, on idle frames 2 and 3 and on the stunned frame 1, drawn over the finished
    // head.
    if ((pose == Code::idle && f0 >= 2) || (pose == Code::stun && f0 == 1)) stamp(g - 1, f + 5, {"hm", ".h"});
    if (pose == Code::eat && f0 % 2 == 1) stamp(g + 5, f, {"sp"});
    eye(g + 4, f + 2);
}

void Sprite::drumstick(bool golden, int flash) {
    if (golden) {
        coat(0xFFDC5B, 0xFA9631, 0xC85C37);
        palette['k'] = 0x845A42;  // a brown outline
    } else {
        coat(0xFF9479, 0xD94751, 0x9F334A);
    }
    stamp(-5, 1, meat);
    // The plain piece has no glint, so its flash value is ignored.
    if (!golden) return;
    // The glint alternates between a small star and a single pixel, first on the right, then on
    // the left; the default takes flash 3.
    switch (flash) {
    case 0: stamp(2, 7, {".w.", "wyw", ".w."}); break;
    case 1: stamp(3, 9, {"y"}); break;
    case 2: stamp(-7, 5, {".y.", "ywy", ".y."}); break;
    default: stamp(-7, 6, {"y"}); break;
    }
}

}  // namespace pq::FaunaArt
