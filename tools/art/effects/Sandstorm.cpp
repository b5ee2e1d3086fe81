// Egypt's sandstorm, which is the fighter's own sprite, shown ten times enlarged. A whirlwind climbs the king and
// swallows him, spreads over the whole stage, roars with his face, and sinks back to leave him where he stood.
#include "tools/art/effects/Effect.h"
#include "tools/art/fighters/FighterPainter.h"
#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Fields.h"

namespace art {
namespace {

constexpr int FRAMES = 40;
/// The part of the frame that can come on screen, from the fighter's feet.
constexpr Bounds STORM_AREA{-1010, -660, 1010, 80};
/// His body stands a little behind his position.
constexpr double BODY_X = fighters::GROUND_FROM_POSITION.x;
constexpr double GRAIN = 5;
constexpr Colour EYE_LIGHT = rgb(0x70f0ff);

const Stops SAND = evenly({rgb(0x40201c), rgb(0x84482c), rgb(0xc8843c), rgb(0xf0bc64), rgb(0xfff0b8)});

/// Rises from 0 to 1 between the first two frames and falls again between the last two.
double phase(int index, double start, double full, double waning, double end) {
    return smoothStep(start, full, index) * smoothStep(end, waning, index);
}

/// A figure thirty pixels high can show no detail, so he is a shape of white-hot sand from the first frame to the last.
void king(Canvas& canvas, int index) {
    using namespace fighters;
    const Pose guarded = Pose{}.body({0, 146}, 0, 70).arms({-50, -20, Grip::Open}, {50, 130, Grip::Open});
    const Pose summoning = guarded.body({0, 150}, -4, 85).arms({-115, -150, Grip::Open}, {115, 150, Grip::Open});
    Canvas figure(400, 440);
    const Vec2 feet{200, 420};
    figure.placed({feet}, [&] {
        paintFighter(figure, zorvane::FighterId::EGYPT_SEKHORA,
                     blend(guarded, summoning, phase(index, -0.5, 2, 36, 39.5)));
    });
    figure.layer(1, Blend::Atop, [&] { figure.flood(wash(120, feet.y, {WHITE, WHITE, colourAt(SAND, 0.9)})); });

    const Vec2 heart{BODY_X, -180};
    canvas.stretched(heart, {220, 260}, [&] { canvas.flood(halo({}, 1, colourAt(SAND, 0.5))); });
    canvas.placed({heart, 11.0 * index}, [&] { canvas.fill(star({}, 9, 260, 70), halo({}, 270, GOLD)); });
    canvas.outlined(colourAt(SAND, 0.35), 8, [&] { canvas.draw(figure, Vec2{BODY_X, 0} - feet); });
}

/// A funnel that is `height` high and `radius` wide at the king's head, and narrower at his feet.
void whirlwind(Canvas& canvas, int index, double height, double radius, double thickness) {
    shadeCoarsely(canvas, STORM_AREA, GRAIN, [&](Vec2 point) {
        const double up = -point.y;
        const double girth = radius * (0.62 + up / 800 + 0.7 * smoothStep(70, -20, up));
        const double across = (point.x - BODY_X - 0.07 * up * std::sin(up / 110 + 0.9 * index)) / girth;
        if (std::abs(across) > 1.3)
            return BLACK.withAlpha(0);
        const double nearSide = std::sqrt(1 - 0.58 * across * across);
        const double coil = up + 0.4 * girth * (nearSide - 0.6) - 26 * across;
        const double streak = swell({0.7 * across - 0.55 * index, coil / 34 - 0.4 * index}, 2, 3);
        const double body = smoothStep(1.05, 0.8, std::abs(across) - 0.25 * streak) *
                            smoothStep(height, height - 90, coil) * smoothStep(-25, 15, coil);
        return colourAt(SAND, 0.62 + 0.2 * across + 0.42 * streak)
            .withAlpha(body * smoothStep(0.35, 0.75, thickness + 0.7 * streak));
    });
}

/// Rolling clouds that reach `spread` to either side, thinner near the ground so that the fallen still show.
void storm(Canvas& canvas, int index, double spread) {
    const auto rolls = [&](Vec2 point) {
        return billows({(point.x - 62 * index) / 250, (point.y + 14 * index) / 165}, 3, 8);
    };
    shadeCoarsely(canvas, STORM_AREA, GRAIN, [&](Vec2 point) {
        const double aside = std::abs(point.x - BODY_X);
        if (aside > spread)
            return BLACK.withAlpha(0);
        const double roll = rolls(point);
        const double body = smoothStep(0, 45, spread - aside + 230 * (roll - 1));
        const double gloom = smoothStep(620, 260, length(point - Vec2{BODY_X, -350}));
        const double tone = 0.22 + 0.42 * roll + 1.1 * (roll - rolls(point + Vec2{10, -14})) - 0.38 * gloom;
        return colourAt(SAND, tone)
            .withAlpha(body * mix(0.96, 0.42, smoothStep(-230, -70, point.y)) *
                       smoothStep(STORM_AREA.yMax, 40, point.y));
    });
}

void gusts(Canvas& canvas, int index, double spread) {
    shadeCoarsely(canvas, STORM_AREA, GRAIN, [&](Vec2 point) {
        const double aside = point.x - BODY_X;
        const double streak = swell({(aside - 210 * index) / 520, (point.y + aside * aside / 4200) / 30}, 2, 11);
        const double strength = smoothStep(spread, spread - 200, std::abs(aside)) *
                                smoothStep(STORM_AREA.yMax, 40, point.y) *
                                mix(0.3, 0.7, smoothStep(120, 320, length(point - Vec2{BODY_X, -340})));
        return colourAt(SAND, 0.9).withAlpha(strength * smoothStep(0.15, 0.6, streak));
    });
}

/// The king's face from the front, about 560 units high, around the bridge of his nose. `roar` opens the mouth.
void visage(Canvas& canvas, double roar) {
    const auto sand = [](double tone) { return colourAt(SAND, tone); };
    const auto both = [](std::string_view half) { return path(half).withMirrorImage(); };
    const double jaw = 46 * roar;
    const Shape headcloth = both("M0 -215 Q130 -215 185 -120 L280 130 L180 170 L165 320 L80 320 L70 180 L0 180 Z");
    glow(canvas, headcloth, sand(0.95), 30);
    canvas.clipped(headcloth, [&] {
        canvas.flood(sand(0.74));
        for (double y = -210; y < 330; y += 50)
            canvas.stroke(curve({{-290, y + 50}, {-130, y}, {0, y - 10}, {130, y}, {290, y + 50}}), sand(0.2), 24);
        canvas.flood(halo({0, 110}, 250, sand(0)));
    });
    const Shape face = both("M0 -110 L118 -100 Q130 20 104 100 Q76 180 0 196 Z").mapped([&](Vec2 point) {
        return point + Vec2{0, jaw * smoothStep(60, 190, point.y)};
    });
    canvas.fill(box(-24, 180, 24, 270 + jaw), sand(0.7));
    canvas.fill(oval({-132, 10}, 20, 44).withMirrorImage(), sand(0.55));
    canvas.stroke(face, sand(0), 18);
    canvas.fill(face, RadialGradient{{20, -10}, 230, evenly({sand(0.95), sand(0.75), sand(0.4)})});
    canvas.fill(both("M0 -128 L124 -116 L122 -84 L0 -94 Z"), sand(1));
    canvas.stroke(polyline({{-120, -82}, {0, -92}, {120, -82}}), sand(0.2), 10);
    canvas.fill(oval({0, -160}, 25, 52), sand(0.1));
    canvas.fill(oval({0, -162}, 16, 42), sand(1));
    canvas.fill(path("M-10 -20 L-34 66 L0 80 L34 66 L-6 58 Z") + both("M112 40 Q70 60 66 120 Q84 76 112 40 Z"),
                sand(0.3));
    canvas.fill(both("M12 -26 L112 -68 L116 -48 L16 -8 Z M16 0 L92 -32 L124 -26 L92 4 Q56 22 16 0 Z"), sand(0));
    canvas.fill(polygon({{-40, 106},
                         {40, 106},
                         {60, 126 + 0.5 * jaw},
                         {36, 124 + 1.2 * jaw},
                         {-36, 124 + 1.2 * jaw},
                         {-60, 126 + 0.5 * jaw}}),
                sand(0));
    canvas.fill(box(-36, 112, 36, 112 + 0.3 * jaw), sand(1));
    const Shape eyes = both("M30 -2 L90 -24 Q72 14 30 -2 Z");
    glow(canvas, eyes + eyes.moved({0, -8}), EYE_LIGHT, 36);
    canvas.stroke(eyes, EYE_LIGHT, 9);
    canvas.fill(eyes, WHITE);
}

/// The face gathers out of the sand as `presence` rises to 1, and its lower end always streams away.
void apparition(Canvas& canvas, int index, double presence) {
    const double roar = phase(index, 15, 19, 25, 29);
    canvas.layer(1, Blend::Over, [&] {
        const Placement looming{{BODY_X, -372}, 0, 0.82 + 0.005 * index + 0.1 * roar};
        canvas.placed(looming, [&] {
            canvas.flood(halo({}, 480, colourAt(SAND, 0)));
            canvas.blurred(8, [&] { visage(canvas, roar); });
            canvas.layer(0.6, Blend::Over, [&] { visage(canvas, roar); });
        });
        canvas.layer(1, Blend::Keep, [&] {
            shadeCoarsely(canvas, STORM_AREA, GRAIN, [&](Vec2 point) {
                const double fray = swell({(point.x - 110 * index) / 210, point.y / 36}, 2, 14);
                const double hold = 1.9 * presence - 0.6 - length(point - Vec2{BODY_X, -385}) / 310;
                return WHITE.withAlpha(smoothStep(0, 0.45, hold + 0.45 * fray));
            });
        });
    });
}

void paint(Canvas& canvas, int index) {
    const double rise = phase(index, -1.5, 7, 32, 40.5);
    const double spread = 960 * phase(index, 3.5, 11, 29, 36.5);
    storm(canvas, index, spread);
    if (rise < 1)
        king(canvas, index);
    if (const double funnel = 1 - phase(index, 8, 12, 29, 33); funnel > 0)
        canvas.layer(funnel, Blend::Over,
                     [&] { whirlwind(canvas, index, mix(130, 800, rise), 135 + spread / 7, mix(0.5, 1.4, rise)); });
    if (const double presence = phase(index, 7, 14, 28, 34); presence > 0)
        apparition(canvas, index, presence);
    if (spread > 0)
        gusts(canvas, index, spread);
}

} // namespace

Effect sandstorm() {
    const zorvane::FighterFigure& figure = zorvane::fighterFigure(zorvane::FighterId::EGYPT_SEKHORA);
    const auto& animation = *std::ranges::find(figure.animations, "SUPERMOVE",
                                               [](const auto& candidate) { return candidate.sequence.name; });
    const zorvane::FighterSheet& sheet = fighters::sheetOf(figure, *animation.layout);
    return {"sandstorm", &animation, sheet.anchor, alwaysAt({STARTING_PLACE, 0, sheet.scale, sheet.mirrored}),
            FRAMES,      paint};
}

} // namespace art
