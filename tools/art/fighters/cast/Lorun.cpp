// Kenya: tall and lean, in a red shuka and beads, with long braids dressed in ochre.
#include "tools/art/Palettes.h"
#include "tools/art/fighters/cast/Character.h"

namespace art::fighters {
namespace {

using namespace palettes::lorun;

// Both check colours are half transparent, so the red ground shows through them.
const Fabric SHUKA{.ground = rgb(0xe0241e), .print = checks(19, rgb(0x2a1450, 0.5), rgb(0xffb090, 0.5)), .folds = 4};
// Two of the three bars repeat the ground, so one dark bar in three is seen. Repeating a colour is
// how the spacing of stripes is set.
const Fabric CAPE{
    .ground = rgb(0xb8181c), .print = bars(5, {rgb(0xb8181c), rgb(0xb8181c), rgb(0x5a1438)}), .folds = 3, .fringe = 5};
const Fabric BEADED_RINGS{.ground = IVORY, .print = bands(3.6, {IVORY, SKY, IVORY, ORANGE, RED})};
const Fabric BEADED_TEETH{.ground = IVORY, .print = teeth({8, 14}, {SKY, ORANGE, GREEN, RED})};

constexpr Looks LOOKS{
    .build = {.legs = 1.17,
              .trunk = 1.08,
              .arms = 1.16,
              .head = 1,
              .chest = 0.95,
              .waist = 0.9,
              .hips = 0.9,
              .armGirth = 0.9,
              .legGirth = 0.88},
    .flesh = {SKIN},
    .features = {.jaw = 0.88, .length = 1.08, .nose = 0.92, .eyes = 0.92, .brows = 0.85, .scowl = 0.8},
    .accent = rgb(0xff5a3c),
};

class Lorun final : public Character {
public:
    Lorun() : Character(LOOKS) {}

private:
    void dressBack(Canvas& canvas, const Skeleton& skeleton) const override {
        constexpr double HEAVY = 0.5;
        const Trunk& trunk = skeleton.trunk;
        // Just the trail is worked out on the weighed down skeleton. The fastening point, the
        // bearing and the widths come from the true trunk, so the cape hangs heavily but stays on
        // the shoulders. It widens from 22 at the top to 58 at the hem.
        paintCloth(
            canvas,
            strip(weighedDown(skeleton, HEAVY).trail(trunk.joint(94, 8), polar(140, capeBearing(trunk, 128)), 0.5),
                  capeWidths(trunk, {22, 46, 54, 58})),
            CAPE);
    }

    void dressHair(Canvas& canvas, const Skeleton& skeleton) const override {
        // Each braid starts lower, is shorter and hangs nearer to straight down than the one
        // before, and is painted over it. Place 0 is 84 long at 152 degrees from the head's angle,
        // rooted at -19; place 3 is 69 long at 113 degrees, rooted at -1.
        for (const double place : {0.0, 1.0, 2.0, 3.0}) {
            const Vec2 stalk = polar(84 - 5 * place, skeleton.head.angle + 152 - 13 * place);
            // The last argument grows from 0 to 0.21, so the braids do not all trail alike.
            paintLock(canvas, skeleton.trail(skeleton.head({-16, -19 + 6 * place}), stalk, 0.07 * place), 7, OCHRE);
        }
    }

    void dressArm(Canvas& canvas, const Limb& arm) const override {
        paintBracer(canvas, arm, 0.58, BEADED_RINGS);
        paintArmlet(canvas, arm, BEADED_TEETH);
    }

    void dressLeg(Canvas& canvas, const Limb& leg) const override {
        paintSandal(canvas, leg, LEATHER);
        paintAnklet(canvas, leg, 0.74, BEADED_RINGS);
        // A narrow band just below the knee, covering 0.09 of the lower leg's length.
        paintCloth(canvas, tube(leg.lower, 0.08, 0.17, {12, 13}), BEADED_TEETH);
    }

    void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const override {
        const Trunk& trunk = skeleton.trunk;
        paintCloth(canvas, wrap(trunk, {78, 24}, {14}, 2), SHUKA);
        // The collar goes on after the shuka so that its beads lie over the cloth.
        paintCloth(canvas, wrap(trunk, {109}, {91, 0, 11}, 3.5),
                   {.ground = IVORY, .print = bands(4.4, {IVORY, SKY, ORANGE, IVORY, RED, IVORY})});
    }

    void dressHips(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, skirt(skeleton, 0.66, 3), SHUKA);
        paintBelt(canvas, skeleton.trunk, BEADED_TEETH);
    }

    void dressHead(Canvas& canvas, const Face& face) const override {
        // Parsed on the first call and kept, since the rows are the same in every frame. They are
        // in the head's measures, which the canvas already has when this method runs.
        static const Shape ROWS = path("M16 -25 Q-4 -31 -21 -14 M8 -21 Q-8 -24 -22 -6 M-3 -15 Q-12 -14 -20 2");
        face.paint(canvas, [&] {
            paintHair(canvas, scalp(), OCHRE, [&] { canvas.stroke(ROWS, INK.withAlpha(0.5), 1.2); });
            // The two cheek marks are added into one shape and filled together. They pass through
            // fitted() so that they follow this face's proportions.
            canvas.fill(face.fitted(brushStroke({{-2, 4}, {3, 6}, {8, 5.6}}, 2) +
                                    brushStroke({{-1, 8}, {3, 9.6}, {7, 9.4}}, 1.8)),
                        rgb(0xe8542a));
        });
        paintCloth(canvas, headband(-15, 6.5), {.ground = IVORY, .print = bars(4, {IVORY, SKY, IVORY, RED})});
        // A blade with its widest point at -17, reaching 16 above that and 6 below. It has to
        // follow the headband, which it overlaps.
        cel(canvas, polygon({{15, -33}, {21, -17}, {15, -11}, {9, -17}}), rgb(0xdfe6ee), solid(2, 2.2));
        paintBeads(canvas, polyline({{-10, 10}, {-10.5, 21}}), 3, 2.5, {IVORY, SKY, ORANGE});
    }
};

} // namespace

std::unique_ptr<Character> makeLorun() {
    return std::make_unique<Lorun>();
}

} // namespace art::fighters
