// The voices of the monsters and of the fallen.
#include "tools/sound/effects/Effect.h"
#include "tools/sound/effects/Effects.h"
#include "tools/sound/effects/Synthesis.h"

namespace sound {
namespace {

/// The blow that ends the fight, a cry, the fall to the ground, and a bell that tolls until the continue screen.
Stereo knockout(const Voice& cry, std::string_view bell, double fall) {
    Effect effect(2.6, 1.8);
    effect.strike(DUNUN, 'b', {.level = -2, .reverb = 0.3});
    effect.add(noise({.centre = {{0, 1800}, {0.2, 400}}, .volume = struck(0.25)}), {.level = -6, .reverb = 0.4});
    effect.add(saturated(voice(cry), 1.8), {.at = 0.04, .reverb = 0.35});
    effect.add(saturated(noise({.centre = {{0, 260}, {0.2, 90}}, .volume = struck(0.4)}), 2.5),
               {.at = fall, .level = -2, .reverb = 0.2});
    effect.play(GONG, bell, 1.5, {.at = fall, .level = -6, .reverb = 0.4});
    return effect.finish(GRAND_PUNCH);
}

} // namespace

/// A snarl that is over by the time the punch is.
Stereo monsterAttack() {
    const Curve snarl{{0, 0}, {0.005, 0.5}, {0.09, 1}, {0.24, 0.8}, {0.4, 0}};
    Effect effect(0.5, 0.4);
    effect.add(saturated(voice({.pitch = {{0, 85}, {0.11, 135}, {0.4, 75}},
                                .volume = snarl,
                                .firstFormant = {{0, 380}, {0.1, 700}, {0.4, 520}},
                                .secondFormant = {{0, 900}, {0.1, 1250}, {0.4, 950}},
                                .rasp = 0.9}),
                         3),
               {.reverb = 0.15});
    effect.add(noise({.centre = {{0, 900}, {0.12, 1900}, {0.4, 900}}, .volume = snarl, .resonance = 2, .flutter = 31}),
               {.level = -9});
    return effect.finish(PLAIN_PUNCH);
}

/// A groan that sinks, and the spirit leaving as the body fades.
Stereo monsterKnockout() {
    Effect effect(1.5, 1.2);
    effect.add(saturated(voice({.pitch = {{0, 130}, {0.1, 155}, {0.5, 85}, {0.9, 48}},
                                .volume = {{0, 0}, {0.005, 0.6}, {0.1, 1}, {0.5, 0.7}, {0.9, 0}},
                                .firstFormant = {{0, 680}, {0.4, 500}, {0.9, 300}},
                                .secondFormant = {{0, 1150}, {0.4, 880}, {0.9, 650}},
                                .rasp = 0.7}),
                         2.5),
               {.reverb = 0.25});
    effect.add(
        noise({.centre = {{0, 500}, {1, 3000}}, .volume = {{0, 0}, {0.35, 1}, {1, 0}}, .resonance = 7, .flutter = 11}),
        {.at = 0.35, .level = -11, .reverb = 0.6});
    return effect.finish(PLAIN_PUNCH);
}

Stereo heroKnockout() {
    return knockout({.pitch = {{0, 190}, {0.08, 255}, {0.3, 235}, {0.6, 165}, {0.85, 105}},
                     .volume = {{0, 0}, {0.03, 1}, {0.4, 0.85}, {0.65, 0.4}, {0.85, 0}},
                     .firstFormant = {{0, 620}, {0.08, 780}, {0.5, 720}, {0.85, 480}},
                     .secondFormant = {{0, 1100}, {0.08, 1280}, {0.85, 950}},
                     .rasp = 0.35},
                    "D3", 0.7);
}

/// An older, deeper voice, and a longer fall.
Stereo safariKnockout() {
    return knockout({.pitch = {{0, 125}, {0.09, 180}, {0.35, 168}, {0.7, 118}, {1, 72}},
                     .volume = {{0, 0}, {0.03, 1}, {0.45, 0.85}, {0.75, 0.35}, {1, 0}},
                     .firstFormant = {{0, 500}, {0.09, 660}, {0.6, 580}, {1, 380}},
                     .secondFormant = {{0, 900}, {0.09, 1080}, {1, 780}},
                     .rasp = 0.5},
                    "A2", 0.85);
}

} // namespace sound
