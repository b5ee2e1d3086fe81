// Nigeria: an acrobat in indigo adire, her hair dressed high and hung with coral.
#include "tools/art/Palettes.h"
#include "tools/art/fighters/cast/Character.h"

namespace art::fighters {
namespace {

using namespace palettes::wembara;

// Rings and diamonds take turns in the four quarters of the tile, each centred in its quarter of
// 18. A ring is the disc of 7.4 less a hole of 5, so 2.4 thick, and stops 1.6 short of the tile's
// edge, which keeps it whole at the seams.
const Print ADIRE{{36, 36},
                  {{circle({9, 9}, 7.4).withHole(circle({9, 9}, 5)) + circle({9, 9}, 2.4) +
                        circle({27, 27}, 7.4).withHole(circle({27, 27}, 5)) + circle({27, 27}, 2.4),
                    RESIST},
                   {path("M27 4 L31 9 L27 14 L23 9 Z M9 22 L13 27 L9 32 L5 27 Z"), rgb(0x6f95e8)}}};
const Fabric CLOTH{.ground = INDIGO, .print = ADIRE, .border = {{4, RESIST}}, .folds = 2};
const Fabric SASH{.ground = rgb(0xfff4e4), .border = {{3, CORAL}}};
// A bead of radius 2.6 in a tile of 5.4 leaves a gap of 0.2 to the next one, where the dark ground
// shows as a line. The highlight follows the bead, or it would be hidden.
const Fabric CORAL_ROWS{
    .ground = rgb(0x8c1c14),
    .print = {{5.4, 5.4}, {{circle({2.7, 2.7}, 2.6), CORAL}, {circle({2.2, 1.9}, 0.9), rgb(0xffc0a0)}}}};

constexpr Looks LOOKS{
    .build = {.legs = 1.05,
              .trunk = 0.9,
              .arms = 0.97,
              .head = 0.98,
              .chest = 0.82,
              .waist = 0.76,
              .hips = 1.02,
              .armGirth = 0.8,
              .legGirth = 0.9},
    .flesh = {SKIN, 0.45},
    .features = {.jaw = 0.8,
                 .length = 0.92,
                 .nose = 0.82,
                 .lips = 1.12,
                 .eyes = 1.2,
                 .brows = 0.62,
                 .scowl = 0.7,
                 .smile = 1.6,
                 .liner = 3,
                 .lipTint = rgb(0xc02a30, 0.75)},
    .accent = rgb(0x6fb4ff),
};

class Wembara final : public Character {
public:
    Wembara() : Character(LOOKS) {}

private:
    void dressBack(Canvas& canvas, const Skeleton& skeleton) const override {
        paintTails(canvas, skeleton, skeleton.trunk.at(160, 23), 78, 15, SASH);
    }

    void dressHair(Canvas& canvas, const Skeleton& skeleton) const override {
        const Placement& head = skeleton.head;
        // A stiffness of 0.1, against 0.8 for Tuvo's feathers, since this is hair and not a quill.
        // The direction is taken from the head's angle, so the braid turns with it.
        const Points braid = skeleton.trail(head({-20, -38}), polar(80, head.angle + 178), 0.1, 0.1);
        paintLock(canvas, braid, 10, BLACK_HAIR);
        // Threads the beads along the last three points of the braid, which must therefore have at
        // least three.
        paintBeads(canvas, curve({braid.end() - 3, braid.end()}), 3, 4.4, {CORAL});
    }

    void dressArm(Canvas& canvas, const Limb& arm) const override {
        paintBracer(canvas, arm, 0.6, CORAL_ROWS);
        paintArmlet(canvas, arm, {GOLD});
    }

    void dressLeg(Canvas& canvas, const Limb& leg) const override {
        paintAnklet(canvas, leg, 0.8, CORAL_ROWS);
        paintTrouserLeg(canvas, leg, 0.62, 4, CLOTH);
    }

    void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const override {
        const Trunk& trunk = skeleton.trunk;
        paintSeat(canvas, trunk, CLOTH);
        Panel bodice = wrap(trunk, {83}, {46}, 2);
        // The old bend is copied into the new one before it is replaced. Were the lambda to refer
        // to bodice.bend instead, it would call itself without end.
        bodice.bend = [flat = bodice.bend, forwards = polar(7, trunk.leanAt(66))](Vec2 share) {
            // The sine is 0 at both ends of share.y and 1 halfway. The second factor is 1 up to
            // 0.3 of share.x and 0 from 0.52 on. So a point at (0.2, 0.5) moves forwards by the
            // full 7, one at (0.2, 1/6) by 3.5, and one at 0.6 across stays where it was.
            const double bust = std::sin(radians(180 * share.y)) * (1 - smoothStep(0.3, 0.52, share.x));
            return flat(share) + forwards * bust;
        };
        paintCloth(canvas, bodice, CLOTH);
        paintCloth(canvas, wrap(trunk, {108}, {92, 0, 9}, 2.5), CORAL_ROWS);
    }

    void dressHips(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, wrap(skeleton.trunk, {28}, {11, 3}, 3.5), SASH);
        // Begins at 13, above the sash's lower edge at 11, and comes second so that it covers that
        // edge.
        paintCloth(canvas, wrap(skeleton.trunk, {13, 4}, {7, 4}, 5), CORAL_ROWS);
    }

    void dressHead(Canvas& canvas, const Face& face) const override {
        static const Shape CREST = path("M-21 -14 C-31 -30 -27 -50 -11 -51 C3 -52 13 -40 15 -27 Z");
        static const Shape HAIR = path("M-23 -4 C-25 -22 -13 -32 2 -32 C14 -32 21 -26 22.4 -16 Q17 -21 12 -21 Q0 -18 "
                                       "-5 -5 L-11 10 C-18 9 -22 4 -23 -4 Z");
        // The crest and its beads come before the face, so the face and the front hair overlap
        // their lower parts.
        paintHair(canvas, CREST);
        paintBeads(canvas, path("M-25 -31 Q-12 -45 6 -42"), 7, 2.7, {CORAL});
        paintBeads(canvas, path("M-24 -42 Q-16 -52 -4 -50"), 5, 2.5, {GOLD, CORAL});
        face.paint(canvas, [&] { paintHair(canvas, HAIR); });
        paintBeads(canvas, path("M-22 -13 Q-6 -31 20 -23"), 9, 3, {CORAL});
        // The same ring twice, wide in ink and then narrow in gold, which leaves an outline of 0.9
        // on either side of the gold.
        canvas.stroke(circle({-10, 14}, 5), INK, 3.8);
        canvas.stroke(circle({-10, 14}, 5), GOLD, 2);
    }
};

} // namespace

std::unique_ptr<Character> makeWembara() {
    return std::make_unique<Wembara>();
}

} // namespace art::fighters
