#pragma once
// The record through which every vector-painted creature is drawn: what to
// paint, the clocks that drive its motion, and its colours. Callers (scene,
// profile card, how-to-play pages, egg menu, gift icon) build a fresh record
// per drawing, in the creature frame: origin at the feet, y up, facing +x.
// Painting only reads the record; it keeps no clock, draws no random number
// and leaves the context's state as it found it.
#include <QPainterPath>

#include <cstdint>
#include <optional>

#include "painting/Context.h"
#include "painting/Mood.h"
#include "painting/Palette.h"
#include "simulation/Species.h"

namespace pq {

struct HeroPainter {
    Context& context;  // not owned
    Species species = Species::dragon;
    Pose pose = Pose::idle;
    double time = 0;   // seconds; drives every animation
    double phase = 0;  // gait phase, radians
    double wings = 0;  // wing size 0 to 1; 0 draws no wing
    Palette coat{};  // the seven coat colours: outline, body, shade, light, belly, accent, blush
    bool injured = false;
    Mood mood = Mood::neutral;
    int64_t age = 2;   // growth stage: 0 baby, 1 juvenile, 2 adult
    bool grieving = false;
    double grown = 1;  // size of horns and tail
    double hover = 0;  // wing lift and hovering while not flying
    int64_t white = 0xFFFEF8;
    int64_t gold = 0xFFD66A;
    int64_t ember = 0xDF763E;

    // Puts a species' seven coat colours into the record.
    void wear(const Palette& palette);

    // Clocks and predicates, pure functions of the fields.
    double flap() const;
    double breath() const;
    double beat() const;
    double peek() const;
    double bounce() const;
    bool dog() const;
    bool moving() const;
    bool lifted() const;

    // Fills the path (a vertical gradient down to bottom when given) and, at a
    // width above 0, strokes it in stroke or else outline.
    void shape(const QPainterPath& path, int64_t fill, double width,
               std::optional<int64_t> stroke = std::nullopt,
               std::optional<int64_t> bottom = std::nullopt) const;

    // The whole creature, then its parts (the brood scenes call these too).
    void paint() const;
    void tail() const;
    void wing(bool far, std::optional<double> angle = std::nullopt, double span = 1, double lift = 1) const;
    void leg(bool far) const;
    void arm(bool far, std::optional<double> angle = std::nullopt) const;
    void torso() const;

    // The head, drawn about its pivot (11, 42) in the frame it is given.
    void head() const;
    void fin() const;
    void deerEar() const;
    void floppyEar() const;
    void horn(double x, double y, double size, bool far) const;
    void rabbitEar(double x, double y, double tilt, bool far) const;
    void pointedEar(double x, double y, double tilt, bool far) const;
    void antler(double x, double y, bool far) const;

    // The face, at anchors the head computes.
    void eye(double x, double y, double s) const;
    bool specialEye(double x, double y, double s) const;
    // One cheek; named apart from the `blush` colour it paints with.
    void blushAt(double x, double y, double r) const;
    void bandage(double x, double y) const;
    void muzzle() const;

    // Growth stage 0, 1 or 2; any other age counts as adult.
    int stage() const;
    // The waking breath frequency of the stage.
    double breathRate() const;
    // The flying wing-beat frequency of the stage.
    double flapRate() const;

private:
    void line(const QPainterPath& path, int64_t colour, double width) const;
    void skullMarkings() const;
    void headPieces(double tilt) const;
    void face() const;
    double earTilt() const;
    void openEye(double side, double lid) const;
    void brow(double x, double y, double s) const;
    void mouth() const;

    // Egg, nest and props.
public:
    // The egg standing on the origin; hatch 0 (far from hatching) to 1.
    void paintEgg(double hatch) const;
    // The nest at build stage pieces (1 to 4) with wool tufts (0 to 12); the
    // caller sets round joins and caps, as for the other props.
    void nest(int64_t pieces, int64_t wool) const;
    // The first count tufts of the bedding: front row only, or back then front.
    void bedding(int64_t count, bool front) const;
    void brokenEgg() const;
    void clod() const;
    void twig(double x, double y, double angle, double scale) const;
    // A negative sx mirrors the tuft; back picks the back row's colouring.
    void woolTuft(double x, double y, double angle, double sx, double sy, bool back) const;
    // Brood scenes, on the dragon's record that BroodArt::dragon builds; e is
    // the act's elapsed time, at least 0.
    void shelter() const;
    void gather(double e) const;
    void transport(bool egg) const;
    void lay(double e) const;
    void fangs(double x, double y) const;
    void dive(double e) const;
    void mourn(double e) const;
    void embers(double e, bool trailing) const;
};

}  // namespace pq
