// Ethiopia: the last boss, in a white shamma with a woven border. His long locks throw lightning.
#include "tools/art/Palettes.h"
#include "tools/art/fighters/cast/Character.h"

namespace art::fighters {
namespace {

using namespace palettes::safari;

// The first stripe is plain cotton, which sets the coloured ones 2 in from the hem. Must stay
// above SHAMMA, which is initialised from it.
const std::vector<Stripe> TIBEB{{2, COTTON}, {4, RED}, {4, GOLD}, {4, rgb(0x149048)}};
const Fabric SHAMMA{.ground = COTTON, .border = TIBEB, .folds = 4};
const Fabric TROUSERS{.ground = rgb(0xe6e0e4), .border = {{5, GOLD}}, .folds = 2};
const Fabric GOLDWORK{.ground = GOLD, .print = teeth({7, 10}, {rgb(0xa8600c)})};

constexpr Looks LOOKS{
    .build = {.legs = 1.07,
              .trunk = 1.07,
              .arms = 1.1,
              .head = 1.04,
              .chest = 1.14,
              .waist = 1.05,
              .hips = 1,
              .armGirth = 1.12,
              .legGirth = 1},
    .flesh = {SKIN},
    .features = {.jaw = 0.98,
                 .length = 1.06,
                 .nose = 0.9,
                 .lips = 0.85,
                 .eyes = 0.95,
                 .brows = 1.15,
                 .scowl = 1.5,
                 .iris = rgb(0x22b8f0)},
    .accent = LIGHTNING,
};

class Safari final : public Character {
public:
    Safari() : Character(LOOKS) {}

private:
    void dressBack(Canvas& canvas, const Skeleton& skeleton) const override {
        // The shamma is heavy, and the charge that throws his locks forwards drives it back.
        constexpr double HEAVY = 0.5;
        Skeleton leeward = weighedDown(skeleton, HEAVY);
        // The true wind decides how far the cloth is turned, not the weighed down one: up to 1
        // nothing changes, at 2 the cloth's wind is halfway to -2.5, and from 3 on it is -2.5. The
        // change is made in a copy, so the locks still fly with the true wind.
        leeward.wind.x = mix(leeward.wind.x, -2.5, smoothStep(1, 3, skeleton.wind.x));
        const Trunk& trunk = skeleton.trunk;
        paintCloth(canvas,
                   strip(leeward.trail(trunk.joint(92, 4), polar(172, capeBearing(trunk, 124)), 0.5),
                         capeWidths(trunk, {30, 56, 66, 74})),
                   SHAMMA);
    }

    void dressHair(Canvas& canvas, const Skeleton& skeleton) const override {
        constexpr int COUNT = 9;
        const Placement& head = skeleton.head;
        for (int lock = 0; lock < COUNT; ++lock) {
            // Runs from 0 to 1 over the nine locks. The 1.0 keeps the division from being a whole
            // number one, and COUNT must stay above 1.
            const double share = lock / (COUNT - 1.0);
            // The roots go round the back of the head from 285 to 160 degrees while the locks fan
            // from 205 to 118. The middle lock, with a share of 0.5, is rooted at 222.5 and points
            // to 161.5.
            const Vec2 root = head(Vec2{-2, -7} + polar(21, mix(285, 160, share)));
            const Vec2 stalk = polar(lock % 2 == 0 ? 112 : 96, head.angle + mix(205, 118, share));
            const Points spine = skeleton.trail(root, stalk, 0.13 * lock, 0.12);
            // Locks 1 and 5 are grey. Both are odd, so they are also among the shorter ones with
            // gold beads.
            paintLock(canvas, spine, 9, lock % 4 == 1 ? GREY_LOCKS : LOCKS);
            bead(canvas, spine.back(), 3.2, lock % 2 == 0 ? LIGHTNING : GOLD);
        }
    }

    void dressArm(Canvas& canvas, const Limb& arm) const override {
        paintBracer(canvas, arm, 0.5, GOLDWORK);
        // The shamma covers one shoulder: the far arm gets a sleeve, the near one stays bare and
        // shows its armlet.
        if (arm.near)
            paintArmlet(canvas, arm, GOLDWORK);
        else
            paintCloth(canvas, tube(arm.upper, -0.3, 0.7, {7, 16, 17.5, 17, 18}), SHAMMA);
    }

    void dressLeg(Canvas& canvas, const Limb& leg) const override {
        paintSandal(canvas, leg, LEATHER);
        paintTrouserLeg(canvas, leg, 0.88, 0, TROUSERS);
    }

    void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const override {
        const Trunk& trunk = skeleton.trunk;
        paintCloth(canvas, wrap(trunk, {74, 26}, {14}, 2), {.ground = COTTON, .folds = 8});
        // The shamma crosses the chest over the finely folded cotton painted just before.
        paintCloth(canvas, wrap(trunk, {80, 26}, {52, 30}, 4), SHAMMA);
    }

    void dressHips(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, skirt(skeleton, 0.62, 5), SHAMMA);
        paintBelt(canvas, skeleton.trunk, {.ground = rgb(0x8c1424), .print = teeth({12, 14}, {GOLD})});
    }

    void dressHead(Canvas& canvas, const Face& face) const override {
        static const Shape BEARD =
            path("M-7 0 L-4.6 0 Q-3 16 6 21 L6 15 Q10 11 16 11.6 Q21 11 23 14 Q24 26 17 40 Q8 33 2 28 Q-9 20 -7 0 Z");
        face.paint(canvas, [&] {
            paintHair(canvas, scalp(), LOCKS);
            paintHair(canvas, face.fitted(BEARD), LOCKS, [&] {
                // The grey streak is fitted in the same way as the beard, so it stays in place on
                // it.
                canvas.fill(face.fitted(brushStroke({{14, 23}, {15.6, 30}, {17, 40}}, 4.4)), GREY_LOCKS);
            });
        });
        // These three lie across the head at fixed points in its measures, so unlike the locks in
        // dressHair() they do not sway. The headband follows, to look as if it held them.
        paintLock(canvas, {{17, -24}, {7, -34}, {-10, -34}, {-25, -22}}, 8, LOCKS);
        paintLock(canvas, {{9, -22}, {-3, -28}, {-17, -23}, {-26, -8}}, 8, GREY_LOCKS);
        paintLock(canvas, {{0, -19}, {-12, -17}, {-19, -2}, {-19, 24}}, 8, LOCKS);
        paintCloth(canvas, headband(-14, 5), {GOLD});
        // The stone is centred on x 15 and painted last, over the band.
        cel(canvas, polygon({{15, -25}, {19.4, -17}, {15, -10}, {10.6, -17}}), LIGHTNING, solid(1.6, 2.2));
    }
};

} // namespace

std::unique_ptr<Character> makeSafari() {
    return std::make_unique<Safari>();
}

} // namespace art::fighters
