// Ghana: short and massive, in kente worn over one shoulder, with a chief's gold.
#include "tools/art/Palettes.h"
#include "tools/art/fighters/cast/Character.h"

namespace art::fighters {
namespace {

using namespace palettes::tesona;

// Quarters of a 30 by 30 tile. Green fills the first and red the one diagonally across, while the
// other two have no fill, so the ground of the cloth shows between their bars. The layers paint in
// list order: the diamond, 2 to 13 across, must follow the green square that it lies on.
const Print KENTE{{30, 30},
                  {{box(0, 0, 15, 15), GREEN},
                   {box(15, 15, 30, 30), RED},
                   {polygon({{7.5, 2}, {13, 7.5}, {7.5, 13}, {2, 7.5}}) + box(20.5, 15, 24.5, 30), rgb(0xffd23c)},
                   {box(15, 3, 30, 5.6) + box(15, 9.4, 30, 12), INK.withAlpha(0.85)},
                   {box(0, 18, 15, 20.6) + box(0, 24.4, 15, 27), BLUE}}};
const Fabric CLOTH{.ground = rgb(0xf7ab18), .print = KENTE, .border = {{4, RED}, {2, INK}}, .folds = 4};
const Fabric GOLDWORK{.ground = GOLD, .print = bars(3.5, {rgb(0xffdc6a), rgb(0xd88c14)})};
const Fabric SASH{.ground = RED, .border = {{3, GOLD}}};
// The diamond runs from 1.6 to 10.4 across a tile 12 wide and from 1 to 9 down one 10 high, so it
// is never cut at a seam.
const Fabric VELVET{.ground = rgb(0x241a2a),
                    .print = {{12, 10}, {{polygon({{6, 1}, {10.4, 5}, {6, 9}, {1.6, 5}}), rgb(0xffd23c)}}}};

constexpr Looks LOOKS{
    .build = {.legs = 0.8,
              .trunk = 0.96,
              .arms = 0.98,
              .head = 1.08,
              .chest = 1.34,
              .waist = 1.48,
              .hips = 1.3,
              .armGirth = 1.42,
              .legGirth = 1.24},
    .flesh = {SKIN},
    .features = {.jaw = 1.2, .length = 0.96, .nose = 1.2, .lips = 1.05, .eyes = 0.92, .brows = 1.35, .scowl = 1.3},
    .accent = rgb(0xffc83a),
};

class Tesona final : public Character {
public:
    Tesona() : Character(LOOKS) {}

private:
    void dressBack(Canvas& canvas, const Skeleton& skeleton) const override {
        paintTails(canvas, skeleton, skeleton.trunk.at(170, 22), 58, 15, SASH);
    }

    void dressArm(Canvas& canvas, const Limb& arm) const override {
        paintBracer(canvas, arm, 0.62, GOLDWORK);
        paintArmlet(canvas, arm, {.ground = GOLD, .print = teeth({8, 9}, {RED, GREEN})});
    }

    void dressLeg(Canvas& canvas, const Limb& leg) const override {
        paintSandal(canvas, leg, GOLD);
        paintAnklet(canvas, leg, 0.76, GOLDWORK);
    }

    void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const override {
        const Trunk& trunk = skeleton.trunk;
        // Painted from the body outwards: a necklace or disc put before the cloth would be covered
        // wherever they overlap.
        paintCloth(canvas, wrap(trunk, {70, 34}, {30, 26}, 2.5), CLOTH);
        paintBeads(canvas, necklace(trunk, 80), 15, 3.6, {GOLD});
        paintDisc(canvas, trunk.at(2, 72, 3), 10.5, GOLD, RED);
    }

    void dressHips(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, skirt(skeleton, 0.8, 1), CLOTH);
        paintBelt(canvas, skeleton.trunk, SASH);
    }

    void dressHead(Canvas& canvas, const Face& face) const override {
        static const Shape BEARD = path("M-8 -4 L-4 -4 Q-3 8 3 11.4 Q9 12.6 12 11 L20 10.6 L24 9 Q26.4 20 23 29 Q19 36 "
                                        "11 34.5 Q-2 32 -8 20 Q-10.5 10 -8 -4 Z");
        // Hair and beard go on inside the face's own painting. The band and the gold crest wait
        // until it is done, so that they lie over the hair.
        face.paint(canvas, [&] {
            paintHair(canvas, scalp());
            paintHair(canvas, face.fitted(BEARD));
        });
        paintCloth(canvas, headband(-13.5, 10), VELVET);
        cel(canvas, path("M10 -15 L6.5 -26 L12 -24 L15 -34 L18.5 -24 L23.5 -26 L21 -15 Z"), GOLD, solid(2, 2.4));
        // Sits inside the crest, which spans 6.5 to 23.5 across and -34 to -15 down, and so has to
        // follow it.
        bead(canvas, {15.4, -20}, 2.4, RED);
    }
};

} // namespace

// The class is local to this file, so other files get the fighter only through here. The caller
// owns it.
std::unique_ptr<Character> makeTesona() {
    return std::make_unique<Tesona>();
}

} // namespace art::fighters
