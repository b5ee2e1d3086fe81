/*
 * Drives a window host through SDL's own event queue, with offscreen video and no real sound
 * device, and checks what comes out at the other end: touches heard by objects, the clock, the
 * mixer's output, the console, and what the player is told. The fixture builds the host anew for
 * each test. Input and window changes are pushed as SDL events and take effect as frames run, so a
 * test sends or runs first and expects afterwards. Pictures and sounds are written to a temporary
 * folder and then loaded by path.
 */
#include "platform/sdl/WindowHost.h"
#include "platform/Image.h"
#include "platform/LostAssets.h"
#include "platform/Text.h"
#include "platform/TickPacer.h"
#include "platform/headless/StandIns.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/AssetFolder.h"
#include "tests/platform/sdl/PngFiles.h"
#include "tests/support/DamagedPng.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <csignal>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

/// The content area is shown at half size, 80 pixels from the window's left edge. What the player is told goes to
/// `told`.
WindowHostOptions unseenWindow(const TemporaryFolder& folder, std::vector<std::string>& told) {
    // The override priority makes this hold even where the environment names another driver; a
    // plain `SDL_SetHint` gives way to the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // No driver has this name, so opening sound fails in the same way on every machine. The mixer
    // has to go on without one, because `isAudible` waits for its buffers.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no such device", SDL_HINT_OVERRIDE);
    // Leaves SDL's handlers for signals on. Without them the SIGTERM that a test raises would end
    // the whole test process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    return {.width = 640,
            .height = 320,
            .contentSize = {960, 640},
            .documentsFolder = folder.path(),
            .tellPlayer = [&told](const std::string& why) { told.push_back(why); }};
}

/// A tenth of a second of a square wave.
std::string beepFile() {
    using namespace std::string_literals;
    // The `s` suffix keeps the zero bytes, at the first of which a plain C string would end. The
    // header states how much follows, so it must change together with the loop's 100 periods of 8
    // bytes, 800 in all.
    std::string wave = "RIFF\x44\x03\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x20\x03\0\0"s;
    for (int period = 0; period < 100; ++period)
        wave += "\x40\x40\x40\x40\xC0\xC0\xC0\xC0";
    return wave;
}

class WindowHostTest : public testing::Test {
protected:
    // The listener notes the name beside the phase, so one list shows the order across several
    // buttons. It answers false, and the tests still hear the later phases of the same touch.
    DisplayObject& addButton(const std::string& name, Vec2 position) {
        auto& button = platform.display().stage().add<Rectangle>(Vec2{10, 10}).setPosition(position);
        button.setTouchListener([this, name](const TouchEvent& event) {
            heard.emplace_back(name, event.phase);
            return false;
        });
        return button;
    }

    // All events are queued before a frame runs, so they are handled in the order given. Each is
    // copied because the list's elements are const and `SDL_PushEvent` takes a plain pointer.
    void send(std::initializer_list<SDL_Event> events) {
        for (SDL_Event event : events)
            SDL_PushEvent(&event);
        runFor(2);
    }

    // A failed assertion leaves only this function; the calling test is marked as failed but goes
    // on.
    void runFor(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            ASSERT_TRUE(host.runFrame());
    }

    /// Whether anything but silence comes out of the mixer in the next few buffers.
    bool isAudible() {
        // Atomic, because the mixer calls the hook on its audio thread while the test's thread
        // polls.
        struct Tap {
            std::atomic<int> buffers;
            std::atomic<bool> hasSound;
        } tap;
        // The hook is a C function pointer, so the lambda captures nothing and gets the tap
        // through `data`. A buffer counts as silent only when all of its bytes are zero.
        Mix_SetPostMix(
            [](void* data, Uint8* bytes, int count) {
                auto& seen = *static_cast<Tap*>(data);
                // The first buffer may have been mixed before the tap was set.
                if (seen.buffers++ > 0 && std::count(bytes, bytes + count, 0) != count)
                    seen.hasSound = true;
            },
            &tap);
        // Of the four buffers the last three are judged. Silent buffers count too, so the wait
        // also ends when nothing plays.
        while (tap.buffers < 4)
            SDL_Delay(1);
        // Taking the hook off locks the mixer, so a call still under way finishes first. That gets
        // the last buffer's answer in, and nothing writes to `tap` once this function has
        // returned.
        Mix_SetPostMix(nullptr, nullptr);
        return tap.hasSound;
    }

    std::string writeBeep() {
        EXPECT_FALSE(platform.files().write("beep.wav", beepFile()));
        return platform.files().path("beep.wav");
    }

    // The host is built from the folder, the console and `told`, so these stand before it: members
    // are made in this order and destroyed in reverse, which lets them outlive the host.
    TemporaryFolder folder;
    RecordingConsole console;
    std::vector<std::string> told;
    WindowHost host{unseenWindow(folder, told), console};
    Platform& platform = host.platform();
    Audio& audio = platform.audio();
    std::vector<std::pair<std::string, TouchPhase>> heard;
};

// The place is given in fractions of the window from 0 to 1, unlike the mouse's, which is in
// pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return {.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = x, .y = y}};
}

SDL_Event window(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    return {.key = {.type = type, .keysym = {.sym = code}}};
}

// `device` tells a real mouse from SDL_TOUCH_MOUSEID, with which SDL marks the mouse events that
// it makes out of touches.
SDL_Event mouse(Uint32 type, Uint32 device, int x, int y) {
    return {.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

// Finger 50 is at pixel (160, 160), which is (160 - 80) * 2 = 160 and 160 * 2 = 320 in the
// content, on "left". Finger 51 is at pixel (480, 80), which becomes (800, 160), on "right". The
// mouse event repeats the first touch and must not begin a second one. Finger 51 is still down
// when the focus goes, hence the cancel.
TEST_F(WindowHostTest, TwoFingersReachTwoObjectsAndLosingTheFocusCancels) {
    platform.input().setMultiTouch(true);
    addButton("left", {160, 320});
    addButton("right", {800, 160});
    send({finger(SDL_FINGERDOWN, 50, 0.25F, 0.5F), mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 160, 160),
          finger(SDL_FINGERDOWN, 51, 0.75F, 0.25F), finger(SDL_FINGERUP, 50, 0.25F, 0.5F),
          window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_THAT(heard, ElementsAre(std::pair("left", TouchPhase::Began), std::pair("right", TouchPhase::Began),
                                   std::pair("left", TouchPhase::Ended), std::pair("right", TouchPhase::Cancelled)));
}

TEST_F(WindowHostTest, MouseAndKeysAreFingers) {
    addButton("mouse", {160, 320});
    addButton("key", {}).setKey(Key::Space);
    send({mouse(SDL_MOUSEBUTTONDOWN, 0, 160, 160), mouse(SDL_MOUSEBUTTONUP, 0, 160, 160), key(SDL_KEYDOWN, SDLK_SPACE),
          key(SDL_KEYUP, SDLK_SPACE)});
    EXPECT_THAT(heard, ElementsAre(std::pair("mouse", TouchPhase::Began), std::pair("mouse", TouchPhase::Ended),
                                   std::pair("key", TouchPhase::Began), std::pair("key", TouchPhase::Ended)));
}

// SDL 2 turns text input on by itself where there is no screen keyboard, so the first frame has to
// turn it off.
TEST_F(WindowHostTest, TextInputIsOnOnlyWhileABoxIsShown) {
    runFor(1);
    EXPECT_FALSE(SDL_IsTextInputActive());
    const auto& box = platform.display().stage().add<TextBox>(TextBoxStyle{.size = {480, 80}, .fontSize = 25});
    send({{.text = {SDL_TEXTINPUT, 0, 0, "tulips"}}, key(SDL_KEYDOWN, SDLK_BACKSPACE)});
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_EQ(box.text(), "tulip");
}

// The first frame keeps the start-up out of the measure. Thirty frames must bring at least 29
// ticks. The clock may lag when `start` is read and catch up later, so the upper bound allows a
// full burst of ticks and one more beyond the real time.
TEST_F(WindowHostTest, ClockNeverRunsAheadOfRealTimeAndATerminationSignalEndsTheLoop) {
    runFor(1);
    const double start = platform.clock().now();
    const Uint64 realStart = SDL_GetTicks64();
    runFor(30);
    const double passed = platform.clock().now() - start;
    EXPECT_GE(passed, 29 * TICK_MS);
    EXPECT_LE(passed,
              static_cast<double>(SDL_GetTicks64() - realStart) + (TickPacer::MOST_TICKS_AT_ONCE + 1) * TICK_MS);

    std::raise(SIGTERM);
    EXPECT_FALSE(host.runFrame());
}

// SDL handles SIGINT and SIGTERM but not SIGHUP, so the host needs a handler of its own; by
// default the signal would end the process.
TEST_F(WindowHostTest, AClosedTerminalEndsTheLoopAsATerminationSignalDoes) {
    runFor(1);
    std::raise(SIGHUP);
    EXPECT_FALSE(host.runFrame());
}

TEST_F(WindowHostTest, APictureThatTheGameCannotDoWithoutStopsItWhereverItIsDamagedAndThePlayerIsToldWhich) {
    Counters counters;
    const std::string whole = AssetFolder(counters).read("game_assets/qelnarrativeset.png");
    // Both files have the same damage. They differ only in how the game asks for them, by
    // `requireSheet` or by `loadSheet`.
    for (const char* name : {"pixels.png", "spare.png"})
        ASSERT_FALSE(platform.files().write(name, support::damaged(whole, support::PngDamage::Pixels)));
    ASSERT_FALSE(platform.files().write("header.png", support::damaged(whole, support::PngDamage::Header)));
    // Whole pictures, but not of the sheet's size.
    using namespace pngs;
    ASSERT_FALSE(platform.files().write("dot.png", picture({.width = 1, .height = 1}, stored(whiteRows({1, 1}, 1)))));
    ASSERT_FALSE(
        platform.files().write("line.png", picture({.width = 1, .height = 1024}, stored(whiteRows({1}, 1024)))));
    const auto sheet = [&](const char* name) {
        return SheetLayout{platform.files().path(name).string(), 2048, 1024, {{0, 0, 100, 100}}};
    };
    // As the game boots, and as it plays.
    EXPECT_FALSE(host.runGame([&] { platform.display().requireSheet(sheet("header.png")); }));
    EXPECT_FALSE(host.runGame([&] { platform.display().requireSheet(sheet("dot.png")); }));
    EXPECT_FALSE(host.runGame([&] {
        platform.display().stage().add<Image>(platform.display().requireSheet(sheet("line.png")), 1);
        runFor(2);
    }));
    EXPECT_FALSE(host.runGame([&] {
        platform.display().stage().add<Image>(platform.display().requireSheet(sheet("pixels.png")), 1);
        // Only decoding finds this damage, so there are more frames here for it to come to light.
        runFor(60);
    }));
    // What the game can do without only shows nothing.
    EXPECT_TRUE(host.runGame([&] {
        platform.display().stage().add<Image>(platform.display().loadSheet(sheet("spare.png")), 1);
        runFor(2);
    }));

    const std::string lost = "A picture that the game needs is missing or damaged: ";
    // The list is exact, so it also shows that the player hears nothing about `spare.png`.
    EXPECT_THAT(told, ElementsAre(lost + sheet("header.png").file, lost + sheet("dot.png").file,
                                  lost + sheet("line.png").file, lost + sheet("pixels.png").file));
    // Each is reported as any lost file is, and only those that the game needs stop it.
    EXPECT_THAT(console.errors,
                testing::IsSupersetOf({describeLoss(sheet("header.png").file), describeLoss(sheet("pixels.png").file),
                                       describeLoss(sheet("spare.png").file)}));
}

TEST_F(WindowHostTest, ClockAndSoundRestWhileMinimised) {
    // Both kinds of sound loop, since a beep of a tenth of a second would soon fall silent by
    // itself and prove nothing.
    audio.play(audio.loadSound(writeBeep()), {.loopCount = FOREVER});
    audio.play(audio.loadStream(writeBeep()), {.loopCount = FOREVER});
    send({window(SDL_WINDOWEVENT_MINIMIZED)});
    // These were the first frames of the host, so no tick may have come before the minimising was
    // handled.
    EXPECT_EQ(platform.clock().ticks(), 0);
    EXPECT_FALSE(isAudible());
    send({window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_GT(platform.clock().ticks(), 0);
    EXPECT_TRUE(isAudible());
}

TEST_F(WindowHostTest, ChannelsVolumeHoldsForLaterSoundsAndStreams) {
    for (SoundPtr sound : {audio.loadSound(writeBeep()), audio.loadStream(writeBeep())}) {
        // The volume is set while the sound is not yet playing. In the second round it also undoes
        // the full volume that the first left on the channel.
        audio.setVolume(2, 0);
        audio.play(sound, {.channel = 2, .loopCount = FOREVER});
        EXPECT_FALSE(isAudible());
        audio.setVolume(2, 1);
        EXPECT_TRUE(isAudible());
        EXPECT_TRUE(audio.isPlaying(2));
        audio.dispose(sound);
        EXPECT_FALSE(isAudible());
    }
}

TEST_F(WindowHostTest, SoundEndsByItselfAndACorruptOneDoesNotLoad) {
    for (const SoundPtr& sound : {audio.loadSound(writeBeep()), audio.loadStream(writeBeep())}) {
        // The stream gets channel 1 as well, which shows that the sound before it gave the channel
        // back.
        ASSERT_EQ(audio.play(sound), 1);
        for (int frame = 0; frame < 300 && audio.isPlaying(1); ++frame)
            runFor(1);
        EXPECT_FALSE(audio.isPlaying(1));
    }
    ASSERT_FALSE(platform.files().write("bad.ogg", "OggS, but no more than that"));
    EXPECT_EQ(audio.loadSound(platform.files().path("bad.ogg")), nullptr);
    EXPECT_EQ(audio.loadStream(platform.files().path("bad.ogg")), nullptr);
    // Two loads failed, yet the file is reported once; the first entry is about the missing
    // device.
    EXPECT_THAT(console.errors, ElementsAre(StartsWith("No sound device"), EndsWith("bad.ogg")));
}

TEST_F(WindowHostTest, MusicThatIsCutShortOrScratchedIsReportedRatherThanPlayed) {
    Counters counters;
    const std::string whole = AssetFolder(counters).read("game_assets/sounds/titlemusic.ogg");
    std::string scratched = whole;
    // One flipped bit is enough, because every Ogg page carries a checksum.
    scratched.at(whole.size() / 2) ^= 1;
    const auto loads = [this](const char* name, const std::string& bytes) {
        EXPECT_FALSE(platform.files().write(name, bytes));
        return audio.loadStream(platform.files().path(name)) != nullptr;
    };

    EXPECT_TRUE(loads("whole.ogg", whole));
    EXPECT_FALSE(loads("cut.ogg", whole.substr(0, whole.size() / 2)));
    // Cuts at the start of the last page. The pages that remain are whole, so only the missing end
    // of the stream gives it away.
    EXPECT_FALSE(loads("unfinished.ogg", whole.substr(0, whole.rfind("OggS"))));
    EXPECT_FALSE(loads("scratched.ogg", scratched));
    EXPECT_THAT(console.errors.back(), EndsWith("scratched.ogg"));
}

} // namespace
} // namespace platform
