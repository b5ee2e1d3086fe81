// Ghana's particles: gold bursting from the split earth. Ten copies stand 50 units apart, every other one mirrored, so
// each is a single thin jet off its own middle and together they make a wall that the fighters can be seen through.
#include "tools/art/effects/Effect.h"
#include "tools/art/effects/Fire.h"
#include "tools/art/paint/Noise.h"

namespace art {
namespace {

constexpr int FRAMES = 12;
constexpr Colour MOLTEN = rgb(0xffc030);
constexpr double CEILING = 255;

/// How far through its life something is that starts afresh once in every loop.
double age(int index, double headStart) {
    return std::fmod(static_cast<double>(index) / FRAMES + headStart, 1.0);
}

void jets(Canvas& fuel, int index) {
    for (const auto& [x, height, headStart] : {std::tuple{-14.0, 240.0, 0.0}, {46, 150, 0.35}, {-92, 110, 0.68}}) {
        const double life = age(index, headStart);
        const double top = -height * smoothStep(-0.12, 0.4, life);
        const double bottom = top * smoothStep(0.45, 1.05, life);
        const double width = height / 7.5 * (1 - 0.75 * life * life);
        fuel.fill(ribbon({{x, bottom}, {x + 9 * std::sin(7 * life), mix(bottom, top, 0.5)}, {x - 4, top}},
                         {width * (1 - life), width, 0.55 * width, 0}),
                  wash(top, bottom, {WHITE.withAlpha(0.6), WHITE}));
    }
    fuel.fill(oval({0, -10}, 60, 15), halo({0, -10}, 75, WHITE.withAlpha(0.9)));
}

void paint(Canvas& canvas, int index) {
    canvas.stretched({0, -2}, {90, 200},
                     [&] { canvas.fill(box(-1, -1, 1, -0.02), halo({}, 1, MOLTEN.withAlpha(0.2))); });
    const Stops gold{
        {0.05, rgb(0xe06010, 0)}, {0.25, rgb(0xf08414, 0.8)}, {0.5, MOLTEN}, {0.8, rgb(0xffec88)}, {1, WHITE}};
    blaze(canvas, {gold, {0, -13}, polar(0.8, 360.0 * index / FRAMES)}, [&](Canvas& fuel) { jets(fuel, index); });

    Dice dice(2);
    for (int i = 0; i < 9; ++i) {
        const double life = age(index, i / 9.0);
        const Vec2 flight{dice.between(-110, 110), -CEILING * dice.between(0.6, 1)};
        spark(canvas, flight * life + Vec2{dice.between(-30, 30), -14}, flight * (-0.07 * life), dice.between(2, 3.6),
              MOLTEN.withAlpha(smoothStep(1, 0.75, life)));
    }
    for (const auto& [reach, height, size] : {std::tuple{120.0, 205.0, 13.0}, {-84, 120, 9}}) {
        const double life = age(index, size / 10);
        splinter(canvas, {{reach * life, -26 - 4 * height * life * (1 - life)}, 400 * life, size}, rgb(0x5c3020),
                 MOLTEN);
    }
    canvas.fill(path("M-52 -3 L-40 -26 L-30 -12 L-24 -18 L-12 -3 Z M10 -3 L28 -32 L36 -14 L48 -3 Z"),
                wash(-32, -3, {rgb(0xb85c1c), rgb(0x381c18)}));
}

} // namespace

Effect goldenEruption() {
    return {"particles", &zorvane::PARTICLE_EFFECT,
            {0.5, 1},    {{0.15 * zorvane::W, zorvane::STANDING_LINE}, 0, 2},
            FRAMES,      paint};
}

} // namespace art
