/*
 * Plays decoded sounds on SDL_mixer's channels and streams as its music, of which it has one.
 * `_mStreamChannel` remembers which channel the music stands for, so that stopping, asking and
 * setting the volume reach both. Channels count from 1 here and from 0 in the library.
 */
#include "platform/sdl/SdlMixer.h"

#include "platform/sdl/OggPages.h"
#include "platform/sdl/Sdl.h"

#include <SDL_mixer.h>

#include <cmath>

namespace platform {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 23 ms, so that a blow is heard as it lands.
constexpr int BUFFER_SAMPLES = 1024;
/// Half of the mixer's range is headroom: a fight piles several effects on top of the music, and the sum must not clip.
constexpr int FULL_VOLUME = MIX_MAX_VOLUME / 2;
constexpr int ALL_CHANNELS = -1;

/// Either decoded, or a stream with the bytes that it reads.
struct MixerSound final : Sound {
    SdlPtr<Mix_Chunk, Mix_FreeChunk> decoded;
    std::string bytes;
    // Declared after `bytes`, so that it is destroyed before the memory it reads from.
    SdlPtr<Mix_Music, Mix_FreeMusic> stream;
};

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0)
        return true;
    // Leaves the subsystem shut, so that another attempt starts it afresh with whatever driver is
    // then set.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// The bytes must outlast the reader. Null when they are damaged, and the mixer then loads nothing.
SDL_RWops* readerOf(const std::string& bytes) {
    return isDamagedOgg(bytes) ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int indexOf(int channel) {
    // Channel 0 would become -1, which the library takes for all channels.
    return channel - 1;
}

int volumeOf(int channel) {
    // A volume of -1 only asks and changes nothing.
    return Mix_Volume(indexOf(channel), -1);
}

} // namespace

SdlMixer::SdlMixer(AssetFolder& assets, Console& console) : _mAssets(assets) {
    if (!openDevice()) {
        console.reportError("No sound device: the game runs silent");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openDevice())
            throw sdlError("start the mixer");
    }
    Mix_AllocateChannels(Audio::CHANNEL_COUNT);
    // Follows the allocation, since new channels start at the library's full volume.
    Mix_Volume(ALL_CHANNELS, FULL_VOLUME);
}

SdlMixer::~SdlMixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundPtr SdlMixer::loadSound(const std::string& file) {
    return soundDecoder(file)();
}

std::function<SoundPtr()> SdlMixer::soundDecoder(const std::string& file) {
    // The file is read at once, but decoded when the function is called, on whichever thread calls
    // it. The function owns the bytes and uses the mixer, which must outlive it.
    return [this, bytes = _mAssets.read(file)]() -> SoundPtr {
        auto sound = std::make_shared<MixerSound>();
        const std::scoped_lock lock(_mLoadingMutex);
        sound->decoded.reset(Mix_LoadWAV_RW(readerOf(bytes), SDL_TRUE));
        return sound->decoded ? sound : nullptr;
    };
}

SoundPtr SdlMixer::loadStream(const std::string& file) {
    auto sound = std::make_shared<MixerSound>();
    // Stored in the sound before the reader is made, because the stream goes on reading from there
    // as it plays.
    sound->bytes = _mAssets.read(file);
    const std::scoped_lock lock(_mLoadingMutex);
    sound->stream.reset(Mix_LoadMUS_RW(readerOf(sound->bytes), SDL_TRUE));
    return sound->stream ? sound : nullptr;
}

void SdlMixer::play(Sound& sound, const PlayOptions& options) {
    constexpr int ENDLESS = -1;
    const auto& loaded = static_cast<MixerSound&>(sound);
    const bool isEndless = options.loopCount == FOREVER;
    const int fadeIn = static_cast<int>(options.fadeIn);
    if (loaded.stream) {
        // Halted before the volume changes, so that the old stream is not heard at the new
        // channel's volume.
        Mix_HaltMusic();
        _mStreamChannel = options.channel;
        Mix_VolumeMusic(volumeOf(options.channel));
        Mix_FadeInMusic(loaded.stream.get(), isEndless ? ENDLESS : options.loopCount, fadeIn);
        return;
    }
    // Channels count repeats after the first playing, while music counts playings: a `loopCount`
    // of 3 is 2 here and 3 above.
    const int repeats = isEndless ? ENDLESS : options.loopCount - 1;
    if (fadeIn > 0)
        Mix_FadeInChannel(indexOf(options.channel), loaded.decoded.get(), repeats, fadeIn);
    else
        Mix_PlayChannel(indexOf(options.channel), loaded.decoded.get(), repeats);
}

bool SdlMixer::isPlaying(int channel) const {
    // A paused sound still counts as playing.
    return Mix_Playing(indexOf(channel)) || (channel == _mStreamChannel && Mix_PlayingMusic());
}

void SdlMixer::stop(int channel) {
    Mix_HaltChannel(indexOf(channel));
    if (channel == _mStreamChannel)
        Mix_HaltMusic();
}

void SdlMixer::setVolume(int channel, double volume) {
    // A volume of 0.5 becomes 32 of the library's 128. It is kept on the mixer's channel even when
    // no stream plays, and `play` reads it there for the next one.
    Mix_Volume(indexOf(channel), static_cast<int>(std::lround(volume * FULL_VOLUME)));
    if (channel == _mStreamChannel)
        Mix_VolumeMusic(volumeOf(channel));
}

void SdlMixer::setPaused(bool paused) {
    if (paused) {
        Mix_Pause(ALL_CHANNELS);
        Mix_PauseMusic();
    } else {
        Mix_Resume(ALL_CHANNELS);
        Mix_ResumeMusic();
    }
}

} // namespace platform
