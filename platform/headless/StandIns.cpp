/*
 * Stands in for graphics, mixer and ads with objects that load by name alone and write down each
 * request. Pictures are tracked by weak pointers, so that the records do not keep them alive.
 * Sounds carry their file name from loading to playing, where it is noted with the channel and the
 * tick. Whether a sound is still playing is worked out from the clock, with no audio behind it.
 */
#include "platform/headless/StandIns.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace platform {

namespace {

/// The advances of the printable ASCII characters in the game's font, in thousandths of an em.
constexpr std::array ADVANCES{238, 300, 367, 676, 668, 619, 667, 187, 319, 322, 455, 557, 240, 526, 241, 545,
                              646, 438, 564, 555, 570, 538, 565, 557, 569, 554, 285, 284, 516, 570, 623, 480,
                              655, 642, 719, 604, 778, 609, 551, 650, 675, 315, 512, 653, 500, 942, 683, 723,
                              642, 719, 691, 702, 588, 697, 617, 953, 637, 613, 698, 386, 660, 385, 361, 569,
                              285, 470, 472, 420, 433, 404, 342, 450, 517, 236, 236, 516, 236, 765, 540, 441,
                              498, 452, 403, 346, 352, 494, 448, 635, 426, 489, 472, 335, 276, 335, 441};
constexpr int OTHER_ADVANCE = 500;

// The sounds that the mixer hands out, which `play` relies on to find the file name.
struct NamedSound final : Sound {
    explicit NamedSound(std::string name) : file(std::move(name)) {}
    std::string file;
};

} // namespace

std::shared_ptr<Picture> BlindGraphics::loadPicture(const std::string& file) {
    // A new name gets an empty pointer here, which locks to null just as that of a released
    // picture does.
    std::weak_ptr<Picture>& known = _mPictures[file];
    std::shared_ptr<Picture> picture = known.lock();
    if (!picture)
        known = picture = std::make_shared<Picture>();
    return picture;
}

double BlindGraphics::measureText(std::string_view row, const std::string&, double size) {
    double thousandths = 0;
    // The bytes are unsigned, so those from 0x80 up fall outside the table and do not turn into
    // negative indices.
    for (const unsigned char byte : row) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx and add no width.
        // "Aé" is 41 C3 A9: 642 for the A, 500 for C3 and nothing for A9, so 1.142 times `size`
        // times `FONT_EM`.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (byte >= ' ' && byte <= '~')
            thousandths += ADVANCES[byte - ' '];
        else if (!continuesCharacter)
            thousandths += OTHER_ADVANCE;
    }
    return thousandths / 1000 * size * FONT_EM;
}

std::shared_ptr<Picture> LosingGraphics::loadPicture(const std::string& file) {
    if (_mLost.contains(file))
        return nullptr;
    // The graphics below are asked every time, for they may refuse a file that they have found damaged since.
    std::shared_ptr<Picture> picture = _mGraphics.loadPicture(file);
    std::weak_ptr<Picture>& known = _mPictures[file];
    // A released picture locks to null, so a new one counts as read even if it has the same
    // address. A failed load changes nothing.
    if (picture && picture != known.lock()) {
        ++picturesRead;
        known = picture;
    }
    return picture;
}

std::size_t LosingGraphics::picturesHeld() const {
    // Names whose pictures are gone stay in the map, so its size would be too large.
    return static_cast<std::size_t>(
        std::ranges::count_if(_mPictures, [](const auto& known) { return !known.second.expired(); }));
}

double LosingGraphics::measureText(std::string_view row, const std::string& font, double size) {
    return _mGraphics.measureText(row, font, size);
}

SoundPtr RecordingMixer::loadSound(const std::string& file) {
    // Lost files are counted too; `loadStream` called directly, or through `soundDecoder`, is not.
    ++decodedAtOnce;
    return loadStream(file);
}

SoundPtr RecordingMixer::loadStream(const std::string& file) {
    return _mLost.contains(file) ? nullptr : std::make_shared<NamedSound>(file);
}

// Whether it is lost is settled here, for the set of lost files belongs to the caller's thread.
std::function<SoundPtr()> RecordingMixer::soundDecoder(const std::string& file) {
    // The decoder carries the finished sound, so it touches neither the set nor the mixer when
    // another thread runs it.
    return [sound = loadStream(file)] { return sound; };
}

void RecordingMixer::play(Sound& sound, const PlayOptions& options) {
    const std::int64_t now = _mCurrentTick();
    // The cast is unchecked: `sound` must come from this kind of mixer.
    played.push_back({static_cast<NamedSound&>(sound).file, options.channel, now});
    // Channels count from 1. A sound started at tick 100 with a `loopCount` of 2 ends at 100 + 2 *
    // `TICKS_PER_SECOND`; a count of 0 ends at once.
    _mEndTicks[options.channel - 1] = options.loopCount == FOREVER ? std::numeric_limits<std::int64_t>::max()
                                                                   : now + options.loopCount * TICKS_PER_SECOND;
}

bool RecordingMixer::isPlaying(int channel) const {
    // The end tick itself is already silent, so a channel that holds 0 is idle even at tick 0.
    return _mCurrentTick() < _mEndTicks[channel - 1];
}

void RecordingMixer::stop(int channel) {
    _mEndTicks[channel - 1] = 0;
}

// The listener is not kept, so no ad event comes back from here.
void RecordingAds::initialize(const std::string& network, const std::string& identifier, Listener) {
    calls.push_back("initialize " + network + " " + identifier);
}

void RecordingAds::show(const std::string& kind, const AdPlacement& placement) {
    std::ostringstream call;
    call << "show " << kind << ' ' << placement.position.x << ' ' << placement.position.y;
    calls.push_back(call.str());
}

void RecordingAds::hide() {
    calls.emplace_back("hide");
}

} // namespace platform
