// A picture that the game cannot do without ends it the same way wherever its file is damaged: in its header, found as
// the file is read, or in its pixels, found only as they are decoded in the background; and so does one whose size is
// not its sheet's.
#include "platform/LostAssets.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/OffscreenHost.h"
#include "platform/sdl/PngReader.h"
#include "tests/support/DamagedPng.h"
#include "tests/support/ExpectError.h"
#include "tests/support/GameDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zorvane {
namespace {

using support::PngDamage;

constexpr int TICKS_BETWEEN_FRAMES = 5;
constexpr double LONGEST_WAIT = 30'000;

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

/// The game's files as the build made them, but for one that is damaged. The others are links to the build's own.
class DamagedInstall {
public:
    DamagedInstall(const std::string& file, PngDamage damage) {
        const std::filesystem::path built = std::filesystem::canonical("/proc/self/exe").parent_path();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(built / "game_assets")) {
            if (!entry.is_regular_file())
                continue;
            const std::filesystem::path relative = entry.path().lexically_relative(built);
            const std::filesystem::path copy = _mFolder.path() / relative;
            std::filesystem::create_directories(copy.parent_path());
            if (relative == file)
                std::ofstream(copy, std::ios::binary) << support::damaged(contentOf(entry.path()), damage);
            else
                std::filesystem::create_symlink(entry.path(), copy);
        }
    }

    const std::filesystem::path& path() const { return _mFolder.path(); }

private:
    platform::TemporaryFolder _mFolder;
};

/// Boots the game and plays it as far as the first fight's controls, drawing as a window would.
void playIntoAFight(platform::OffscreenHost& host) {
    support::GameDriver driver(host);
    const auto drawUntil = [&](const char* element) {
        for (int tick = 0; !driver.isShown(element); ++tick) {
            if (tick * platform::TICK_MS > LONGEST_WAIT)
                throw std::runtime_error(std::string("No ") + element + " was shown");
            host.tick();
            if (tick % TICKS_BETWEEN_FRAMES == 0)
                host.draw();
        }
        host.draw();
    };
    for (const char* button : {"StartScreenPlayBtnUI", "SkipCreditButtonUI", "ProceedToFightScreenBtnUI"}) {
        drawUntil(button);
        driver.tap(button);
    }
    drawUntil("BattleStatePauseBtn");
}

struct Damage {
    const char* file;
    PngDamage part;
};

class DamagedPictureTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedPictureTest, StopsTheGameOnTheWayIntoAFightAndIsNamed) {
    const DamagedInstall install(GetParam().file, GetParam().part);
    // Damaged pixels, or a size that is not the sheet's, are not seen as the file is read.
    ASSERT_EQ(platform::isIntactPng(contentOf(install.path() / GetParam().file)), GetParam().part != PngDamage::Header);
    platform::OffscreenHost host({}, 1136, 640, platform::DrawingPath::Software, install.path());
    EXPECT_EQ(support::errorOf([&] { playIntoAFight(host); }),
              std::string("A picture that the game needs is missing or damaged: ") + GetParam().file);
}

// Every menu's picture, the select screen's figures, and what every fight shows: its loading screen, the narrator
// and the player's own fighter.
constexpr const char* NEEDED[] = {
    "game_assets/globalset.png",
    "game_assets/spritesheets/selectfighterstances.png",
    "game_assets/loadscreen.png",
    "game_assets/qelnarrativeset.png",
    "game_assets/spritesheets/tesonni_animsheet.png",
};

const char* partName(PngDamage part) {
    switch (part) {
    case PngDamage::Header:
        return "Header";
    case PngDamage::Pixels:
        return "Pixels";
    case PngDamage::HalfHeight:
        return "HalfHeight";
    }
    return "";
}

std::vector<Damage> everyDamage() {
    std::vector<Damage> all;
    for (const char* file : NEEDED)
        for (const PngDamage part : {PngDamage::Header, PngDamage::Pixels, PngDamage::HalfHeight})
            all.push_back({file, part});
    return all;
}

INSTANTIATE_TEST_SUITE_P(InHeaderOrPixels, DamagedPictureTest, testing::ValuesIn(everyDamage()),
                         [](const testing::TestParamInfo<Damage>& damage) {
                             std::string name = std::filesystem::path(damage.param.file).stem().string();
                             std::erase(name, '_');
                             return name + partName(damage.param.part);
                         });

TEST(DamagedPictureTest, TheWholeInstallPlaysIntoAFight) {
    const DamagedInstall install("none", PngDamage::Header);
    platform::OffscreenHost host({}, 1136, 640, platform::DrawingPath::Software, install.path());
    EXPECT_EQ(support::errorOf([&] { playIntoAFight(host); }), "(nothing was raised)");
}

} // namespace
} // namespace zorvane
