// A gaunt tomb guardian in trailing bandages, with a green light where its eyes were.
#include "tools/art/fighters/cast/Character.h"

namespace art::fighters {
namespace {

constexpr Colour BANDAGE = rgb(0xd4d8cc);
constexpr Colour STAIN = rgb(0x8c9890);
constexpr Colour SEAM = rgb(0x343c40);
constexpr Colour GHOST_LIGHT = rgb(0x8cffb0);
constexpr Colour OLD_GOLD = rgb(0x9c8438);
// Seams at 0, 8 and 17 in a cell 27 high make windings of 8, 9 and 10, uneven as if wound by hand.
// The middle one is stained. The seams come second so that they cover the stain's upper edge.
const Print WINDINGS{{12, 27},
                     {{box(0, 9, 12, 17), STAIN},
                      {box(0, 0, 12, 1.5) + box(0, 8, 12, 9.5) + box(0, 17, 12, 18.5), SEAM.withAlpha(0.8)}}};
const Fabric WRAPPING{.ground = BANDAGE, .print = WINDINGS};
const Fabric RAG{.ground = rgb(0x4c6c6c), .folds = 4, .fringe = 11};

/// Slants a panel's cloth, as a bandage climbs round a limb.
Panel wound(Panel panel, double slant) {
    // Dividing by the height turns the slant from a distance into a share, so the panel must not
    // have zero height. The old bend is copied into the new one, which calls it; a reference to
    // the panel would outlive it.
    panel.bend = [level = panel.bend, rise = slant / panel.size.y](Vec2 share) {
        // The shift is zero at both ends and along the middle line, and greatest halfway down. A
        // slant of 12 moves one edge by 6 and the other by -6 there, so hems stay where the panel
        // put them. Keep the slant below about 0.6 of the height, or rows near the ends would
        // cross over.
        return level({share.x, share.y + rise * (share.x - 0.5) * std::sin(radians(180 * share.y))});
    };
    return panel;
}

constexpr Looks LOOKS{
    .build = {.legs = 1.02,
              .trunk = 1.04,
              .arms = 1.06,
              .head = 1,
              .chest = 0.94,
              .waist = 0.76,
              .hips = 0.86,
              .armGirth = 0.84,
              .legGirth = 0.8},
    .flesh = {rgb(0x76806a), 0.5},
    .features = {.jaw = 0.86, .length = 1.05},
    .accent = GHOST_LIGHT,
};

class Mummy final : public Character {
public:
    Mummy() : Character(LOOKS) {}

private:
    // Covers the arms, legs and trunk. The hands are still painted in the flesh given in LOOKS.
    Flesh bodyFlesh() const override { return {BANDAGE, 0}; }

    void dressBack(Canvas& canvas, const Skeleton& skeleton) const override {
        // The rags are rooted on limbs but painted before the whole body, so their upper ends are
        // hidden behind it. Their bearing is fixed at 110, down and a little back, however the
        // limb is turned. Dividing the root's height by 90 gives each rag its own third argument.
        for (const Vec2 root :
             {skeleton.farArm.lower({0.5, 0}), skeleton.nearArm.lower({0.2, 0}), skeleton.nearLeg.upper({0.8, 8})})
            paintCloth(canvas, strip(skeleton.trail(root, polar(56, 110), root.y / 90), {7, 8, 6}),
                       {.ground = BANDAGE, .fringe = 4});
    }

    void dressHair(Canvas& canvas, const Skeleton& skeleton) const override {
        paintTails(canvas, skeleton, skeleton.head({-18, -12}), 66, 8, {.ground = BANDAGE, .fringe = 4});
    }

    void dressArm(Canvas& canvas, const Limb& arm) const override {
        // The upper panel runs past the elbow to 1.12 and the lower starts at -0.05, so they
        // overlap and a bent arm shows no gap. Their slants are opposed so that the windings do
        // not run on in one line.
        paintCloth(canvas,
                   {wound(tube(arm.upper, -0.26, 1.12, {5, 15, 14, 13.6, 11, 6}), 12),
                    wound(tube(arm.lower, -0.05, 1.1, {9, 12, 10, 8, 8}), -10)},
                   WRAPPING);
    }

    void dressLeg(Canvas& canvas, const Limb& leg) const override {
        paintCloth(canvas,
                   {wound(tube(leg.upper, -0.2, 1.12, {9, 20, 21, 19, 14, 8}), -16),
                    wound(tube(leg.lower, -0.05, 1, {11, 15, 13.6, 9, 8}), 12)},
                   WRAPPING);
        // The wrapping ends at the ankle; these two seams carry it on over the foot, which already
        // has the colour of bandage.
        canvas.stroke(onFoot(leg, path("M9 -1 L2 12 M17 3.4 L12 11.4")), SEAM, 1.4);
    }

    void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, wound(wrap(skeleton.trunk, {118}, {-12}, 0.5), 50), WRAPPING);
        paintCloth(canvas, wrap(skeleton.trunk, {70, -24}, {59, -24}), {BANDAGE});
        paintBeads(canvas, necklace(skeleton.trunk, 78), 13, 2.4, {OLD_GOLD});
        paintDisc(canvas, skeleton.trunk.at(2, 72, 2), 8, OLD_GOLD, GHOST_LIGHT);
    }

    void dressHips(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, skirt(skeleton, 0.52, 1), RAG);
        paintBelt(canvas, skeleton.trunk, {.ground = OLD_GOLD, .print = bars(6, {OLD_GOLD, rgb(0x3c6058)})});
    }

    void dressHead(Canvas& canvas, const Face& face) const override {
        static const Shape TURNS = path("M-24 -14 Q0 -28 20 -26 M-24 -2 Q0 -20 24 -17 M-16 -28 Q-4 -12 26 -10 M-22 6 "
                                        "Q0 2 26 10 M-12 12 Q4 12 26 3 M-8 16 Q6 26 22 24");
        static const Shape SOCKETS = path("M-4 -8 Q6 -8 14 -3.6 L25 -9 L25 2 L14 2.4 Q4 5 -2 1 Z");
        // The face is drawn here from its outline alone, without face.paint(), so no ordinary eyes
        // or mouth appear. Inside it, sockets and mouth follow the seams to cover them, and the
        // teeth follow the mouth.
        cel(canvas, face.outline(), BANDAGE, solid(6), [&] {
            canvas.fill(path("M-24 -14 Q0 -28 20 -26 L24 -17 Q0 -20 -24 -2 Z"), STAIN);
            canvas.stroke(face.fitted(TURNS), SEAM, 1.4);
            canvas.fill(SOCKETS, INK);
            canvas.fill(face.fitted(path("M5 15 Q14 13 23 14 L21 20.4 Q12 22 7 19.4 Z")), INK);
            canvas.stroke(
                face.fitted(path("M9.6 15 L9.6 17 M13.4 14.6 L13.4 17 M17.2 14.6 L17.2 17 M20.6 14.6 L20.6 16.6")),
                IVORY, 2.2);
        });
        // With the light gone the sockets stay dark. Anything added below this line is also
        // missing from that expression.
        if (face.expression() == Expression::Out)
            return;
        // The circle and its halo share centre and radius, so change them together.
        canvas.fill(circle({6, -2}, 11), halo({6, -2}, 11, GHOST_LIGHT.withAlpha(0.6)));
        canvas.fill(path("M1 -4.6 L11 -1.6 Q5 3.4 1 -4.6 Z M17.4 -1.8 L22.4 -5 Q22 1.6 17.4 -1.8 Z"),
                    mix(GHOST_LIGHT, WHITE, 0.4));
    }
};

} // namespace

std::unique_ptr<Character> makeMummy() {
    return std::make_unique<Mummy>();
}

} // namespace art::fighters
