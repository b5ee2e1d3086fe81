// The everyday sounds of a fight. They are heard over and over, so they are short and keep out of the piercing treble.
#include "tools/sound/effects/Effect.h"
#include "tools/sound/effects/Effects.h"
#include "tools/sound/effects/Synthesis.h"

namespace sound {

/// Some combo steps start this on up to seven updates in a row. It is all noise, which thickens when it overlaps
/// itself where a tone would buzz.
Stereo whoosh() {
    Effect effect(0.22, 0.25);
    effect.add(noise({.centre = {{0, 500}, {0.055, 1500}, {0.2, 420}},
                      .volume = {{0, 0}, {0.004, 0.2}, {0.055, 1}, {0.09, 0.4}, {0.14, 0.1}, {0.2, 0}},
                      .resonance = 1.8}),
               {.reverb = 0.08});
    effect.add(
        noise({.centre = {{0, 200}, {0.06, 380}, {0.16, 160}}, .volume = {{0, 0}, {0.06, 1}, {0.1, 0.3}, {0.16, 0}}}),
        {.level = -7});
    return effect.finish(OVERLAPPING_PUNCH);
}

/// The thump of the body, the smack of skin, and a knock between them that a telephone's loudspeaker can play.
Stereo hit() {
    Effect effect(0.22, 0.3);
    effect.add(saturated(tone({.pitch = {{0, 230}, {0.025, 115}, {0.16, 58}}, .volume = struck(0.17)}), 4), {});
    effect.add(saturated(noise({.centre = {{0, 2000}, {0.07, 800}}, .volume = struck(0.09), .resonance = 0.7}), 3),
               {.level = -4, .reverb = 0.15});
    effect.add(saturated(noise({.centre = {{0, 600}, {0.1, 300}}, .volume = struck(0.14)}), 2), {.level = -3});
    effect.strike(CONGAS, 's', {.level = -9, .reverb = 0.1});
    return effect.finish(GRAND_PUNCH);
}

/// A surge as long as a dash. It starts together with the whoosh, so it swells after the whoosh has passed; Egypt's
/// combo starts it on three updates in a row.
Stereo charge() {
    const Curve surge{{0, 0}, {0.004, 0.35}, {0.16, 1}, {0.28, 0.5}, {0.45, 0}};
    Effect effect(0.55, 0.5);
    effect.strike(DUNUN, 'l', {.level = -4});
    effect.add(noise({.centre = {{0, 300}, {0.2, 1300}, {0.45, 2400}}, .volume = surge, .resonance = 3, .flutter = 34}),
               {.reverb = 0.2});
    effect.add(tone({.pitch = {{0, 80}, {0.2, 190}, {0.45, 260}}, .volume = surge, .grit = 2.5}), {.level = -3});
    return effect.finish(OVERLAPPING_PUNCH);
}

/// Ethiopia's dash: a spark, and an arc that tears across the stage in 300 ms.
Stereo electricDash() {
    const Curve arc{{0, 0}, {0.003, 0.7}, {0.12, 1}, {0.3, 0.5}, {0.42, 0}};
    Effect effect(0.6, 0.6);
    effect.add(tone({.pitch = {{0, 2200}, {0.04, 600}, {0.12, 180}}, .volume = struck(0.14), .grit = 1}),
               {.level = -2, .reverb = 0.25});
    effect.add(tone({.pitch = {{0, 95}, {0.14, 170}, {0.42, 110}}, .volume = arc, .grit = 6, .gritRatio = 2.01}),
               {.level = -2, .reverb = 0.15});
    effect.add(saturated(crackle({.rate = {{0, 900}, {0.42, 150}}, .volume = arc, .centre = 2800}), 4),
               {.level = -8, .reverb = 0.2});
    effect.add(noise({.centre = {{0, 700}, {0.3, 2000}}, .volume = arc, .resonance = 2, .flutter = 55}), {.level = -5});
    return effect.finish(PLAIN_PUNCH);
}

Stereo coinsDropping() {
    struct Coin {
        double pitch;
        Placement landing;
    };
    static constexpr Coin COINS[]{
        {2350, {0, -2, -0.1, 0.2}},    {3140, {0.05, 0, 0.3, 0.2}},   {2640, {0.11, -2, -0.35, 0.2}},
        {3520, {0.15, -3, 0.15, 0.2}}, {2960, {0.24, -5, 0.4, 0.25}}, {3950, {0.3, -8, -0.25, 0.25}},
        {3140, {0.4, -9, 0.1, 0.3}},   {3520, {0.46, -13, 0.2, 0.3}},
    };
    Effect effect(0.85, 0.6);
    effect.add(saturated(tone({.pitch = {{0, 170}, {0.08, 80}}, .volume = struck(0.12)}), 2), {.level = -1});
    effect.strike(TAMBOURINE, 'x', {.level = -7});
    for (const Coin& coin : COINS)
        effect.add(tone({.pitch = coin.pitch, .volume = struck(0.24), .grit = 0.7, .gritRatio = 1.47}), coin.landing);
    effect.play(GLOCKENSPIEL, "G6 D7", 0.3, {.at = 0.05, .level = -4, .reverb = 0.3}, 0.1);
    return effect.finish(PLAIN_PUNCH);
}

} // namespace sound
