// Ethiopia's lightning: a ball of light at the ends of his locks, from which bolts fan out ahead of him. The game hides
// it after the sixth frame or so, so it is at full strength from the second.
#include "tools/art/effects/Effect.h"
#include "tools/art/effects/Fire.h"
#include "tools/art/paint/Lightning.h"
#include "tools/art/paint/Noise.h"

#include <array>

namespace art {
namespace {

constexpr std::array STRENGTHS{0.6, 1.0, 0.92, 1.0, 0.95, 1.0, 0.8, 0.62, 0.45, 0.3};
/// Where his locks end as he throws them forwards, and how steeply the blast falls from there.
constexpr Vec2 SOURCE{62, -112};
constexpr double AIM = 13;
/// The frame's edges, with room for the glow.
constexpr Bounds FIELD{4, -212, 704, 212};
constexpr Colour ARC = rgb(0x40c8ff);
constexpr Colour VIOLET = rgb(0x8858ff);

void bolts(Canvas& canvas, Dice& dice, double strength) {
    const auto strike = [&](double angle, double reach, double width, Colour colour) {
        lightningBolt(canvas, {SOURCE, SOURCE + polar(reach * strength, AIM + angle + dice.between(-3, 3)),
                               width * strength, colour, static_cast<std::uint32_t>(dice.below(1000)), 4});
    };
    for (const double angle : {-17, 28})
        strike(angle, 400, 4, VIOLET);
    for (const double angle : {-9, 13})
        strike(angle, 580, 6.5, ARC);
    strike(0, 630, 13, ARC);
}

void paint(Canvas& canvas, int index) {
    const double strength = STRENGTHS.at(index);
    Dice dice(index + 1);
    canvas.stretched({310 * strength + 20, SOURCE.y + 80 * strength}, Vec2{320, 160} * strength,
                     [&] { canvas.flood(halo({}, 1, rgb(0x3858ff, 0.5))); });
    bolts(canvas, dice, strength);
    for (int i = 0; i < 26; ++i) {
        const double angle = AIM + dice.between(-17, 17);
        spark(canvas, SOURCE + polar(dice.between(90, 600) * strength, angle), polar(-22, angle), dice.between(1.5, 3),
              ARC);
    }
    canvas.flood(halo(SOURCE, 50, ARC));
    canvas.fill(star({}, 4, 46 * strength, 10).placed({SOURCE, 25.0 * index}), WHITE);
    canvas.flood(halo(SOURCE, 40, WHITE));
    canvas.layer(1, Blend::Keep, [&] {
        canvas.blurred(5, [&] {
            canvas.fill(roundedBox(FIELD.xMin + 8, FIELD.yMin + 12, FIELD.xMax - 12, FIELD.yMax - 12, 60), WHITE);
        });
    });
}

} // namespace

Effect electricHair() {
    return {"lightning",
            &zorvane::ELECTRIC_HAIR_EFFECT,
            {0, 0.5},
            alwaysAt({STARTING_PLACE + Vec2{100, -190}, 0, 2.5}),
            static_cast<int>(STRENGTHS.size()),
            paint};
}

} // namespace art
