/*
 * Each picture has a painter of its own, and `addBattlePropJobs` ties these to the frame numbers
 * of the game. Stills are painted by one job; an animation gets one job for each frame, which
 * differs from the others only in its `progress`. No state passes between frames. Where chance is
 * used, the dice start from a fixed number each time, so a star or a mote keeps its form while it
 * grows or moves.
 */
#include "tools/art/ui/BattleProps.h"

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Noise.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/ui/Emblems.h"
#include "tools/art/ui/GlobalFrames.h"
#include "tools/art/ui/Materials.h"

namespace art::ui {
namespace {

constexpr Colour HEALING_GREEN = rgb(0x7dff7a);
constexpr Colour FLAME_RED = rgb(0xc81010);
constexpr Colour FLAME_YELLOW = rgb(0xffd83a);

/// Paints one frame of an animation, `progress` running from 0 at its first frame to 1 at its last.
using AnimationPainter = void (*)(Canvas& canvas, double progress);

void addAnimation(Jobs& jobs, frames::Animation animation, AnimationPainter painter) {
    for (int frame = animation.first; frame <= animation.last; ++frame) {
        // Both ends are included: five frames give 0, 0.25, 0.5, 0.75 and 1. An animation needs at
        // least two frames, or this divides by zero.
        const double progress = static_cast<double>(frame - animation.first) / (animation.last - animation.first);
        // Copies the frame's values, since the loop's variables are gone once it moves on.
        addGlobalFrame(jobs, frame, [=](Canvas& canvas) { painter(canvas, progress); });
    }
}

// Drawn around the origin, so that it can be placed and scaled by the caller.
Shape heart() {
    return path("M0 16 C-26 -2 -16 -20 -5 -14 Q-2 -12 0 -8 Q2 -12 5 -14 C16 -20 26 -2 0 16 Z");
}

/// A calabash of medicine.
void healthDrink(Canvas& canvas) {
    canvas.flood(halo(canvas.centre(), 68, HEALING_GREEN.withAlpha(0.95)));
    canvas.placed({canvas.centre() + Vec2{0, 3}, 10}, [&] {
        // The stopper comes before the gourd, which covers its lowest 5 units.
        cel(canvas, roundedBox(-7, -59, 7, -42, 3), MAHOGANY, {.depth = 3, .ink = 4});
        const Shape gourd = path("M-9 -47 L9 -47 C9 -41 20 -38 20 -27 C20 -19 13 -17 13 -12 C28 -7 37 4 37 19 "
                                 "C37 39 20 50 0 50 C-20 50 -37 39 -37 19 C-37 4 -28 -7 -13 -12 C-13 -17 -20 -19 "
                                 "-20 -27 C-20 -38 -9 -41 -9 -47 Z");
        cel(canvas, gourd, rgb(0xf0a83c), {.depth = 8, .shadow = 0.3}, [&] {
            // The bands are longer than the gourd is wide, 24 against 20 to each side at the top,
            // so that they leave no gap at its outline.
            canvas.stroke(zigzag({-24, -31, 24, -25}, 10), MAHOGANY, 2);
            canvas.stroke(zigzag({-40, 40, 40, 46}, 10), MAHOGANY, 2);
            canvas.fill(brushStroke({{18, -2}, {28, 7}, {31, 20}}, 5), WHITE.withAlpha(0.7));
        });
        cel(canvas, circle({0, 18}, 19), IVORY, {.depth = 0, .ink = 3});
        cel(canvas, heart().placed({.origin = {0, 19}, .scale = 0.85}), rgb(0xe82828), {.depth = 3, .ink = 0});
        for (const Vec2 place : curve({{-14, -14}, {0, -11}, {14, -14}}).spaced(5))
            bead(canvas, place, 3.4, GREEN);
    });
    // Outside the placed block, so the sparkles are set in the frame's own coordinates and do not
    // tilt with the gourd.
    sparkle(canvas, {116, 42}, 12);
    sparkle(canvas, {30, 58}, 8);
}

void moneyBag(Canvas& canvas) {
    constexpr Colour LEATHER = rgb(0xb8703a);
    canvas.placed({{37, 62}}, [&] {
        // The coins come first so that the neck of the bag covers their lower parts and they seem
        // to stick out of it.
        for (const Vec2 place : Points{{-8, -44}, {8, -46}, {0, -40}})
            canvas.placed({place, 0, 0.56}, [&] { coin(canvas); });
        cel(canvas, path("M-11 -21 L-22 -39 Q-14 -42 -9 -36 Q0 -40 8 -36 Q15 -42 22 -38 L11 -21 Z"), LEATHER,
            {.depth = 4, .ink = 4});
        cel(canvas,
            path(
                "M-10 -22 L10 -22 C22 -12 33 4 33 22 C33 38 18 42 0 42 C-18 42 -33 38 -33 22 C-33 4 -22 -12 -10 -22 Z"),
            LEATHER, {.depth = 7, .ink = 4.5}, [&] {
                canvas.fill((brushStroke({{5, -20}, {11, -12}, {14, -3}}, 2.2)).withMirrorImage(), INK.withAlpha(0.6));
            });
        // The band hides the seam where the neck ends at -21 and the body begins at -22.
        cel(canvas, roundedBox(-14, -26, 14, -19, 3), RED, {.depth = 2, .ink = 3.5});
        canvas.placed({{0, 16}, 0, 1.05}, [&] { coin(canvas); });
    });
    sparkle(canvas, {56, 16}, 11);
}

/// The game centres the frame 20 units above the feet, so the shadow lies low in it.
void fighterShadow(Canvas& canvas) {
    canvas.blurred(2.5, [&] {
        // Where the two ovals overlap they cover about 64 percent, 1 - 0.52 * 0.7, so the shadow
        // is darkest in the middle and thins outwards.
        canvas.fill(oval({canvas.centre().x, 66}, 122, 15), SHADE.withAlpha(0.48));
        canvas.fill(oval({canvas.centre().x, 66}, 88, 10), INK.withAlpha(0.3));
    });
}

/// Sparks fly to the left, away from the blow. In the last frame they keep to the left edge, because the rest of that
/// frame lies inside the instructions header.
void hitSplash(Canvas& canvas, double progress) {
    const Vec2 centre = canvas.centre();
    // The burst is at full strength up to 0.3 and gone at 1, so the last frame holds nothing but
    // sparks.
    const double flash = 1 - smoothStep(0.3, 1, progress);
    const double size = mix(0.62, 1, smoothStep(0, 0.3, progress));
    Dice dice(3);
    if (flash > 0) {
        Points corners;
        for (int i = 0; i < 22; ++i) {
            // Far and near corners take turns, which makes a star of 11 points. It is then
            // stretched to be taller than wide.
            const Vec2 corner = polar(i % 2 == 0 ? dice.between(56, 78) : dice.between(32, 40), i * 360.0 / 22);
            corners.push_back({corner.x, corner.y * 1.38});
        }
        // The root holds the burst up for longer: a flash of 0.25 still shows at half strength.
        // The layer also confines the erasing below to the burst.
        canvas.layer(std::sqrt(flash), Blend::Over, [&] {
            canvas.flood(halo(centre, 76, FLAME_YELLOW));
            for (const auto& [colour, scale] : {std::pair{FLAME_RED, 1.0}, {FLAME_YELLOW, 0.88}, {WHITE, 0.6}})
                canvas.fill(polygon(corners).placed({centre, 0, size * scale}), colour);
            // The burst is eaten away from within by its own outline. Half a turn puts the points
            // of the hole between those of an 11-pointed star, so shreds are left over. The hole
            // grows from 0.6 of full size at 0.5 to 0.9 at 0.75.
            if (progress >= 0.5)
                canvas.erase(polygon(corners).placed({centre, 180, 1.2 * progress}));
        });
    }
    for (const double angle : {122, 137, 151, 166, 181, 195, 209, 224, 238}) {
        // The fan is centred on 180 degrees, which is left, and reaches further up and down than
        // sideways to suit the tall burst.
        const Vec2 course = Vec2{polar(1, angle).x * 76, polar(1, angle).y * 118} * dice.between(0.85, 1);
        const Vec2 head = centre + course * mix(0.5, 1, progress);
        // The tail catches up with the head, so a spark shortens from 0.4 to 0.2 of its course as
        // it flies.
        const Vec2 tail = centre + course * mix(0.1, 0.8, progress);
        canvas.fill(ribbon({tail, head}, {0, 4, mix(9, 5, progress), 0}), mix(WHITE, FLAME_YELLOW, progress));
    }
}

/// Shown three times enlarged, so it is soft. It has all but gone in its last frame, on which it comes to rest.
void healing(Canvas& canvas, double progress) {
    const double middle = canvas.centre().x;
    // Starts at about half strength, so that the first frame already shows something. The lower
    // limit leaves a faint trace of 0.03 at the end.
    const double strength = std::max(0.03, smoothStep(-0.15, 0.15, progress) * (1 - smoothStep(0.65, 1, progress)));
    canvas.layer(strength, Blend::Over, [&] {
        canvas.stretched({middle, 34}, {1, 0.95}, [&] { canvas.flood(halo({}, 27, HEALING_GREEN.withAlpha(0.45))); });
        for (const double delay : {0.0, 0.22, 0.44}) {
            // Each ring needs 0.7 of the animation to rise, shrinking and fading on the way. The
            // clamp keeps a ring at the bottom until its delay is over; the last one gets only 0.8
            // of the way.
            const double rise = std::clamp((progress - delay) / 0.7, 0.0, 1.0);
            const Shape ring = oval({middle, mix(53, 9, rise)}, mix(27, 18, rise), 4);
            canvas.stroke(ring, HEALING_GREEN.withAlpha(0.5 * (1 - rise)), 3.6);
            canvas.stroke(ring, rgb(0xeaffd8, 1 - rise), 1.2);
        }
        Dice dice(8);
        for (int mote = 0; mote < 8; ++mote) {
            // Both chance values of a mote are drawn in the same order in each frame, so only
            // `progress` moves it, upwards by 27 in all.
            const Vec2 place{9 + mote * 6.5, dice.between(34, 55) - 27 * progress};
            const Shape plus =
                (box(-3.4, -1.1, 3.4, 1.1) + box(-1.1, -3.4, 1.1, 3.4)).placed({place, 0, dice.between(0.6, 1.1)});
            // The fill comes second and hides the inner half of this line, which leaves a thin
            // green edge.
            canvas.stroke(plus, rgb(0x20b040, 0.8), 1.6);
            canvas.fill(plus, rgb(0xf0ffe8));
        }
    });
}

/// A ring of fire around the head icon, whose face stays clear.
void rageAlert(Canvas& canvas, double progress) {
    // A multiple of five, because the lengths below repeat after five tongues (5 * 144 is two full
    // turns). Another number could leave a jump where the ring closes.
    constexpr int TONGUES = 15;
    constexpr double RING_RADIUS = 47;
    // The last frame leads on to the first, so it stops one frame of the five short of a full turn.
    const double phase = 288 * progress;
    canvas.placed({canvas.centre()}, [&] {
        canvas.blurred(3, [&] { canvas.stroke(circle({}, RING_RADIUS + 6), RAGE_BLUE, 16); });
        // Each colour goes all the way round before the next, so no tongue's blue covers the
        // bright core of its neighbour.
        for (const auto& [colour, scale] : {std::pair{RAGE_BLUE, 1.0}, {RAGE_LIGHT, 0.68}, {WHITE, 0.3}})
            for (int i = 0; i < TONGUES; ++i) {
                // At full scale the reach swings between 13 and 23.
                const double reach = scale * (18 + 5 * polar(1, phase + i * 144).x);
                // A full turn of `phase` moves the ring by 24 degrees, which is the gap between
                // two tongues, so each then stands where its neighbour stood.
                const double angle = (360.0 * i + phase) / TONGUES;
                // The base is 22 wide but the tongues stand only about 19 apart there, so they
                // merge into a closed ring. The growing angles bend the tips in the direction of
                // the turn.
                canvas.fill(ribbon({polar(RING_RADIUS - 2, angle), polar(RING_RADIUS + reach / 2, angle + 2),
                                    polar(RING_RADIUS + reach, angle + 9)},
                                   {22, 14 * scale, 0}),
                            colour);
            }
        // Clears the blur and the roots of the fire that spill inwards. The white ring has to
        // follow, because it reaches slightly into the cleared disc.
        canvas.erase(circle({}, RING_RADIUS - 2));
        canvas.stroke(circle({}, RING_RADIUS - 1), WHITE, 3);
    });
}

} // namespace

void addBattlePropJobs(Jobs& jobs) {
    addGlobalFrame(jobs, frames::HEALTH_DRINK, healthDrink);
    addGlobalFrame(jobs, frames::MONEY_BAG, moneyBag);
    addGlobalFrame(jobs, frames::FIGHTER_SHADOW, fighterShadow);
    addAnimation(jobs, frames::HIT_SPLASH, hitSplash);
    addAnimation(jobs, frames::HEALTH_PICKUP_EFFECT, healing);
    // `rageAlert` counts on five frames here. With another number its 288 degrees must change too:
    // six would need 300.
    addAnimation(jobs, frames::SUPER_MOVE_ALERT, rageAlert);
}

} // namespace art::ui
