// A heavy foot soldier with a cowhide shield, cow-tail tufts and a crane's feather.
#include "tools/art/fighters/cast/Character.h"

namespace art::fighters {
namespace {

// Has to stay constexpr, because the constexpr LOOKS below uses it as its accent.
constexpr Colour HIDE = rgb(0xece2cc);
constexpr Colour DARK_HIDE = rgb(0x30221e);
const Fabric LEOPARD{.ground = rgb(0xc8963e),
                     .print = {{13, 12}, {{oval({3.5, 3}, 2.4, 2) + oval({10, 9}, 2.2, 2.2), DARK_HIDE}}},
                     .fringe = 2};
const Fabric TUFTS{.ground = HIDE, .folds = 4, .fringe = 8};
const Fabric TAILS{.ground = rgb(0x6a4a30), .print = bars(7, {rgb(0x6a4a30), rgb(0xa88c64), DARK_HIDE}), .fringe = 12};

/// Held nearly upright whatever the wrist does. Near the ground it comes to rest on its rim, leaning back against the
/// fighter, so that a body lying on its own arm never hides it and it never sinks into the ground.
void paintShield(Canvas& canvas, const Limb& arm) {
    static const Shape SHIELD = path("M0 -66 C32 -42 32 42 0 66 C-32 42 -32 -42 0 -66 Z");
    static const Shape PATCHES =
        path("M-30 -50 L4 -66 Q14 -40 -2 -30 Q-8 -14 -30 -20 Z M30 4 Q8 6 9 24 Q-6 34 2 52 L30 50 Z");
    constexpr Vec2 HALF_SIZE{32, 78}; // Its rim, and the stick behind it.
    constexpr double RESTING_TILT = -24;
    // Here a width, not the colour that other cast files call by this name. It keeps room for the
    // outline between the shield and the ground.
    constexpr double INK = 4;
    const Vec2 grip = arm.end({6, 0});
    // The ground is at 0 and up is negative. A grip at -150 or higher gives 0, a shield that
    // follows the arm; one at -70 or lower gives 1, a shield at rest.
    const double resting = smoothStep(-150, -70, grip.y);
    // Only 0.45 of the forearm's turn reaches the shield: a forearm at 65 degrees tilts it by 40.5
    // while it is held high.
    const double tilt = mix(0.45 * (arm.lower.angle() + 25), RESTING_TILT, resting);
    // How far the tilted shield extends below its centre. At the resting tilt of -24 that is about
    // 71.3 + 7.8 = 79.1, so the centre is kept at -83.1 or higher, even when the grip is at -60.
    const double reach =
        HALF_SIZE.y * std::abs(std::cos(radians(tilt))) + 0.6 * HALF_SIZE.x * std::abs(std::sin(radians(tilt)));
    const Placement held{{grip.x, std::min(grip.y, -reach - INK)}, tilt};
    // Goes first, so that only its ends show, 12 above the hide and 10 below it.
    cel(canvas, roundedBox(-2.4, -78, 2.4, 76, 2).placed(held), LEATHER, solid(0));
    cel(canvas, SHIELD.placed(held), HIDE, solid(7), [&] {
        // The patches reach past the hide, to 30 on either side against its 24, so they are
        // painted from within cel's callback.
        canvas.fill(PATCHES.placed(held), DARK_HIDE);
        for (double y = -42; y < 42; y += 10)
            canvas.fill((box(-9, y, -2, y + 4.4) + box(2, y, 9, y + 4.4)).placed(held), rgb(0x84603c));
    });
}

constexpr Looks LOOKS{
    .build = {.legs = 1,
              .trunk = 1.08,
              .arms = 1.04,
              .head = 1,
              .chest = 1.24,
              .waist = 1.3,
              .hips = 1.16,
              .armGirth = 1.22,
              .legGirth = 1.14},
    .flesh = {rgb(0x764a2e)},
    .features = {.jaw = 1.16, .nose = 1.12, .eyes = 0.85, .brows = 1.2, .scowl = 1.5},
    .accent = HIDE,
};

class ZuluWarrior final : public Character {
public:
    ZuluWarrior() : Character(LOOKS) {}

private:
    void dressHair(Canvas& canvas, const Skeleton& skeleton) const override {
        // A quill is too stiff to crumple where the frame or the ground stops it: it swings up, whole, instead.
        constexpr double LENGTH = 46;
        constexpr double STIFFNESS = 0.86;
        constexpr double SWING_STEP = 15;
        constexpr double MOST_SWING = 150;
        const Placement& head = skeleton.head;
        const Vec2 root = head({2, -24});
        // With the head level this is 246, which is 24 short of upright, so the quill swings by
        // adding degrees. With the head at 60 it is 306, past upright, and the swing subtracts
        // them.
        const double rest = head.angle + 246;
        const auto reach = [&](const Points& spine) { return length(spine.back() - spine.front()); };
        Skeleton open = skeleton;
        // A copy with practically endless room, and a root far above the ground, show how far the
        // quill reaches when nothing stops it.
        open.room = {-1e6, -1e6, 1e6, 1e6};
        const double free = reach(open.trail(root - Vec2{0, 1e5}, polar(LENGTH, rest), 0, STIFFNESS));
        // Upwards, which is 270 degrees.
        const double upwards = std::remainder(270 - rest, 360) < 0 ? -1 : 1;
        Points quill;
        // Takes the first swing at which the quill keeps more than 0.9 of its free reach, measured
        // straight from root to tip. If none of the eleven does, the last one, at 150 degrees,
        // stands. The first try is the resting angle, so an unhindered feather does not move.
        for (double swing = 0; swing <= MOST_SWING; swing += SWING_STEP) {
            quill = skeleton.trail(root, polar(LENGTH, rest + upwards * swing), 0, STIFFNESS);
            if (reach(quill) > 0.9 * free)
                break;
        }
        paintFeather(canvas, quill, 10, rgb(0x8a9ab0), DARK_HIDE);
    }

    void dressArm(Canvas& canvas, const Limb& arm) const override {
        paintCloth(canvas, tube(arm.upper, 0.42, 0.98, {13, 16.5, 17.5}), TUFTS);
        if (arm.near)
            paintBracer(canvas, arm, 0.76, {LEATHER});
    }

    void dressHand(Canvas& canvas, const Limb& arm) const override {
        // The far hand carries the shield, and dressArm gives the bracer to the near arm alone.
        if (!arm.near)
            paintShield(canvas, arm);
    }

    void dressLeg(Canvas& canvas, const Limb& leg) const override {
        paintCloth(canvas, tube(leg.lower, 0.12, 0.66, {12.5, 18, 19}), TUFTS);
    }

    void dressTrunk(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, wrap(skeleton.trunk, {103}, {87, 0, 14}, 2.5), LEOPARD);
    }

    void dressHips(Canvas& canvas, const Skeleton& skeleton) const override {
        paintCloth(canvas, skirt(skeleton, 0.68, 1), TAILS);
        paintBelt(canvas, skeleton.trunk, {LEATHER});
    }

    void dressHead(Canvas& canvas, const Face& face) const override {
        face.paint(canvas, [&] {
            paintHair(canvas, scalp());
            canvas.fill(face.fitted(path("M8 22 Q14 24 20.6 21.6 Q20 31 14 31 Q9 29 8 22 Z")), BLACK_HAIR);
        });
        paintCloth(canvas, headband(-13, 12), LEOPARD);
    }
};

} // namespace

std::unique_ptr<Character> makeZuluWarrior() {
    return std::make_unique<ZuluWarrior>();
}

} // namespace art::fighters
