// South Africa: young and quick, in Ndebele beadwork, with two feathers of his fire bird in his hair.
#include "tools/art/Palettes.h"
#include "tools/art/fighters/cast/Character.h"

namespace art::fighters {
namespace {

using namespace palettes::tuvo;

// Three diamonds, each smaller than the last and painted over it, so the order has to run from
// large to small. The jet one touches the middle of all four tile edges and meets its neighbours
// point to point. The pink one starts 4 in from the sides and 3 from the top, which leaves a jet
// rim. The corners stay open to the ground.
const Print GABLES{{30, 22},
                   {{path("M15 0 L30 11 L15 22 L0 11 Z"), JET},
                    {path("M15 3 L26 11 L15 19 L4 11 Z"), PINK},
                    {path("M15 7 L20.5 11 L15 15 L9.5 11 Z"), YELLOW}}};
const Fabric BEADWORK{
    .ground = WHITE, .print = GABLES, .border = {{5, YELLOW}, {2.5, JET}, {4, TURQUOISE}, {2, JET}}, .fringe = 3};
const Fabric SHORTS{.ground = TURQUOISE, .border = {{3, JET}, {4, YELLOW}, {3, JET}, {3, WHITE}}, .folds = 2};
const Fabric STRAP{.ground = WHITE, .print = teeth({10, 12}, {PINK, JET, TURQUOISE, JET})};

/// Thick beaded hoops, one above the other.
void paintHoops(Canvas& canvas, const Bone& bone, double from, double radius) {
    constexpr double THICKNESS = 7.4;
    // Bone positions are shares of its length, so the thickness is turned into a share too, and a
    // hoop is equally thick on an arm and a leg. On a bone 74 long the step is 0.1, and hoops from
    // 0.5 end at 0.6, 0.7 and 0.8. The bone's ends must not coincide.
    const double step = THICKNESS / length(bone.to - bone.from);
    for (const Colour colour : {YELLOW, PINK, TURQUOISE}) {
        // The middle radius is 1.5 more than the two at the edges, which makes each hoop bulge.
        paintCloth(canvas, tube(bone, from, from + step, {radius - 1.5, radius, radius - 1.5}), {colour});
        // Each hoop starts where the last one ended and is 0.8 slimmer: from 12 the radii go 12,
        // 11.2, 10.4.
        from += step;
        radius -= 0.8;
    }
}

constexpr Looks LOOKS{
    .build = {.legs = 1.04,
              .trunk = 0.98,
              .arms = 1.04,
              .head = 1.04,
              .chest = 1.02,
              .waist = 0.92,
              .hips = 0.94,
              .armGirth = 1.02,
              .legGirth = 0.98},
    .flesh = {SKIN},
    .features = {.jaw = 0.96, .length = 0.95, .nose = 1, .eyes = 1.1, .brows = 1, .scowl = 0.9, .smile = 2.4},
    .accent = rgb(0xff8a24),
};

class Tuvo final : public Character {
public:
    Tuvo() : Character(LOOKS) {}

private:
    void dressHair(Canvas& canvas, const Skeleton& skeleton) const override {
        const Placement& head = skeleton.head;
        // Both angles are added to the head's, so the feathers turn with it. With 270 as straight
        // up, they lean 38 and 70 degrees from upright on a level head.
        paintFeather(canvas, skeleton.trail(head({-19, -14}), polar(58, head.angle + 232), 0, 0.8), 13, YELLOW, FLAME);
        paintFeather(canvas, skeleton.trail(head({-19, -11}), polar(52, head.angle + 200), 0.2, 0.8), 12, FLAME, RED);
    }

    void dressArm(Canvas& canvas, const Limb& arm) const override {
        paintHoops(canvas, arm.lower, 0.5, 12);
        paintArmlet(canvas, arm, STRAP);
    }

    void dressLeg(Canvas& canvas, const Limb& leg) const override {
        paintHoops(canvas, leg.lower, 0.62, 13.4);
        // Starts before the upper bone does, at -0.22, so that the leg of the shorts runs on into
        // the seat, which dressTrunk paints in the same fabric.
        paintCloth(canvas, tube(leg.upper, -0.22, 0.78, {11, 21, 23, 23, 21, 19}), SHORTS);
    }

    void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const override {
        const Trunk& trunk = skeleton.trunk;
        paintSeat(canvas, trunk, SHORTS);
        paintCloth(canvas, wrap(trunk, {68, -32}, {56, -32}), STRAP);
        paintCloth(canvas, wrap(trunk, {68, 32}, {56, 32}), STRAP);
        // The straps mirror each other, and the disc covers the middle between them: its 62 is
        // halfway between their 68 and 56.
        paintDisc(canvas, trunk.at(0, 62, 2), 8, YELLOW, PINK);
        paintCloth(canvas, wrap(trunk, {109}, {97, 0, 3}, 3.5),
                   {.ground = YELLOW, .print = bands(4.5, {TURQUOISE, YELLOW, PINK})});
    }

    void dressHips(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, apron(skeleton, 68, {28, 32, 34}), BEADWORK);
        paintBelt(canvas, skeleton.trunk, {.ground = JET, .print = teeth({12, 14}, {YELLOW, PINK, WHITE})});
    }

    void dressHead(Canvas& canvas, const Face& face) const override {
        static const Shape HIGH_TOP = path("M-22 -14 L-25 -37 Q-21 -42 -16 -41 Q-11 -46 -5 -44 Q1 -48 7 -45.5 Q13 -49 "
                                           "18 -46 Q24 -47 25 -42 L21.6 -18 Z");
        face.paint(canvas, [&] {
            // Only 0.7 opaque, so the skin shows through where the hair is cropped. The high top
            // then goes over it.
            canvas.fill(scalp(), BLACK_HAIR.withAlpha(0.7));
            paintHair(canvas, HIGH_TOP);
        });
        paintCloth(canvas, headband(-14, 9), {.ground = WHITE, .print = teeth({9, 9}, {PINK, TURQUOISE, YELLOW})});
        bead(canvas, {-9.6, 9.4}, 2.6, YELLOW);
    }
};

} // namespace

std::unique_ptr<Character> makeTuvo() {
    return std::make_unique<Tuvo>();
}

} // namespace art::fighters
