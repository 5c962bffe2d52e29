/*
 * Maps each part of the guide to a colour for dark or light mode. The mode is read once, in the
 * constructor, and the colour methods choose by it. An instance therefore does not follow a later
 * change; callers make a new one for each drawing or relabelling.
 */
#pragma once
// The how-to-play panel's light or dark colours, chosen anew wherever a
// colour is picked so that the panel follows the desktop's appearance.
#include <QColor>
#include <QWidget>

#include <cstdint>

#include "painting/Context.h"
#include "platform/Appearance.h"

namespace pq {

struct GuideInk {
    bool night = false;

    GuideInk(const QWidget& view, const Appearance& appearance)
        : night(appearance.dark(view.palette())) {}
    // Takes the mode directly, with no widget or Appearance.
    explicit GuideInk(bool night) : night(night) {}

    // The dark value comes first: pick(0x18292F, 0xFFFDF7) gives 0xFFFDF7 by day. Swapped
    // arguments would still compile.
    QColor pick(int64_t dark, int64_t day, double alpha = 1) const {
        return colour(night ? dark : day, alpha);
    }

    QColor background() const { return pick(0x18292F, 0xFFFDF7); }
    QColor title() const { return pick(0xF4F8F3, 0x193E3A); }
    QColor copy() const { return pick(0xC0D1D1, 0x526763); }
    QColor accent(double alpha = 1) const { return pick(0x7BE0C6, 0x11745E, alpha); }
    // The page's background colour, with an alpha so that the banner shows through the button at
    // rest.
    QColor closeFace(double alpha) const { return pick(0x18292F, 0xFFFDF7, alpha); }
    QColor closeCross() const { return pick(0xF4F8F3, 0x193E3A); }

    QColor skyTop() const { return pick(0x234064, 0x9EDDF0); }
    QColor skyBottom() const { return pick(0x48888C, 0xFFF6CC); }
    QColor sun() const { return colour(0xFFF6C0); }
    // One white serves both modes and only its alpha changes, so clouds are fainter at night.
    QColor cloud() const { return colour(0xFFFFFF, night ? 0.24 : 0.72); }
    QColor farHills() const { return pick(0x376573, 0x95D3B7); }
    QColor nearHills() const { return pick(0x26545C, 0x61B697); }
    QColor star() const { return colour(0xFFFFE2); }
    QColor smallTitle() const { return pick(0xB9E8DA, 0x2B6761); }
    QColor largeTitle() const { return pick(0xFFF9E1, 0x193E3A); }
    QColor divider() const { return pick(0x34474C, 0xE4E8DE); }
    QColor tile() const { return pick(0x2A4247, 0xEAF2EA); }
    QColor border() const { return colour(0xFFFFFF, night ? 0.22 : 0.58); }
};

}  // namespace pq
