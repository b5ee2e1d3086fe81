// The sounds of the menus.
#include "tools/sound/effects/Effect.h"
#include "tools/sound/effects/Effects.h"
#include "tools/sound/effects/Synthesis.h"
#include "tools/sound/music/Pieces.h"
#include "tools/sound/score/Recording.h"

namespace sound {

/// Dies away before the logo's six and a half seconds are up.
Stereo makersJingle() {
    constexpr double RING_OUT = 1.7;
    return finishEffect(record(makersTheme(), RING_OUT), PLAIN_PUNCH);
}

/// Open fifths on A and D, which suit both the title's D minor and the select screen's A minor.
Stereo startFanfare() {
    constexpr double SECOND_CHORD = 0.13;
    Effect effect(1.3, 1.3);
    effect.strike(DUNUN, 'l', {.level = -3, .reverb = 0.2});
    effect.play(BRASS, "A3 E4 A4", 0.08, {.level = -2, .pan = -0.2, .reverb = 0.3});
    effect.strike(DUNUN, 'b', {.at = SECOND_CHORD, .level = -1, .reverb = 0.2});
    effect.play(BRASS, "D3 D4 A4 D5", 0.45, {.at = SECOND_CHORD, .pan = 0.1, .reverb = 0.35});
    effect.strike(CRASH, 'x', {.at = SECOND_CHORD, .level = -11, .pan = -0.3, .reverb = 0.2});
    effect.play(KALIMBA, "D5 A5 D6", 0.4, {.at = SECOND_CHORD, .level = -7, .pan = 0.35, .reverb = 0.4}, 0.06);
    return effect.finish(GRAND_PUNCH);
}

Stereo selectChime() {
    Effect effect(0.4, 0.6);
    effect.strike(CONGAS, 's', {.level = -7});
    effect.play(MARIMBA, "E5 A5", 0.2, {.reverb = 0.2}, 0.06);
    effect.add(tone({.pitch = 1760, .volume = struck(0.25)}), {.at = 0.06, .level = -12, .reverb = 0.3});
    return effect.finish(PLAIN_PUNCH);
}

} // namespace sound
