// A stocky guard in a war smock sewn with amulets, and a cap with ram's horns and eagle feathers.
#include "tools/art/fighters/cast/Character.h"

namespace art::fighters {
namespace {

constexpr Colour BRASS = rgb(0xb8923c);
constexpr Colour EARTH = rgb(0xb08c54);
// The two cords run the full 34 of the cell's height, so they join from one repeat to the next.
// Each amulet is a dark square with a smaller one laid over it, 1.6 further in on each side (4 to
// 5.6, 17 to 15.4), which leaves a dark rim. The order of the list matters.
const Print AMULETS{{36, 34},
                    {{box(2, 0, 5, 34) + box(20, 0, 23, 34), rgb(0x84643a)},
                     {box(4, 2, 17, 15) + box(22, 19, 35, 32), rgb(0x2c1a14)},
                     {box(5.6, 3.6, 15.4, 13.4), rgb(0x9c3020)},
                     {box(23.6, 20.6, 33.4, 30.4), LEATHER}}};
const Fabric SMOCK{.ground = EARTH, .print = AMULETS, .folds = 3, .fringe = 3};

constexpr Looks LOOKS{
    .build = {.legs = 0.88,
              .trunk = 0.96,
              .arms = 0.94,
              .head = 0.98,
              .chest = 1.06,
              .waist = 1.18,
              .hips = 1.08,
              .armGirth = 1.04,
              .legGirth = 1.02},
    .flesh = {rgb(0x7e4e30)},
    .features = {.jaw = 1.06, .length = 0.96, .nose = 1.08, .eyes = 0.9, .scowl = 1.5},
    .accent = IVORY,
};

class AshantiWarrior final : public Character {
public:
    AshantiWarrior() : Character(LOOKS) {}

private:
    void dressHair(Canvas& canvas, const Skeleton& skeleton) const override {
        const Placement& head = skeleton.head;
        // The five stand 22 degrees apart, from 184 to 272, but are painted from the outside in,
        // so the middle one at 228 lies on top.
        for (const double angle : {184.0, 272.0, 206.0, 250.0, 228.0}) {
            // The root is turned by the head's placement, but polar() is not, so the tilt is added
            // by hand. Without it the feathers would keep their bearing while the cap turned under
            // them.
            const Points spine = skeleton.trail(head({-6, -20}), polar(47, head.angle + angle), angle / 300, 0.95);
            paintFeather(canvas, spine, 13, rgb(0xdcd0b8), rgb(0x3c2a20));
        }
    }

    void dressArm(Canvas& canvas, const Limb& arm) const override {
        paintBracer(canvas, arm, 0.66, {.ground = LEATHER, .border = {{3, BRASS}}});
        // The sleeve starts above the shoulder, at -0.28 of the bone, so no gap opens when the arm
        // lifts, and widens from 7 to 18 at the hem.
        paintCloth(canvas, tube(arm.upper, -0.28, 0.55, {7, 16, 17, 18}),
                   {.ground = EARTH, .border = {{4, rgb(0x9c3020)}}, .folds = 2});
    }

    void dressLeg(Canvas& canvas, const Limb& leg) const override {
        paintSandal(canvas, leg, LEATHER);
        paintAnklet(canvas, leg, 0.68, {.ground = LEATHER, .print = bands(4, {LEATHER, EARTH})});
    }

    void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, wrap(skeleton.trunk, {101, 0, 8}, {12}, 2.5), SMOCK);
    }

    void dressHips(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, skirt(skeleton, 0.78, 7), SMOCK);
        // Comes after the skirt to cover its top edge. Each oval sits in the middle of its 11 by
        // 14 cell.
        paintBelt(canvas, skeleton.trunk,
                  {.ground = rgb(0x2c1a14), .print = {{11, 14}, {{oval({5.5, 7}, 2.6, 4), IVORY}}}});
    }

    void dressHead(Canvas& canvas, const Face& face) const override {
        face.paint(canvas, [&] {
            cel(canvas, scalp(), LEATHER, solid(4, 2.4));
            canvas.stroke(face.fitted(path("M1 4 L0.4 12 M5 4.6 L4.6 11")), IVORY.withAlpha(0.85), 1.8);
        });
        paintCloth(canvas, headband(-13, 8), {.ground = rgb(0x9c3020), .print = bars(5, {rgb(0x9c3020), BRASS})});
        // The horn rises over the brow, runs back and curls forwards under itself, tapering to 1
        // at the tip. It is painted last, over the headband.
        cel(canvas, ribbon({{8, -22}, {-3, -31}, {-17, -25}, {-19, -10}, {-9, -5}, {-4, -11}}, {10, 11, 9, 6, 1}),
            BRASS, solid(3, 2.6));
    }
};

} // namespace

std::unique_ptr<Character> makeAshantiWarrior() {
    return std::make_unique<AshantiWarrior>();
}

} // namespace art::fighters
