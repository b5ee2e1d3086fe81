/*
 * Wires a platform to devices that only take notes, and drives it tick by tick from the caller's
 * thread. Calls that act go to the platform's clock and input, while the questions are answered
 * from the records that the devices keep in `Parts`. Time passes only in `tick`, through which
 * `run`, `runUntil` and `tap` all go.
 */
#include "platform/headless/HeadlessHost.h"

#include "platform/headless/StandIns.h"
#include "platform/headless/TemporaryFolder.h"

#include <algorithm>

namespace platform {

// The order of the members matters: each is built after those it refers to and destroyed before
// them. The platform comes last, as it uses the four devices and perhaps the folder.
struct HeadlessHost::Parts {
    Parts(const HeadlessOptions& options, std::unique_ptr<Graphics> ownGraphics)
        : graphics(std::move(ownGraphics)),
          platform({losingGraphics, mixer, ads, console}, options.contentSize,
                   options.documentsFolder.empty() ? folder.emplace().path() : options.documentsFolder, options.seed) {}

    // Filled only while `platform` is being initialised, and only when the options name no folder.
    // It must be declared before `platform`, or it would be reset after being filled, and its
    // files would go before the platform did.
    std::optional<TemporaryFolder> folder;
    FileNames lost;
    std::unique_ptr<Graphics> graphics;
    LosingGraphics losingGraphics{*graphics, lost};
    // The mixer is built before the platform whose clock it reads, so the clock is looked up at
    // each call and not here.
    RecordingMixer mixer{[this] { return platform.clock().ticks(); }, lost};
    RecordingAds ads;
    RecordingConsole console;
    Platform platform;
};

HeadlessHost::HeadlessHost(HeadlessOptions options)
    : HeadlessHost(std::move(options), std::make_unique<BlindGraphics>()) {}

HeadlessHost::HeadlessHost(HeadlessOptions options, std::unique_ptr<Graphics> graphics)
    : _mParts(std::make_unique<Parts>(options, std::move(graphics))) {}

HeadlessHost::~HeadlessHost() = default;

int HeadlessHost::soundsDecodedAtOnce() const {
    return _mParts->mixer.decodedAtOnce;
}

int HeadlessHost::picturesRead() const {
    return _mParts->losingGraphics.picturesRead;
}

std::size_t HeadlessHost::picturesHeld() const {
    return _mParts->losingGraphics.picturesHeld();
}

Platform& HeadlessHost::platform() {
    return _mParts->platform;
}

Graphics& HeadlessHost::graphics() {
    return *_mParts->graphics;
}

void HeadlessHost::tick(int count) {
    for (int done = 0; done < count; ++done)
        platform().tick();
}

void HeadlessHost::run(double milliseconds) {
    runUntil([] { return false; }, milliseconds);
}

bool HeadlessHost::runUntil(const std::function<bool()>& done, double milliseconds) {
    const double start = platform().clock().now();
    // The condition is asked before the time, so one that already holds costs no tick, and one
    // that comes to hold in the last tick still counts.
    while (!done()) {
        if (platform().clock().hasPassed(milliseconds, start))
            return false;
        tick();
    }
    return true;
}

void HeadlessHost::tap(Vec2 position, int finger) {
    platform().input().fingerDown(finger, position);
    tick();
    platform().input().fingerUp(finger, position);
    tick();
}

void HeadlessHost::tap(const DisplayObject& object, int finger) {
    // The centre is taken once, so an object that moves in the first tick is still released at its
    // old place.
    tap(object.contentBounds().center(), finger);
}

void HeadlessHost::loseAsset(std::string file) {
    // The graphics and the mixer refer to this set, so the next load sees the change. The name
    // must equal the one that is loaded; pictures already held stay.
    _mParts->lost.insert(std::move(file));
}

const std::vector<PlayedSound>& HeadlessHost::playedSounds() const {
    return _mParts->mixer.played;
}

int HeadlessHost::timesPlayed(std::string_view fileName) const {
    // Only the end is compared: "tap.ogg" also counts "double_tap.ogg".
    const auto isNamed = [fileName](const PlayedSound& sound) { return sound.file.ends_with(fileName); };
    return static_cast<int>(std::ranges::count_if(playedSounds(), isNamed));
}

const std::vector<std::string>& HeadlessHost::adCalls() const {
    return _mParts->ads.calls;
}

const std::vector<std::string>& HeadlessHost::printedLines() const {
    return _mParts->console.printed;
}

const std::vector<std::string>& HeadlessHost::reportedErrors() const {
    return _mParts->console.errors;
}

const std::vector<std::string>& HeadlessHost::linesShownToPlayer() const {
    return _mParts->console.shown;
}

// The counts of pictures read and sounds decoded go on, as do the lost files and the sounds still
// playing.
void HeadlessHost::clearRecords() {
    _mParts->mixer.played.clear();
    _mParts->ads.calls.clear();
    _mParts->console.printed.clear();
    _mParts->console.errors.clear();
    _mParts->console.shown.clear();
}

} // namespace platform
