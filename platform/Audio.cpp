/*
 * Plays sounds through the mixer and remembers for each channel its sound and volume. That record
 * holds a share in the sound, which keeps it alive while the mixer plays it.
 */
#include "platform/Audio.h"

#include "platform/LostAssets.h"
#include "platform/Mixer.h"

#include <algorithm>

namespace platform {

Audio::Audio(Mixer& mixer, LostAssets& lostAssets) : _mMixer(mixer), _mLostAssets(lostAssets) {}

Audio::~Audio() {
    stopAll();
}

SoundPtr Audio::loadSound(const std::string& file) {
    // `get` waits if decoding is not done. A kept file that failed is reported here, when it is
    // asked for.
    if (const auto kept = _mKept.find(file); kept != _mKept.end())
        return reportIfLost(kept->second.get(), file);
    return reportIfLost(_mMixer.loadSound(file), file);
}

void Audio::keepDecoded(const std::string& file) {
    // A shared future can be read by every later `loadSound`, a plain one only once.
    if (!_mKept.contains(file))
        _mKept.emplace(file, _mDecoder.run(_mMixer.soundDecoder(file)).share());
}

SoundPtr Audio::loadStream(const std::string& file) {
    return reportIfLost(_mMixer.loadStream(file), file);
}

SoundPtr Audio::reportIfLost(SoundPtr sound, const std::string& file) {
    if (!sound)
        _mLostAssets.report(file);
    return sound;
}

void Audio::dispose(SoundPtr& sound) {
    // A null sound must skip the loop, as it would match every channel that holds none. A sound
    // kept decoded stays in `_mKept` even after this.
    for (int channel = 1; sound && channel <= CHANNEL_COUNT; ++channel)
        if (_mChannels[channel - 1].sound == sound)
            stop(channel);
    sound.reset();
}

int Audio::play(const SoundPtr& sound, PlayOptions options) {
    if (options.channel == 0)
        options.channel = freeChannel();
    // When no channel is free, the number is still 0, which `isChannel` turns down.
    if (!sound || !isChannel(options.channel) || isPlaying(options.channel))
        return 0;
    _mMixer.play(*sound, options);
    _mChannels[options.channel - 1].sound = sound;
    return options.channel;
}

int Audio::freeChannel() const {
    // With 4 channels reserved the search starts at 5; with all 32 reserved it finds none.
    for (int channel = _mReservedCount + 1; channel <= CHANNEL_COUNT; ++channel)
        if (!isPlaying(channel))
            return channel;
    return 0;
}

bool Audio::isPlaying(int channel) const {
    return isChannel(channel) && _mMixer.isPlaying(channel);
}

void Audio::stop(int channel) {
    if (!isChannel(channel))
        return;
    // The mixer stops first, because letting go of the sound may free it.
    _mMixer.stop(channel);
    _mChannels[channel - 1].sound.reset();
}

void Audio::stopAll() {
    for (int channel = 1; channel <= CHANNEL_COUNT; ++channel)
        stop(channel);
}

void Audio::reserveChannels(int count) {
    _mReservedCount = std::clamp(count, 0, CHANNEL_COUNT);
}

void Audio::setVolume(int channel, double volume) {
    if (!isChannel(channel))
        return;
    _mChannels[channel - 1].volume = std::clamp(volume, 0.0, 1.0);
    _mMixer.setVolume(channel, _mChannels[channel - 1].volume);
}

double Audio::volume(int channel) const {
    return isChannel(channel) ? _mChannels[channel - 1].volume : 0;
}

} // namespace platform
