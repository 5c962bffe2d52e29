#pragma once
// The label over the hero: its words (the name on hover, the first-launch
// hint or a hunger line), its height and its pill. The full frame, the layer
// renderer, the hand-over and the studio's state line call it; it only reads
// the world.
#include <optional>
#include <string>

#include "painting/Context.h"
#include "simulation/World.h"

namespace pq {

// What the scene knows besides the world: a running morph hides every
// caption, hover shows the hero's name, welcome counts the hint's seconds.
struct CaptionState {
    bool morphing = false;
    bool hover = false;
    double welcome = 0;
};

// The narrowest pill, and the gap it keeps from the view's sides and top.
inline constexpr double captionMinimumWidth = 48;
inline constexpr double captionMargin = 6;
inline constexpr double captionTopGap = 18;

// A species as the player reads it: 小龙, 白兔, 花鹿, 绵羊, 赤狐, 灰狼.
std::string displayName(Species species);

// The caption over the given animal, or none.
std::optional<std::string> captionText(const World& world, const Animal& animal, const CaptionState& state);

// The caption's centre height in view coordinates, kept below the view's top.
double captionY(const World& world, const Animal& hero);

// The semibold 12-pixel face of every caption.
QFont captionFont();

// A measured pill's width: the text's advance plus room for the round ends.
double captionWidth(const std::string& text);

// The centre x of a pill of width w over x, kept off the view's sides (the
// left bound wins on a view too narrow for both).
double captionX(const World& world, double x, double w);

// A pill of width w centred (cx, cy) with the text centred in it, drawn as
// plain text and clipped to the pill (names come from the save file).
void pill(Context& ctx, const std::string& text, double w, double cx, double cy);

// The hero's caption in view coordinates; nothing when there is no text.
void caption(Context& ctx, const World& world, const Animal& hero, const CaptionState& state);

}  // namespace pq
