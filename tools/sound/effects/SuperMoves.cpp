// The super moves. The named moments are those of each move's animation, in seconds from its start.
#include "tools/sound/effects/Effect.h"
#include "tools/sound/effects/Effects.h"
#include "tools/sound/effects/Synthesis.h"

namespace sound {
namespace {

/// A blow to the earth, which rolls on for `length`.
void addImpact(Effect& effect, double at, double length) {
    // The three layers start together and are heard as one blow: the drum knocks, the sinking tone
    // gives weight and the darkening noise spreads it. Curves count from their layer's own start,
    // so only `at` moves the blow. `length` must exceed 0.15, or the points of the noise's centre
    // fall out of order.
    effect.strike(DUNUN, 'b', {.at = at, .level = -2, .reverb = 0.3});
    effect.add(saturated(tone({.pitch = {{0, 150}, {0.08, 62}, {length, 38}}, .volume = struck(length)}), 3),
               {.at = at, .level = -3});
    effect.add(
        saturated(
            noise({.centre = {{0, 2200}, {0.15, 600}, {length, 160}}, .volume = struck(length), .resonance = 0.6}), 3),
        {.at = at, .reverb = 0.35});
}

/// Power gathering, from nothing until `release`.
void addWindUp(Effect& effect, double release, double fromPitch, double toPitch) {
    // Jumps to a quarter in 4 milliseconds, climbs to full and is silent again at `release`, so
    // that a blow placed there breaks out of a dip. `release` must exceed 0.044 to keep the points
    // in order. For 0.52 they lie at 0, 0.004, 0.48 and 0.52.
    const Curve swell{{0, 0}, {0.004, 0.25}, {release - 0.04, 1}, {release, 0}};
    effect.add(tone({.pitch = {{0, fromPitch}, {release, toPitch}}, .volume = swell, .grit = 2, .gritRatio = 1.5}),
               {.level = -9, .pan = -0.2, .reverb = 0.25});
    effect.add(noise({.centre = {{0, 350}, {release, 2800}}, .volume = swell, .resonance = 2.5}),
               {.level = -8, .pan = 0.2, .reverb = 0.25});
}

} // namespace

/// Ghana: a shout, the slam, and the ground shaking to the end of the move.
Stereo groundQuake() {
    constexpr double SLAM = 0.36;
    constexpr double QUAKE = 1.5 - SLAM;
    // Counted from the slam. QUAKE is 1.14, so the points lie at 0, 0.08, 0.94 and 1.44: placed at
    // SLAM, the rumble is gone at 1.8, within the effect's 2.1.
    const Curve tremor{{0, 0}, {0.08, 1}, {QUAKE - 0.2, 0.7}, {QUAKE + 0.3, 0}};
    Effect effect(2.1, 1.2);
    effect.strike(DUNUN, 'l', {.level = -7});
    // The volume curve ends at SLAM, which cuts the shout off just as the ground is hit. The
    // formants open from near "oh" to "ah" in 0.15 seconds and stay there, as a curve keeps its
    // last value.
    effect.add(saturated(voice({.pitch = {{0, 120}, {0.2, 185}, {SLAM, 150}},
                                .volume = {{0, 0}, {0.02, 0.6}, {0.22, 1}, {SLAM, 0}},
                                .firstFormant = {{0, 450}, {0.15, 760}},
                                .secondFormant = {{0, 950}, {0.15, 1220}},
                                .rasp = 0.45}),
                         2),
               {.level = -4, .reverb = 0.25});
    addImpact(effect, SLAM, 0.9);
    effect.add(saturated(noise({.centre = 130, .volume = tremor, .flutter = 14}), 3), {.at = SLAM, .level = -3});
    effect.add(saturated(crackle({.rate = {{0, 260}, {QUAKE, 50}}, .volume = tremor, .centre = 900}), 3),
               {.at = SLAM, .level = -7, .pan = 0.3, .reverb = 0.25});
    // Seven strokes from 0.56 on: the last begins at 0.56 + 6 * 0.135 = 1.37, before the move is
    // over at 1.5.
    effect.play(DUNUN, "E3 C3 G3 C3 E3 C3 A2", 0.3, {.at = SLAM + 0.2, .level = -6, .pan = -0.3, .reverb = 0.2}, 0.135);
    return effect.finish(GRAND_PUNCH);
}

/// South Africa: a flame catches, the bird is loosed with a screech, and it comes round again from behind.
Stereo fireBird() {
    constexpr double RELEASE = 0.52;
    constexpr double RETURN = 0.95;
    constexpr double END = 1.83;
    Effect effect(2.2, 1.3);
    effect.add(noise({.centre = {{0, 1500}, {0.15, 400}}, .volume = struck(0.2)}), {.level = -8});
    addWindUp(effect, RELEASE, 160, 520);
    // Burns through the whole move, so its curve names RELEASE and END directly. A layer placed at
    // a later moment has to subtract that moment, as END - RETURN does below.
    effect.add(
        saturated(crackle({.rate = 110, .volume = {{0, 0.4}, {RELEASE, 1}, {1.4, 0.8}, {END, 0}}, .centre = 2200}), 3),
        {.level = -12, .reverb = 0.2});
    effect.strike(DUNUN, 'b', {.at = RELEASE, .level = -3, .reverb = 0.2});
    // Lasts 0.65 seconds, from 0.52 to 1.17, and so still sounds when the bird turns up again at
    // 0.95. The first formant rises and falls with the pitch.
    effect.add(voice({.pitch = {{0, 1150}, {0.06, 1750}, {0.25, 1600}, {0.65, 1000}},
                      .volume = {{0, 0}, {0.03, 1}, {0.3, 0.8}, {0.65, 0}},
                      .firstFormant = {{0, 1400}, {0.06, 1750}, {0.65, 1100}},
                      .secondFormant = 3000,
                      .rasp = 0.5}),
               {.at = RELEASE, .level = -4, .reverb = 0.45});
    effect.add(saturated(noise({.centre = {{0, 1100}, {0.6, 280}},
                                .volume = {{0, 0}, {0.03, 1}, {0.65, 0}},
                                .resonance = 0.7,
                                .flutter = 12}),
                         2),
               {.at = RELEASE, .pan = 0.15, .reverb = 0.2});
    // Loudest and brightest together, 0.3 seconds in, which puts the pass at 1.25.
    effect.add(noise({.centre = {{0, 350}, {0.3, 1300}, {END - RETURN, 250}},
                      .volume = {{0, 0}, {0.3, 1}, {END - RETURN, 0}},
                      .flutter = 9}),
               {.at = RETURN, .level = -2, .pan = -0.15, .reverb = 0.3});
    return effect.finish(GRAND_PUNCH);
}

/// Nigeria: a fireball bursts overhead, whistles down and lands, and its debris falls in slow motion.
Stereo explosion() {
    constexpr double LANDING = 0.714;
    constexpr double AFTERMATH = 1.86 - LANDING;
    Effect effect(2.6, 1.8);
    effect.add(saturated(noise({.centre = {{0, 1600}, {0.5, 300}}, .volume = struck(0.7), .resonance = 0.7}), 2),
               {.level = -5, .reverb = 0.35});
    // The high resonance turns noise into a whistle. It falls silent 0.02 seconds before LANDING,
    // to leave a gap for the blow, and as the volume curve sets the length, the centre only gets
    // down to about 800.
    effect.add(noise({.centre = {{0, 2600}, {LANDING, 750}},
                      .volume = {{0, 0}, {LANDING - 0.06, 1}, {LANDING - 0.02, 0}},
                      .resonance = 30}),
               {.level = -7, .reverb = 0.25});
    addImpact(effect, LANDING, AFTERMATH + 0.6);
    effect.strike(CRASH, 'x', {.at = LANDING, .level = -12, .pan = -0.3, .reverb = 0.3});
    effect.add(saturated(crackle({.rate = {{0, 300}, {AFTERMATH, 30}},
                                  .volume = {{0, 1}, {AFTERMATH, 0.5}, {AFTERMATH + 0.3, 0}},
                                  .centre = 1400}),
                         3),
               {.at = LANDING + 0.15, .level = -10, .pan = 0.3, .reverb = 0.3});
    return effect.finish(GRAND_PUNCH);
}

/// Egypt: a temple bell, and a storm of wind, sand and voices that covers the stage for five seconds.
Stereo sandstorm() {
    constexpr double BREAK = 0.625;
    constexpr double STORM = 5 - BREAK;
    // STORM is 4.375, so the last two points lie at 4.075 and 4.675. Placed at BREAK, the gusts
    // end at 5.3, within the effect's 5.6.
    const Curve gusts{{0, 0},      {0.1, 1},    {1.1, 0.6},         {1.8, 1},
                      {2.6, 0.55}, {3.3, 0.85}, {STORM - 0.3, 0.5}, {STORM + 0.3, 0}};
    Effect effect(5.6, 2.2);
    effect.play(GONG, "D3 D4", 2, {.level = -5, .reverb = 0.4});
    addWindUp(effect, BREAK, 73, 220);
    addImpact(effect, BREAK, 1.6);
    // The centre turns 0.1 seconds after the gusts do, at 1.2, 1.9, 2.7 and 3.4, so the howl bends
    // with the loudness.
    effect.add(noise({.centre = {{0, 500}, {0.6, 950}, {1.2, 600}, {1.9, 1250}, {2.7, 650}, {3.4, 1050}, {STORM, 380}},
                      .volume = gusts,
                      .resonance = 9}),
               {.at = BREAK, .level = -5, .pan = -0.45, .reverb = 0.4});
    // A broader wind on the other side, whose centre turns at other times, so that the two sides
    // do not move as one.
    effect.add(noise({.centre = {{0, 900}, {1, 380}, {2, 800}, {3, 420}, {STORM, 300}}, .volume = gusts, .flutter = 6}),
               {.at = BREAK, .level = -5, .pan = 0.45, .reverb = 0.3});
    effect.add(crackle({.rate = 2500, .volume = gusts, .centre = 3200}), {.at = BREAK, .level = -15, .reverb = 0.3});
    effect.add(saturated(noise({.centre = 110, .volume = {{0, 1}, {2, 0.6}, {STORM, 0}}, .flutter = 13}), 2),
               {.at = BREAK, .level = -7});
    effect.play(CHOIR, "D3 A3 D4 Eb4", STORM - 1, {.at = BREAK, .level = -6, .reverb = 0.5}, 0.2);
    return effect.finish(GRAND_PUNCH);
}

} // namespace sound
