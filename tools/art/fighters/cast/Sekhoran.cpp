// Egypt: a king in the striped headcloth, white linen, gold and lapis.
#include "tools/art/Palettes.h"
#include "tools/art/fighters/cast/Character.h"

namespace art::fighters {
namespace {

using namespace palettes::sekhoran;

// The second bar is barely darker than the linen, so the pattern reads as pleats.
const Fabric KILT{
    .ground = LINEN, .print = bars(3.5, {LINEN, rgb(0xe2d6c4)}), .border = {{4, BRIGHT_GOLD}, {2, LAPIS}}};
const Fabric INLAY{.ground = BRIGHT_GOLD, .print = bands(4.2, {BRIGHT_GOLD, LAPIS, BRIGHT_GOLD, FAIENCE})};
// Gold fills four of the seven bands, two of them at the end of the list, which sets the coloured
// rows apart.
const Fabric COLLAR{.ground = BRIGHT_GOLD,
                    .print = bands(4.6, {BRIGHT_GOLD, LAPIS, BRIGHT_GOLD, FAIENCE, RED, BRIGHT_GOLD, BRIGHT_GOLD}),
                    .fringe = 2.5};

/// A piece of the headcloth, whose stripes fan out from the brow.
void paintStriped(Canvas& canvas, const Shape& piece) {
    cel(canvas, piece, BRIGHT_GOLD, solid(5), [&] {
        // Draws ten stripes, from -33 to 48, each the same curve moved down by 9. At 4.4 wide they
        // leave about as much gold between them. Each one drops by 8 from front to back. The
        // positions belong to the head and not to the piece, so stripes on separate pieces line
        // up.
        for (double y = -33; y < 52; y += 9)
            canvas.stroke(curve({{-48, y + 7}, {-12, y}, {28, y - 1}}), LAPIS, 4.4);
    });
}

constexpr Looks LOOKS{
    .build = {.legs = 0.95,
              .trunk = 0.94,
              .arms = 0.95,
              .head = 0.97,
              .chest = 1.06,
              .waist = 0.92,
              .hips = 0.92,
              .armGirth = 1,
              .legGirth = 0.95},
    .flesh = {SKIN},
    .features =
        {.jaw = 0.95, .length = 1.02, .nose = 0.85, .lips = 0.85, .eyes = 1, .brows = 0.8, .scowl = 0.7, .liner = 5.5},
    .accent = rgb(0xffd870),
};

class Sekhoran final : public Character {
public:
    Sekhoran() : Character(LOOKS) {}

private:
    void dressBack(Canvas& canvas, const Skeleton& skeleton) const override {
        const Points train = skeleton.trail(skeleton.trunk.at(150, 22), polar(92, 122), 0.4);
        // The train widens from 18 to 40 and is painted before the body, which hides its upper
        // end.
        paintCloth(canvas, strip(train, {18, 32, 40}), {.ground = LAPIS, .border = {{5, BRIGHT_GOLD}}, .folds = 2});
    }

    void dressHair(Canvas& canvas, const Skeleton& skeleton) const override {
        // The part of the headcloth on the far side, which has to lie behind the body and face.
        // This method is given the figure's measures, so the canvas is placed on the head here, as
        // paintFace() does for dressHead().
        canvas.placed(skeleton.head,
                      [&] { paintStriped(canvas, path("M10 -31 Q25 -28 28 -12 L33 18 L25 24 L24 44 L12 44 Z")); });
    }

    void dressArm(Canvas& canvas, const Limb& arm) const override {
        paintBracer(canvas, arm, 0.5, INLAY);
        paintArmlet(canvas, arm, {.ground = BRIGHT_GOLD, .print = teeth({7, 9}, {LAPIS})});
    }

    void dressLeg(Canvas& canvas, const Limb& leg) const override {
        paintSandal(canvas, leg, BRIGHT_GOLD);
        paintAnklet(canvas, leg, 0.62, INLAY);
    }

    void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, wrap(skeleton.trunk, {104}, {85, 0, 17}, 2.5), COLLAR);
    }

    void dressHips(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, skirt(skeleton, 0.7, 2), KILT);
        // The apron hangs over the kilt, the belt covers the top of both, and the disc sits on the
        // belt, so these four calls must keep their order.
        paintCloth(canvas, apron(skeleton, 74, {13, 21, 29}),
                   {.ground = LAPIS, .print = bands(6, {LAPIS, BRIGHT_GOLD}), .border = {{5, RED}}});
        paintBelt(canvas, skeleton.trunk, {.ground = BRIGHT_GOLD, .print = teeth({10, 14}, {LAPIS})});
        paintDisc(canvas, skeleton.trunk.at(4, 22, 3), 8, BRIGHT_GOLD, FAIENCE);
    }

    void dressHead(Canvas& canvas, const Face& face) const override {
        static const Shape HEADCLOTH = path("M23.4 -15 C23 -29 11 -35 -2 -35 C-16 -35 -26 -28 -30 -15 L-42 19 L-24 25 "
                                            "L-19 46 L-3 46 L-7 14 Q-17 6 -14.5 -6 L-4 -7 L-2 -14 Z");
        static const Shape COBRA =
            path("M15 -16 Q11.4 -25 15 -31 Q16 -37 22 -36.4 L26 -33.6 L21.6 -32 Q25 -25 20.6 -16 Z");
        // The false beard comes before the face, so the chin covers its upper end. It is fitted to
        // the face because it hangs from it; the headcloth is drawn as it stands.
        cel(canvas, face.fitted(path("M11 25 L18 25 L20 40 Q15 42.4 11.4 40 Z")), LAPIS, solid(2, 2.4),
            [&] { canvas.stroke(face.fitted(path("M10 32 L21 32 M10 37 L21 37")), BRIGHT_GOLD, 1.8); });
        // A dark ground behind the face, so that no background shows between it and the headcloth.
        canvas.fill(circle({-10, 2}, 13), INK);
        face.paint(canvas);
        // Covers the edge of the face. The brow band then covers the cloth's front edge, and the
        // cobra's foot at -16 rests on the band.
        paintStriped(canvas, HEADCLOTH);
        cel(canvas, path("M-5.6 -6 L-5 -17 Q10 -21 23.6 -18.6 L24 -13 Q10 -15 -1 -12.4 L-2 -5 Z"), BRIGHT_GOLD,
            solid(1.6, 2.2));
        // The red hood mark is painted as a detail of the cobra, 2 by 4.4 about its middle.
        cel(canvas, COBRA, BRIGHT_GOLD, solid(2, 2.4), [&] { canvas.fill(oval({18, -25}, 2, 4.4), RED); });
    }
};

} // namespace

// The class is hidden in this file, so this is the way to get one; characterOf() keeps the result
// for the whole run.
std::unique_ptr<Character> makeSekhoran() {
    return std::make_unique<Sekhoran>();
}

} // namespace art::fighters
