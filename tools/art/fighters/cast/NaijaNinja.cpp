// A masked night fighter in green, white and green. The white jacket keeps him in sight in the dark of Lagos, even when
// his wounds have tinted him red.
#include "tools/art/fighters/cast/Character.h"

namespace art::fighters {
namespace {

constexpr Colour SUIT = rgb(0x4c9c4c);
constexpr Colour JACKET = rgb(0xdce4d4);
constexpr Colour EMERALD = rgb(0x0c6c40);
const Fabric CLOTH{.ground = SUIT, .folds = 3};
// The outer colours match the ground, which leaves the white as a stripe between green.
const Fabric TRICOLOUR{.ground = EMERALD, .print = bands(4.7, {EMERALD, WHITE, EMERALD})};
const Fabric BINDINGS{.ground = EMERALD, .print = bands(2.8, {EMERALD, EMERALD, SUIT})};

constexpr Looks LOOKS{
    .build = {.legs = 1,
              .trunk = 0.96,
              .arms = 1,
              .head = 0.96,
              .chest = 0.96,
              .waist = 0.9,
              .hips = 0.92,
              .armGirth = 0.92,
              .legGirth = 0.9},
    .flesh = {rgb(0x84502e)},
    .features = {.jaw = 0.92, .eyes = 1, .brows = 1.1, .scowl = 1.7},
    .accent = rgb(0x7cf0a8),
};

class NaijaNinja final : public Character {
public:
    NaijaNinja() : Character(LOOKS) {}

private:
    // The jacket is the body itself painted in the jacket's colour, which is why dressArm() adds
    // no sleeve. Hands and face keep the flesh from LOOKS.
    Flesh bodyFlesh() const override { return {JACKET, 0.5}; }

    void dressBack(Canvas& canvas, const Skeleton& skeleton) const override {
        // It stands out beyond the shoulder by this share of its length between the straps.
        constexpr double REACH = 1.62;
        constexpr double RADIUS = 4;
        // Its ink and its rim light stand a little off it.
        constexpr double CLEAR = RADIUS + 2;
        const Trunk& trunk = skeleton.trunk;
        const Vec2 lowerStrap = trunk.at(LAST_BEARING, 20, -14);
        const Vec2 between = trunk.at(LAST_BEARING, 84, 4) - lowerStrap;
        // A fighter who lies on his back presses it flat along the ground instead of through it.
        const Vec2 base{lowerStrap.x, std::min(lowerStrap.y, -CLEAR)};
        Vec2 direction = unit(between);
        // The steepest fall, as the y of a unit vector, that leaves the far end 6 above the
        // ground. With the base at -20 and the straps 60 apart it is 14 / 97.2, about 0.144. The
        // clamped base keeps it from being negative. The straps must not coincide, or this divides
        // by zero.
        const double deepest = (-CLEAR - base.y) / (REACH * length(between));
        if (direction.y > deepest)
            direction = {std::copysign(std::sqrt(1 - deepest * deepest), direction.x), deepest};
        // The bone spans just the distance between the straps; the tube below runs on to 1.62 of
        // it.
        const Bone staff{base, base + direction * length(between)};
        paintCloth(canvas, tube(staff, 0, REACH, {RADIUS, RADIUS}),
                   {.ground = LEATHER, .border = {{4, GOLD}, {18, JACKET}, {4, GOLD}}});
    }

    void dressHair(Canvas& canvas, const Skeleton& skeleton) const override {
        paintTails(canvas, skeleton, skeleton.head({-21, -11}), 68, 10,
                   {.ground = JACKET, .border = {{7, EMERALD}, {7, WHITE}, {7, EMERALD}}});
    }

    void dressArm(Canvas& canvas, const Limb& arm) const override { paintBracer(canvas, arm, 0.36, BINDINGS); }

    void dressLeg(Canvas& canvas, const Limb& leg) const override {
        paintAnklet(canvas, leg, 0.42, BINDINGS);
        // Comes after the binding, so that the trouser leg hangs over its upper edge.
        paintTrouserLeg(canvas, leg, 0.48, 2, CLOTH);
    }

    void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const override {
        // Seat, strap and scarf go from the innermost layer outwards, and the scarf hides the top
        // of the strap.
        paintSeat(canvas, skeleton.trunk, CLOTH);
        paintCloth(canvas, wrap(skeleton.trunk, {66, -34}, {57, -34}), {LEATHER});
        paintCloth(canvas, wrap(skeleton.trunk, {112}, {96, 0, 8}, 4), {.ground = EMERALD, .folds = 5});
    }

    void dressHips(Canvas& canvas, const Skeleton& skeleton) const override {
        // The first border stripe has the ground's colour, so the white one stands 6 in from the
        // edge. The belt follows to cover the apron's top.
        paintCloth(canvas, apron(skeleton, 52, {10, 13, 14}),
                   {.ground = EMERALD, .border = {{6, EMERALD}, {6, WHITE}}});
        paintBelt(canvas, skeleton.trunk, TRICOLOUR);
    }

    void dressHead(Canvas& canvas, const Face& face) const override {
        // One outline with a notch cut in from the front, through which the eyes are seen. The
        // face must therefore be painted before the hood.
        static const Shape HOOD =
            path("M-24 -5 C-25 -22 -13 -32 2 -32 C15 -32 23 -24 24 -12 L-3 -11 Q-7 -3 -2 4 Q9 5.6 17 1.6 L25.6 6 C25 "
                 "15 23 19 22 23 Q21 30 13.5 30 C5 30 -6 24 -12 14 C-19 11 -23 4 -24 -5 Z");
        face.paint(canvas);
        cel(canvas, face.fitted(HOOD), SUIT, solid(5), [&] {
            canvas.fill(face.fitted(brushStroke({{-4, 10}, {8, 14}, {22, 11}}, 2.4) +
                                    brushStroke({{-2, 17}, {9, 21}, {20, 19}}, 2)),
                        INK.withAlpha(0.5));
        });
        // Goes over the hood, with one white bar in five.
        paintCloth(canvas, headband(-12, 9),
                   {.ground = EMERALD, .print = bars(13, {EMERALD, WHITE, EMERALD, EMERALD, EMERALD})});
    }
};

} // namespace

std::unique_ptr<Character> makeNaijaNinja() {
    return std::make_unique<NaijaNinja>();
}

} // namespace art::fighters
