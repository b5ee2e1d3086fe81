// The devices of a headless host. They show and sound nothing, and note what they are asked for.
#pragma once

#include "platform/Graphics.h"
#include "platform/Mixer.h"
#include "platform/headless/HeadlessHost.h"

#include <array>
#include <map>
#include <set>

namespace platform {

using FileNames = std::set<std::string>;

/// Loads any picture without reading it, and measures text by a table of the font's widths. As a real host does, it
/// hands out one picture of a file for as long as that picture is held.
class BlindGraphics final : public Graphics {
public:
    std::shared_ptr<Picture> loadPicture(const std::string& file) override;
    double measureText(std::string_view row, const std::string& font, double size) override;

private:
    std::map<std::string, std::weak_ptr<Picture>, std::less<>> _mPictures;
};

/// Other graphics, less the files that have been declared lost. It counts the files that the graphics below read,
/// which is each time that they hand out a picture other than the one already held.
class LosingGraphics final : public Graphics {
public:
    LosingGraphics(Graphics& graphics, const FileNames& lost) : _mGraphics(graphics), _mLost(lost) {}

    std::shared_ptr<Picture> loadPicture(const std::string& file) override;
    double measureText(std::string_view row, const std::string& font, double size) override;

    int picturesRead = 0;
    std::size_t picturesHeld() const;

private:
    Graphics& _mGraphics;
    const FileNames& _mLost;
    std::map<std::string, std::weak_ptr<Picture>, std::less<>> _mPictures;
};

/// Every sound lasts one second of the clock.
class RecordingMixer final : public Mixer {
public:
    RecordingMixer(std::function<std::int64_t()> currentTick, const FileNames& lost)
        : _mCurrentTick(std::move(currentTick)), _mLost(lost) {}

    SoundPtr loadSound(const std::string& file) override;
    SoundPtr loadStream(const std::string& file) override;
    std::function<SoundPtr()> soundDecoder(const std::string& file) override;
    void play(Sound& sound, const PlayOptions& options) override;
    bool isPlaying(int channel) const override;
    void stop(int channel) override;
    void setVolume(int, double) override {}

    std::vector<PlayedSound> played;
    /// Sounds decoded by `loadSound`, on the thread that asked for them, not ahead on another.
    int decodedAtOnce = 0;

private:
    std::function<std::int64_t()> _mCurrentTick;
    const FileNames& _mLost;
    std::array<std::int64_t, Audio::CHANNEL_COUNT> _mEndTicks{};
};

class RecordingAds final : public Ads {
public:
    void initialize(const std::string& network, const std::string& identifier, Listener listener) override;
    void show(const std::string& kind, const AdPlacement& placement) override;
    void hide() override;

    std::vector<std::string> calls;
};

class RecordingConsole final : public Console {
public:
    void print(std::string_view line) override { printed.emplace_back(line); }
    void reportError(std::string_view line) override { errors.emplace_back(line); }

    std::vector<std::string> printed;
    std::vector<std::string> errors;
    std::vector<std::string> shown; ///< To the player.

protected:
    void showPlayer(std::string_view line) override { shown.emplace_back(line); }
};

} // namespace platform
