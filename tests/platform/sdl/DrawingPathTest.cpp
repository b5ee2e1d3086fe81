#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/RendererProbe.h"
#include "platform/sdl/Window.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DrawingPathTest, RasterisersThatRunOnTheProcessorAreKnownByTheirRendererStrings) {
    const std::pair<const char*, bool> cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
    };
    for (const auto& [renderer, isSoftware] : cases)
        EXPECT_EQ(isSoftwareRasteriser(renderer), isSoftware) << renderer;
}

TEST(DrawingPathTest, GraphicsCardsAreKnownByTheirDevices) {
    const TemporaryFolder devices;
    EXPECT_FALSE(hasGraphicsDevice(devices.path()));
    std::filesystem::create_directory(devices.path() / "dri");
    std::ofstream(devices.path() / "null");
    EXPECT_FALSE(hasGraphicsDevice(devices.path()));
    std::ofstream(devices.path() / "nvidia0");
    EXPECT_TRUE(hasGraphicsDevice(devices.path()));
    std::filesystem::remove(devices.path() / "nvidia0");
    std::ofstream(devices.path() / "dri/renderD128");
    EXPECT_TRUE(hasGraphicsDevice(devices.path()));
}

TEST(DrawingPathTest, ProbeAnswersFromAProcessOfItsOwnAndSaysNothingWhenThatDies) {
    int changedHere = 0;
    RendererProbe told([&] {
        changedHere = 1;
        return std::string("llvmpipe");
    });
    EXPECT_EQ(told.answer(), "llvmpipe");
    EXPECT_EQ(changedHere, 0);

    RendererProbe died([] {
        std::raise(SIGKILL);
        return std::string("never said");
    });
    EXPECT_EQ(died.answer(), "");
}

TEST(DrawingPathTest, ThePlayersSettingThenTheDriversAnswerChooseThePath) {
    const WindowOptions open{.path = DrawingPath::ForThisMachine};
    const std::pair<const char*, DrawingPath> answers[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", DrawingPath::Software},
                                                           {"Mesa Intel(R) Xe Graphics", DrawingPath::Accelerated},
                                                           {"", DrawingPath::Software}};
    for (const auto& [renderer, path] : answers) {
        RendererProbe probe([said = std::string(renderer)] { return said; });
        EXPECT_EQ(Window::choose(open, &probe), path) << renderer;
    }

    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    EXPECT_EQ(Window::startChoosing(open), nullptr);
    EXPECT_EQ(Window::choose(open, nullptr), DrawingPath::Software);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    EXPECT_EQ(Window::choose(open, nullptr), DrawingPath::Accelerated);
    EXPECT_EQ(Window::choose({.path = DrawingPath::Software}, nullptr), DrawingPath::Software);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

} // namespace
} // namespace platform
