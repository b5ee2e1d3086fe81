// A lanky scout in a dark shuka, his face ringed with ostrich plumes and his shins chalked.
#include "tools/art/fighters/cast/Character.h"

namespace art::fighters {
namespace {

constexpr Colour PLUME = rgb(0x2a2430);
constexpr Colour CHALK = rgb(0xe8e0d4);
// The checks are partly transparent, 0.45 and 0.6, so the ground tints them both.
const Fabric SHUKA{
    .ground = rgb(0x5a4488), .print = checks(17, rgb(0x1c1430, 0.45), rgb(0xc87060, 0.6)), .folds = 4, .fringe = 3};
const Fabric BEADS{.ground = CHALK, .print = bars(4, {CHALK, rgb(0x9c3020)})};

constexpr Looks LOOKS{
    .build = {.legs = 1.08,
              .trunk = 1,
              .arms = 1.08,
              .head = 0.95,
              .chest = 0.88,
              .waist = 0.86,
              .hips = 0.86,
              .armGirth = 0.82,
              .legGirth = 0.8},
    .flesh = {rgb(0x72452c)},
    .features = {.jaw = 0.86, .length = 1.05, .nose = 0.95, .eyes = 0.88, .brows = 0.9, .scowl = 1.4},
    .accent = CHALK,
};

class MasaiWarrior final : public Character {
public:
    MasaiWarrior() : Character(LOOKS) {}

private:
    void dressHair(Canvas& canvas, const Skeleton& skeleton) const override {
        const Placement& head = skeleton.head;
        // Gives eleven plumes, from 130 to 340 degrees; the next step, 361, is past the limit. The
        // gap in the ring is left at the face and throat.
        for (double angle = 130; angle < 350; angle += 21) {
            // With y pointing down, the sine is negative for plumes that point up, so those come
            // out longest: about 46 at 277 degrees against about 18 at 130. The length is taken
            // from the angle before the head's tilt is added, so nodding does not change it.
            const Vec2 stalk = polar(30 - 16 * std::sin(radians(angle)), head.angle + angle);
            // The roots lie on a circle of 17 about a point in the head. Here the angle goes in
            // without the tilt, because head() applies it.
            paintFeather(canvas, skeleton.trail(head(Vec2{0, -4} + polar(17, angle)), stalk, angle / 200, 0.95), 13,
                         PLUME, CHALK);
        }
    }

    void dressArm(Canvas& canvas, const Limb& arm) const override {
        paintBracer(canvas, arm, 0.78, BEADS);
        paintArmlet(canvas, arm, BEADS);
    }

    void dressLeg(Canvas& canvas, const Limb& leg) const override {
        const Shape waves = path("M0.2 -8 L0.28 1 L0.2 11 M0.36 -8 L0.44 1 L0.36 12 M0.52 -7 L0.6 1 L0.52 10");
        canvas.stroke(waves.mapped(leg.lower), CHALK.withAlpha(0.85), 3);
        paintAnklet(canvas, leg, 0.84, BEADS);
    }

    void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, wrap(skeleton.trunk, {72, -28}, {28, -16}, 2), SHUKA);
        // Painted after the shuka, so the beads lie over its edge.
        paintBeads(canvas, necklace(skeleton.trunk, 84), 14, 2.6, {CHALK, CHALK, RED});
    }

    void dressHips(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, skirt(skeleton, 0.58, 2), SHUKA);
        paintBelt(canvas, skeleton.trunk, {LEATHER});
    }

    void dressHead(Canvas& canvas, const Face& face) const override {
        face.paint(canvas, [&] {
            paintHair(canvas, scalp(), PLUME);
            // The box runs past the front of the face, so it is clipped to the outline. At 0.85 a
            // little of what lies beneath shows through the ochre.
            canvas.clipped(face.outline(), [&] { canvas.fill(box(-5, -10, 26, 4.4), rgb(0xb8401c, 0.85)); });
        });
        // The string runs from the brow back over the temple and down beside the jaw, outside the
        // clip above.
        paintBeads(canvas, path("M21 -19 Q8 -27 -3 -17 Q-8 -6 -4 18"), 14, 2.2, {CHALK});
    }
};

} // namespace

std::unique_ptr<Character> makeMasaiWarrior() {
    return std::make_unique<MasaiWarrior>();
}

} // namespace art::fighters
