// The seam between the audio channels and whatever makes them heard. Channels are counted from 1 and always valid.
#pragma once

#include "platform/Audio.h"

#include <functional>
#include <string>

namespace platform {

/// A loaded sound file, in whatever form its Mixer keeps it.
class Sound {
public:
    virtual ~Sound() = default;
};

class Mixer {
public:
    virtual ~Mixer() = default;

    /// Both answer null for a file that is missing or corrupt.
    virtual SoundPtr loadSound(const std::string& file) = 0;
    virtual SoundPtr loadStream(const std::string& file) = 0;
    /// Does what `loadSound` does in two halves: whatever must happen on the caller's thread happens now, and the
    /// answer decodes the sound on any thread, once. It answers null as `loadSound` does.
    virtual std::function<SoundPtr()> soundDecoder(const std::string& file) = 0;

    /// The options name a channel that is silent.
    virtual void play(Sound& sound, const PlayOptions& options) = 0;
    virtual bool isPlaying(int channel) const = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;
};

} // namespace platform
