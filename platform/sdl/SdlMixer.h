// Makes the audio channels heard. One stream plays at a time: starting another ends it. Without a sound device
// everything takes its usual time, in silence.
#pragma once

#include "platform/Console.h"
#include "platform/Mixer.h"
#include "platform/sdl/AssetFolder.h"

#include <mutex>

namespace platform {

class SdlMixer final : public Mixer {
public:
    SdlMixer(AssetFolder& assets, Console& console);
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;
    ~SdlMixer() override;

    SoundPtr loadSound(const std::string& file) override;
    SoundPtr loadStream(const std::string& file) override;
    std::function<SoundPtr()> soundDecoder(const std::string& file) override;
    void play(Sound& sound, const PlayOptions& options) override;
    bool isPlaying(int channel) const override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;

    /// Holds every channel where it is, or lets them all go on.
    void setPaused(bool paused);

private:
    AssetFolder& _mAssets;
    /// The mixer's library promises nothing of loading on two threads at once.
    std::mutex _mLoadingMutex;
    int _mStreamChannel = 0;
};

} // namespace platform
