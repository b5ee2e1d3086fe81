/*
 * Paints the effects round a figure from the values in its moment, and leaves out a flourish whose
 * value is zero, empty or too weak. The figure belongs between the two calls for behind and in
 * front, and a whirl needs both, as each paints half of its rings. The aura works from the painted
 * figure's pixels instead. Here y grows downwards, so places above the ground are negative. Random
 * shapes come from repeatable seeds, so a frame can be painted again alike.
 */
#include "tools/art/fighters/Flourishes.h"

#include "tools/art/paint/Noise.h"

namespace art::fighters {
namespace {

constexpr double STREAKING_SPEED = 0.5;
constexpr Colour WARNING = rgb(0xff4a1c);
constexpr Colour DUST = rgb(0xf0e0c4);

// `swing` runs from the oldest place to the newest, so the trail is thin and faint where the blow
// began and broad near the striker. It must not be empty.
void paintSwing(Canvas& canvas, const Points& swing, Colour accent) {
    const Vec2 aside = turned(unit(swing.back() - swing.front()), 90);
    const auto fading = [&](Colour colour) {
        return LinearGradient{swing.front(), swing.back(), {{0, colour.withAlpha(0.1)}, {0.7, colour}}};
    };
    canvas.fill(ribbon(swing, {0, 20, 38, 50, 44}), fading(accent.withAlpha(0.7)));
    canvas.fill(ribbon(swing, {0, 8, 20, 34, 34}), fading(WHITE.withAlpha(0.9)));
    for (const double offset : {-31.0, 31.0})
        canvas.fill(brushStroke(swing, 4).moved(aside * offset), fading(WHITE.withAlpha(0.85)));
}

void paintStreaks(Canvas& canvas, const Moment& moment, Colour accent) {
    constexpr int STREAKS = 8;
    // Seeded by the phase, so the streaks can change from frame to frame: a phase of 0.25 gives
    // the seed 25.
    Dice dice(static_cast<std::uint32_t>(100 * moment.air.phase));
    const double behind = moment.speed > 0 ? -1 : 1;
    for (int streak = 0; streak < STREAKS; ++streak) {
        const Vec2 head{behind * dice.between(0, 50), -26.0 * (streak + 1) + dice.between(-8, 8)};
        const Vec2 tail = head + Vec2{behind * dice.between(130, 210) * std::abs(moment.speed), 0};
        canvas.fill(brushStroke({head, tail}, streak % 2 == 0 ? 7 : 4),
                    (streak % 2 == 0 ? accent : WHITE).withAlpha(0.75));
    }
}

/// Half of each of three rings round the body. They pass in front of it from 0 to 180 degrees.
void paintWhirl(Canvas& canvas, const Pose& pose, Colour accent, double fromDegrees) {
    constexpr int STEPS = 6;
    for (const auto& [height, radius] : {std::pair{-62.0, 84.0}, {6, 104}, {70, 88}}) {
        Points arc;
        for (int step = 0; step <= STEPS; ++step) {
            // Seven points, 30 degrees apart, on a flattened and tilted circle. The halves from 0
            // and from 180 degrees share their end points, so the rings close.
            const Vec2 round = polar(radius, fromDegrees + 180.0 * step / STEPS);
            arc.push_back(Vec2{pose.hip.x, -pose.hip.y - height} + turned({round.x, 0.24 * round.y}, -9));
        }
        canvas.fill(brushStroke(arc, 15 * pose.whirl), accent.withAlpha(0.65 * pose.whirl));
        canvas.fill(brushStroke(arc, 7 * pose.whirl), WHITE.withAlpha(0.9 * pose.whirl));
    }
}

/// Puffs that roll away from under a fallen body, and thin out as `spread` nears 1.
void paintDust(Canvas& canvas, double spread) {
    constexpr int PUFFS = 14;
    constexpr double MIDDLE = 24;
    // The seed is the same for all frames, so the same puffs roll outwards as `spread` grows.
    Dice dice(5);
    Shape cloud;
    for (int puff = 0; puff < PUFFS; ++puff) {
        const double side = puff % 2 == 0 ? -1 : 1;
        const double out = dice.between(0.55, 1);
        const double radius = dice.between(12, 24) * (0.5 + spread) * (0.4 + 0.6 * out);
        // A puff's middle is at least its radius above the ground, so none sinks below it.
        cloud +=
            circle({MIDDLE + side * out * (90 + 50 * spread), -radius - dice.between(0, 46) * spread * out}, radius);
    }
    // Faded as one layer, so that overlapping puffs do not show through each other. At a `spread`
    // of 0.5 the opacity is 0.85 * 0.75, about 0.64.
    canvas.layer(0.85 * (1 - spread * spread), Blend::Over, [&] {
        canvas.fill(cloud, shaded(DUST, 0.25));
        // The copy is moved up and to the right, which leaves a shaded rim at the lower left.
        canvas.clipped(cloud, [&] { canvas.fill(cloud.moved({3, -6}), DUST); });
    });
}

void paintGlint(Canvas& canvas, Vec2 place, double strength) {
    // Grows and turns with its strength: at 0.4 it is turned by -20 degrees, at 1 by 10.
    canvas.placed({place, 50 * strength - 40, strength}, [&] {
        canvas.fill(circle({}, 44), halo({}, 44, WARNING.withAlpha(0.8)));
        canvas.stroke(star({}, 4, 34, 6), WARNING, 5);
        canvas.fill(star({}, 4, 34, 6), RadialGradient{{}, 34, evenly({WHITE, SUNLIGHT})});
    });
}

} // namespace

void paintFlourishesBehind(Canvas& canvas, const Moment& moment, Colour accent) {
    if (!moment.swing.empty())
        paintSwing(canvas, moment.swing, accent);
    if (std::abs(moment.speed) >= STREAKING_SPEED)
        paintStreaks(canvas, moment, accent);
    if (moment.pose.whirl > 0)
        paintWhirl(canvas, moment.pose, accent, 180);
    // Behind the body, so that it never hides the face of a fighter lying in it.
    if (moment.pose.dust > 0)
        paintDust(canvas, moment.pose.dust);
}

void paintFlourishesInFront(Canvas& canvas, const Moment& moment, Colour accent) {
    constexpr double FAINTEST_GLINT = 0.4;
    if (moment.pose.whirl > 0)
        paintWhirl(canvas, moment.pose, accent, 0);
    if (moment.pose.glint >= FAINTEST_GLINT)
        paintGlint(canvas, moment.striker, moment.pose.glint);
}

void paintAura(Canvas& canvas, const Canvas& figure, Colour accent, double strength) {
    const auto silhouette = [&](Colour colour, double spread) {
        canvas.blurred(spread, [&] {
            canvas.outlined(colour, spread, [&] { canvas.draw(figure); });
            // Recolours the figure inside the outline too, so that the whole silhouette has one
            // colour.
            canvas.layer(1, Blend::Atop, [&] { canvas.flood(colour); });
        });
    };
    canvas.layer(strength, Blend::Over, [&] {
        // The wide glow goes first, or it would cover the narrow, paler one.
        silhouette(accent, 5);
        silhouette(mix(accent, WHITE, 0.7), 1.6);
    });
}

} // namespace art::fighters
