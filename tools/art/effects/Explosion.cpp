// Nigeria's explosion, shown ten times enlarged. A star gathers high over the stage and swells into a fireball; then
// the game drops the sprite to the ground, where it bursts and is gone.
#include "tools/art/effects/Effect.h"
#include "tools/art/paint/Fields.h"
#include "tools/art/paint/Noise.h"

namespace art {
namespace {

// Frames 0 to 5 gather, 6 to 20 swell and 21 to 24 burst.
constexpr int IGNITION = 6;
/// The frame during which the sprite drops.
constexpr int IMPACT = 21;
/// The last five frames of the animation lie inside the fighter's own.
constexpr int FRAMES = 25;
constexpr Colour STARLIGHT = rgb(0x6fb4ff);
/// Nothing reaches farther from the middle than this, which keeps it inside the frame.
constexpr Vec2 REACH{655, 425};
constexpr double GRAIN = 5;

/// `burn` goes from 1 for white heat to 0 for smoke, and `hollow` is how far the middle has been eaten away.
void fireball(Canvas& canvas, Vec2 centre, Vec2 radii, double burn, double hollow) {
    // Static, so the colours are built once and not for every frame.
    static const Stops colours =
        evenly({rgb(0x341838), rgb(0x8c1c28), rgb(0xe84814), rgb(0xffa020), rgb(0xffe870), WHITE});
    shadeCoarsely(canvas, {centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y}, GRAIN,
                  [&](Vec2 point) {
                      // Maps the ellipse to a unit circle, so the distances below are shares of
                      // the radii.
                      const Vec2 spot{(point.x - centre.x) / radii.x, (point.y - centre.y) / radii.y};
                      const double distance = length(spot);
                      // The falling `burn` also shifts the noise, so the billows move as the fire
                      // cools.
                      const double puff = billows(spot * (2.5 + distance) + Vec2{0, 1.5 * burn}, 3, 5);
                      // Positive inside the ball. The puffs shape its outline: the edge lies at
                      // distance 0.98 where puff is 1, but at 0.83 where it is 0.5.
                      const double body = 0.98 - distance + 0.3 * (puff - 1);
                      // As `burn` nears 0 the first term vanishes, and only puffs above 0.68 keep
                      // any heat.
                      const double heat = burn * (0.5 + 0.75 * body) + 0.8 * (puff - 0.68);
                      // With `hollow` at 0 nothing is eaten, as the sum stays above 0.12. At 0.66
                      // and a puff of 0.68, the hole's edge lies around 0.99 - 0.2 - 0.34 = 0.45
                      // of the radius.
                      const double eaten = smoothStep(-0.12, 0.12, distance + 0.5 * puff - 1.5 * hollow + 0.2);
                      return colourAt(colours, heat).withAlpha(smoothStep(0, 18 / radii.y, body) * eaten);
                  });
}

void rays(Canvas& canvas, double reach, double turn, Colour colour) {
    // The fixed seed gives the same rays in each frame, so that `turn` swings them round without
    // flicker.
    Dice dice(3);
    canvas.stretched({}, REACH * reach, [&] {
        // Stopping short of 350 degrees leaves a gap of at least 10 between the last ray and the
        // first.
        for (double angle = turn; angle < turn + 350; angle += dice.between(16, 30)) {
            const double extent = dice.between(0.7, 1);
            canvas.fill(ribbon({{}, polar(extent, angle)}, {0.12, 0.06, 0}),
                        RadialGradient{{}, extent, evenly({WHITE.withAlpha(colour.a), colour, colour.withAlpha(0)})});
        }
    });
}

void shockRing(Canvas& canvas, Vec2 centre, double progress, double flatness) {
    // Full between 0.1 and 0.6, and nothing at 0 or 1. Returning early also spares a stretch by
    // zero at 0.
    const double strength = smoothStep(1, 0.6, progress) * smoothStep(0, 0.1, progress);
    if (strength <= 0)
        return;
    canvas.stretched(centre, Vec2{1, flatness} * (REACH.x * progress), [&] {
        canvas.fill(circle({}, 1), RadialGradient{{},
                                                  1,
                                                  {{0.62, STARLIGHT.withAlpha(0)},
                                                   {0.86, STARLIGHT.withAlpha(0.7 * strength)},
                                                   {0.93, WHITE.withAlpha(strength)},
                                                   {1, STARLIGHT.withAlpha(0)}}});
    });
}

void radiance(Canvas& canvas, double reach, Colour colour) {
    canvas.stretched({}, REACH * reach, [&] { canvas.flood(halo({}, 1, colour)); });
}

void gathering(Canvas& canvas, double progress) {
    radiance(canvas, 0.4 + 0.4 * progress, STARLIGHT.withAlpha(0.8));
    rays(canvas, 0.3 + 0.6 * progress, 20 * progress, STARLIGHT);
    // Here the ring closes in, from 0.6 to 0.1. Being round, it is 0.6 * 655 = 393 high at its
    // largest, within the 425 of REACH.
    shockRing(canvas, {}, 0.6 - 0.5 * progress, 1);
    canvas.flood(halo({}, 70 + 110 * progress, WHITE));
}

void swelling(Canvas& canvas, double progress) {
    // Grows fast, then eases: halfway through, the size is already about 0.85.
    const double size = mix(0.3, 1, 1 - std::pow(1 - progress, 2.2));
    radiance(canvas, 1, rgb(0xff8428, 0.9));
    rays(canvas, 1, 20 + 14 * progress, rgb(0xffc850));
    // Ends at 1.04, past the ring's range, so the last swelling frame shows none.
    const double ring = 0.32 + 0.72 * progress;
    // The ring's upper half goes under the fireball and its lower half over it, which makes it
    // pass around the ball.
    canvas.clipped(box(-REACH.x, -REACH.y, REACH.x, 0), [&] { shockRing(canvas, {}, ring, 0.26); });
    fireball(canvas, {}, Vec2{500, 410} * size, mix(1.25, 0.8, progress), 0);
    canvas.clipped(box(-REACH.x, 0, REACH.x, REACH.y), [&] { shockRing(canvas, {}, ring, 0.26); });
}

void bursting(Canvas& canvas, double progress) {
    // Fades the rays, fireball and ring together, down to 0.55, while the hollow opens.
    canvas.layer(1 - 0.45 * progress * progress, Blend::Over, [&] {
        rays(canvas, 1, 0, rgb(0xffc850, 1 - progress));
        fireball(canvas, {}, REACH * mix(0.88, 1, progress), mix(1.3, 0.6, progress), 0.66 * progress * progress);
        shockRing(canvas, {0, -20}, mix(0.6, 0.92, progress), 0.16);
    });
}

// The extra 1 in each divisor lets every phase run from exactly 0 to exactly 1: the burst's four
// frames give 0, 1/3, 2/3 and 1.
void paint(Canvas& canvas, int index) {
    if (index < IGNITION)
        gathering(canvas, index / (IGNITION - 1.0));
    else if (index < IMPACT)
        swelling(canvas, (index - IGNITION) / (IMPACT - IGNITION - 1.0));
    else
        bursting(canvas, (index - IMPACT) / (FRAMES - IMPACT - 1.0));
}

// The drop changes only the position. Painting uses just the angle and scale, so it is unaffected.
std::vector<Placement> sprites(int index) {
    return {{{STARTING_PLACE.x - 50, index < IMPACT ? 100 : STARTING_PLACE.y}, 0, 10}};
}

} // namespace

Effect explosion() {
    return {"explosion", &zorvane::EXPLOSION_EFFECT, {0.5, 0.5}, sprites, FRAMES, paint};
}

} // namespace art
