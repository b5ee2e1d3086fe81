// Runs a platform without a window or a sound card, on a clock that is stepped by hand, and notes what would have
// been heard. It needs no assets: every picture and sound loads unless it has been declared missing.
#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct HeadlessOptions {
    std::uint64_t seed = 1;
    std::filesystem::path documentsFolder; ///< When empty, a temporary folder that goes with the host.
    Vec2 contentSize{960, 640};
};

struct PlayedSound {
    std::string file;
    int channel = 0;
    std::int64_t tick = 0;
};

class HeadlessHost {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    virtual ~HeadlessHost();

    Platform& platform();

    void tick(int count = 1);
    /// Ticks until the clock has moved on by at least this much.
    void run(double milliseconds);
    /// Ticks until `done` holds; false when it has not within the time.
    bool runUntil(const std::function<bool()>& done, double milliseconds);

    /// A finger down for one tick and up in the next; both ticks are run.
    void tap(Vec2 position, int finger = 0);
    void tap(const DisplayObject& object, int finger = 0);

    /// From now on this picture or sound cannot be loaded.
    void loseAsset(std::string file);

    const std::vector<PlayedSound>& playedSounds() const;
    /// How many sounds were decoded by the thread that loaded them, since the start.
    int soundsDecodedAtOnce() const;
    /// How many picture files have been read since the start. A picture that something still holds is shared by
    /// whatever loads it again, and not read again.
    int picturesRead() const;
    /// How many pictures something holds.
    std::size_t picturesHeld() const;
    /// How often a file whose name ends in `fileName` has been played.
    int timesPlayed(std::string_view fileName) const;
    /// One line for each call: "initialize NETWORK IDENTIFIER", "show KIND X Y" or "hide".
    const std::vector<std::string>& adCalls() const;
    const std::vector<std::string>& printedLines() const;
    const std::vector<std::string>& reportedErrors() const;
    /// What the player was shown of those errors.
    const std::vector<std::string>& linesShownToPlayer() const;
    /// Forgets the sounds, ad calls and lines noted so far.
    void clearRecords();

protected:
    HeadlessHost(HeadlessOptions options, std::unique_ptr<Graphics> graphics);

    Graphics& graphics();

private:
    struct Parts;
    std::unique_ptr<Parts> _mParts;
};

} // namespace platform
