/*
 * Flips the music and effect switches and applies them as volume 1 or 0 over a range of channels.
 * Channels count from 1 and both ends of a range are included.
 */
#include "code/shell/AudioChannels.h"

namespace zorvane {

using platform::Audio;

namespace {

// With two music channels, effects start at 3.
constexpr int FIRST_EFFECT_CHANNEL = MUSIC_CHANNEL_COUNT + 1;

bool toggle(bool& isOn, Audio& audio, int firstChannel, int lastChannel) {
    isOn = !isOn;
    for (int channel = firstChannel; channel <= lastChannel; ++channel)
        audio.setVolume(channel, isOn ? 1 : 0);
    return isOn;
}

} // namespace

bool ToggleGameMusic(GameContext& game) {
    return toggle(game.settings.GameMusicOn, game.platform.audio(), 1, MUSIC_CHANNEL_COUNT);
}

bool ToggleGameSound(GameContext& game) {
    return toggle(game.settings.GameSoundOn, game.platform.audio(), FIRST_EFFECT_CHANNEL, Audio::CHANNEL_COUNT);
}

void stopSoundEffects(Audio& audio) {
    for (int channel = FIRST_EFFECT_CHANNEL; channel <= Audio::CHANNEL_COUNT; ++channel)
        audio.stop(channel);
}

} // namespace zorvane
