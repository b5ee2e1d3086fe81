// Sounds and music on numbered channels. Whatever could not be loaded is null, and playing it is silent.
#pragma once

#include "platform/SheetLayout.h"

#include <memory>
#include <string>

namespace platform {

class Sound;
using SoundPtr = std::shared_ptr<Sound>;

struct PlayOptions {
    int channel = 0; ///< 0 picks a free channel that is not reserved.
    int loopCount = 1;
    double fadeIn = 0; ///< Milliseconds.
};

class Audio {
public:
    /// Channels are counted from 1.
    static constexpr int CHANNEL_COUNT = 32;

    /// Decoded at once.
    SoundPtr loadSound(const std::string& file);
    /// Decoded while it plays.
    SoundPtr loadStream(const std::string& file);
    /// Stops the sound wherever it plays, and lets go of it.
    void dispose(SoundPtr& sound);

    /// Answers the channel, or 0 when nothing is played.
    int play(const SoundPtr& sound, PlayOptions options = {});
    bool isPlaying(int channel) const;
    void stop(int channel);
    void stopAll();

    /// Keeps channels 1 to `count` for sounds that ask for them by number.
    void reserveChannels(int count);
    /// From 0 to 1. It holds for whatever the channel plays later.
    void setVolume(int channel, double volume);
    double volume(int channel) const;
};

} // namespace platform
