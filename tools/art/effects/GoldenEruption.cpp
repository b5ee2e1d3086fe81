// Ghana's particles: a cloth of golden light that is woven upwards out of the split earth between tongues of fire.
// Ten copies stand side by side, every other one mirrored, so the pattern that they cannot help making is that of
// kente.
#include "tools/art/effects/Effect.h"
#include "tools/art/effects/Fire.h"
#include "tools/art/paint/Noise.h"

namespace art {
namespace {

constexpr int FRAMES = 12;
constexpr int COPIES = 10;
constexpr double SPACING = 50;
constexpr double CEILING = 255;
/// A strip is woven of blocks this high, and rises by two of them in every loop.
constexpr double BLOCK = 56;
constexpr Colour MOLTEN = rgb(0xffc030);
constexpr Colour EMBER = rgb(0xf03c14);
constexpr Colour VERDANT = rgb(0x20b858);

/// How far through its life something is that starts afresh once in every loop.
double age(int index, double headStart) {
    return std::fmod(static_cast<double>(index) / FRAMES + headStart, 1.0);
}

/// A square of weft bars or a diamond, about the middle of its lower edge.
void block(Canvas& canvas, bool barred) {
    constexpr double HALF = SPACING / 2;
    if (barred) {
        double y = 0;
        for (const Colour colour : {VERDANT, MOLTEN, EMBER, MOLTEN, VERDANT}) {
            canvas.fill(box(-HALF, y - BLOCK / 5, HALF, y), colour);
            y -= BLOCK / 5;
        }
        return;
    }
    canvas.fill(box(-HALF, -BLOCK, HALF, 0), MOLTEN.withAlpha(0.55));
    for (const auto& [radius, colour] : {std::pair{24.0, SUNLIGHT}, {17, EMBER}, {9, WHITE}})
        canvas.fill(star({0, -BLOCK / 2}, 2, 1.1 * radius, 0.9 * radius), colour);
}

/// Strips whose middles lie halfway between the copies. Mirrored about any copy, they fall on themselves again.
void weave(Canvas& canvas, int index) {
    constexpr int STRIPS = 6;
    for (int strip = 0; strip < STRIPS; ++strip)
        for (int row = -2; row * BLOCK < CEILING; ++row)
            canvas.placed({{SPACING * (strip - (STRIPS - 1) / 2.0), -BLOCK * (row + 2 * age(index, 0))}},
                          [&] { block(canvas, (row + strip) % 2 == 0); });
}

/// A dome of light. Where the copies overlap they add up to an even wall with soft ends.
void cloth(Canvas& canvas, int index) {
    canvas.layer(1, Blend::Over, [&] {
        weave(canvas, index);
        canvas.flood(wash(-170, 0, {MOLTEN.withAlpha(0.1), MOLTEN.withAlpha(0.25), SUNLIGHT}));
        canvas.layer(1, Blend::Keep, [&] {
            canvas.stretched({}, {140, CEILING}, [&] {
                canvas.flood(
                    RadialGradient{{}, 1, evenly({WHITE.withAlpha(0.4), WHITE.withAlpha(0.36), WHITE.withAlpha(0)})});
            });
        });
    });
}

/// A bed of fire, and two tongues that take turns to leap from it.
void fuel(Canvas& canvas, int index) {
    canvas.fill(oval({0, -22}, 70, 22), halo({0, -14}, 100, WHITE));
    for (const auto& [x, headStart] : {std::pair{-SPACING / 2, 0.0}, {SPACING / 2, 0.5}}) {
        const double life = age(index, headStart);
        const double tip = -mix(70, CEILING - 10, smoothStep(-0.1, 0.5, life));
        const double tail = mix(-14, tip, smoothStep(0.4, 1, life));
        canvas.fill(ribbon({{x, tail}, {x, mix(tail, tip, 0.5)}, {x, tip}}, {26 * (1 - life), 24, 12, 0}),
                    WHITE.withAlpha(0.85 - 0.5 * life * life));
    }
}

void flames(Canvas& canvas, int index) {
    const Stops gold{
        {0.05, rgb(0xc84010, 0)}, {0.25, rgb(0xe06c10, 0.8)}, {0.5, MOLTEN}, {0.8, rgb(0xffec88)}, {1, WHITE}};
    blaze(canvas, {gold, {0, -15}, polar(0.8, 360 * age(index, 0))}, [&](Canvas& heat) { fuel(heat, index); });
}

void debris(Canvas& canvas, int index) {
    constexpr int SPARKS = 7;
    Dice dice(2);
    for (int i = 0; i < SPARKS; ++i) {
        const double life = age(index, static_cast<double>(i) / SPARKS);
        const Vec2 flight{dice.between(-125, 125), -CEILING * dice.between(0.7, 0.95)};
        spark(canvas, flight * life + Vec2{dice.between(-30, 30), -14}, flight * (-0.07 * life), dice.between(2, 3.6),
              MOLTEN.withAlpha(smoothStep(1, 0.75, life)));
    }
    canvas.fill(path("M-70 -2 L-48 -12 L-40 -32 L-30 -14 L-24 -20 L-8 -9 L12 -12 L28 -38 L38 -16 L70 -2 Z"),
                wash(-36, -2, {rgb(0xd8781c), rgb(0x4c2418)}));
}

void paint(Canvas& canvas, int index) {
    cloth(canvas, index);
    flames(canvas, index);
    debris(canvas, index);
    canvas.erase(box(-170, -2, 170, 0));
}

std::vector<Placement> sprites(int) {
    std::vector<Placement> row;
    for (int i = 0; i < COPIES; ++i)
        row.push_back({{0.15 * zorvane::W + SPACING * i, zorvane::STANDING_LINE}, 0, 2, i % 2 == 1});
    return row;
}

} // namespace

Effect goldenEruption() {
    return {"particles", &zorvane::PARTICLE_EFFECT, {0.5, 1}, sprites, FRAMES, paint};
}

} // namespace art
