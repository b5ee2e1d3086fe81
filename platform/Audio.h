// Sounds and music on numbered channels. Whatever could not be loaded is null, and playing it is silent.
#pragma once

#include "platform/SheetLayout.h"
#include "platform/WorkQueue.h"

#include <array>
#include <future>
#include <map>
#include <memory>
#include <string>

namespace platform {

class LostAssets;
class Mixer;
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

    Audio(Mixer& mixer, LostAssets& lostAssets);
    ~Audio();

    /// Decoded at once, unless it is kept decoded.
    SoundPtr loadSound(const std::string& file);
    /// Starts decoding the file on a thread of its own, and keeps the sound from then on, so that a later
    /// `loadSound` of it only waits for that decoding, if it is not done yet.
    void keepDecoded(const std::string& file);
    /// Decoded while it plays.
    SoundPtr loadStream(const std::string& file);
    /// Stops the sound wherever it plays, and lets go of it.
    void dispose(SoundPtr& sound);

    /// Answers the channel, or 0 when nothing is played. A channel that is busy keeps what it plays.
    int play(const SoundPtr& sound, PlayOptions options = {});
    bool isPlaying(int channel) const;
    void stop(int channel);
    void stopAll();

    /// Keeps channels 1 to `count` for sounds that ask for them by number.
    void reserveChannels(int count);
    /// From 0 to 1. It holds for whatever the channel plays later.
    void setVolume(int channel, double volume);
    double volume(int channel) const;

private:
    struct Channel {
        SoundPtr sound; ///< The last one played, which must outlast its playing.
        double volume = 1;
    };

    static bool isChannel(int channel) { return channel >= 1 && channel <= CHANNEL_COUNT; }
    int freeChannel() const;
    SoundPtr reportIfLost(SoundPtr sound, const std::string& file);

    Mixer& _mMixer;
    LostAssets& _mLostAssets;
    std::array<Channel, CHANNEL_COUNT> _mChannels;
    int _mReservedCount = 0;

    std::map<std::string, std::shared_future<SoundPtr>, std::less<>> _mKept;
    /// Last, so that it has stopped before the rest goes. Sounds that it has not begun are dropped on quitting.
    WorkQueue _mDecoder;
};

} // namespace platform
