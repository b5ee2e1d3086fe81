// Ghana's particles: gold bursting from the split earth. Ten copies stand 50 units apart, every other one mirrored, so
// each is only a few thin jets, and together they make a wall that the fighters can still be seen through.
#include "tools/art/effects/Effect.h"
#include "tools/art/effects/Fire.h"
#include "tools/art/paint/Noise.h"

namespace art {
namespace {

constexpr int FRAMES = 12;
constexpr int SPARKS = 14;
constexpr Colour MOLTEN = rgb(0xffc030);
constexpr double CEILING = 255;

/// How far through its life something is that starts afresh once in every loop.
double age(int index, double headStart) {
    return std::fmod(static_cast<double>(index) / FRAMES + headStart, 1.0);
}

struct Jet {
    double x = 0;
    Vec2 throwing; ///< From its root to its tip, at full stretch.
    double headStart = 0;
};

void jets(Canvas& fuel, int index) {
    for (const Jet& jet :
         {Jet{-12, {-40, -250}, 0}, {8, {62, -215}, 0.5}, {40, {100, -120}, 0.25}, {-45, {-90, -95}, 0.75}}) {
        const double life = age(index, jet.headStart);
        const auto at = [&](double share) {
            return Vec2{jet.x + jet.throwing.x * share * share, -14 + jet.throwing.y * share};
        };
        const double tip = smoothStep(-0.15, 0.42, life);
        const double tail = tip * smoothStep(0.4, 1.05, life);
        const double width = length(jet.throwing) / 8 * (1 - 0.75 * life * life);
        fuel.fill(ribbon({at(tail), at(mix(tail, tip, 0.5)), at(tip)}, {width * (1 - life), width, 0.5 * width, 0}),
                  wash(-CEILING, 0, {WHITE.withAlpha(0.55), WHITE.withAlpha(0.9)}));
    }
    fuel.fill(oval({0, -24}, 50, 13), halo({0, -24}, 75, WHITE));
}

void paint(Canvas& canvas, int index) {
    canvas.stretched({0, -2}, {90, 270},
                     [&] { canvas.fill(box(-1, -1, 1, -0.02), halo({}, 1, MOLTEN.withAlpha(0.3))); });
    const Stops gold{
        {0.05, rgb(0xc84010, 0)}, {0.25, rgb(0xe06c10, 0.8)}, {0.5, MOLTEN}, {0.8, rgb(0xffec88)}, {1, WHITE}};
    blaze(canvas, {gold, {0, -15}, polar(0.8, 360.0 * index / FRAMES)}, [&](Canvas& fuel) { jets(fuel, index); });

    Dice dice(2);
    for (int i = 0; i < SPARKS; ++i) {
        const double life = age(index, static_cast<double>(i) / SPARKS);
        const Vec2 flight{dice.between(-110, 110), -CEILING * dice.between(0.6, 1)};
        spark(canvas, flight * life + Vec2{dice.between(-30, 30), -14}, flight * (-0.07 * life), dice.between(2, 3.6),
              MOLTEN.withAlpha(smoothStep(1, 0.75, life)));
    }
    for (const auto& [reach, height, size] : {std::tuple{120.0, 205.0, 13.0}, {-84, 120, 9}}) {
        const double life = age(index, size / 10);
        splinter(canvas, {{reach * life, -30 - 4 * height * life * (1 - life)}, 400 * life, size}, rgb(0x5c3020),
                 MOLTEN);
    }
    canvas.fill(path("M-70 -2 L-48 -12 L-40 -32 L-30 -14 L-24 -20 L-8 -9 L12 -12 L28 -38 L38 -16 L70 -2 Z"),
                wash(-36, -2, {rgb(0xd8781c), rgb(0x4c2418)}));
    canvas.erase(box(-170, -2, 170, 0));
}

std::vector<Placement> sprites(int) {
    std::vector<Placement> row;
    for (int i = 0; i < 10; ++i)
        row.push_back({{0.15 * zorvane::W + 50 * i, zorvane::STANDING_LINE}, 0, 2, i % 2 == 1});
    return row;
}

} // namespace

Effect goldenEruption() {
    return {"particles", &zorvane::PARTICLE_EFFECT, {0.5, 1}, sprites, FRAMES, paint};
}

} // namespace art
