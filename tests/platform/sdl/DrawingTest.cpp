#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/headless/TemporaryFolder.h"
#include "platform/sdl/OffscreenHost.h"
#include "platform/sdl/PixelBox.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/Window.h"
#include "tests/platform/sdl/PngFiles.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <map>
#include <mutex>
#include <optional>

namespace platform {
namespace {

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Color BLUE{0, 0, 1};

enum Frame { FLAG = 1, BLUE_BLOCK, WHITE_DOT, BACKDROP, SPECK };

MATCHER_P(Is, color, "") {
    *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.03;
}

std::string pathName(const testing::TestParamInfo<DrawingPath>& info) {
    return info.param == DrawingPath::Software ? "Software" : "Accelerated";
}

/// Saves a picture `width` by `height` texels, each the colour 0xAARRGGBB that `texel(x, y)` gives.
template <class Texel>
void paintPicture(const std::string& file, int width, int height, const Texel& texel) {
    const SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const SDL_Rect at{x, y, 1, 1};
            SDL_FillRect(picture.get(), &at, texel(x, y));
        }
    IMG_SavePNG(picture.get(), file.c_str());
}

/// The same stage, as `build` sets it, drawn once on each path in a window of `width` by `height` pixels.
struct BothPaths {
    std::unique_ptr<OffscreenHost> software;
    std::unique_ptr<OffscreenHost> opengl;
};

template <class Build>
BothPaths drawOnBothPaths(int width, int height, const Build& build) {
    BothPaths drawn;
    for (const DrawingPath path : {DrawingPath::Software, DrawingPath::Accelerated}) {
        auto host = std::make_unique<OffscreenHost>(HeadlessOptions{}, width, height, path);
        build(host->platform().display());
        host->draw();
        (path == DrawingPath::Software ? drawn.software : drawn.opengl) = std::move(host);
    }
    return drawn;
}

/// The pixels of a window `width` by `height`, no narrower than the content's 960 by 640, whose centres lie within
/// `units` of the content: it fills the window's height and is centred across it.
PixelBox onScreen(const Bounds& units, int width, int height) {
    const double pixels = height / 640.0;
    const double left = (width - 960 * pixels) / 2;
    return PixelBox::within(
        {left + units.xMin * pixels, units.yMin * pixels, left + units.xMax * pixels, units.yMax * pixels});
}

/// While it lives, each block of memory that SDL frees is handed out again, the first freed first, to its next
/// allocation of the same size, as an allocator is free to do at any time: so that the textures of a picture made
/// after another's are destroyed stand where those stood.
class ReusedAddresses {
public:
    ReusedAddresses() {
        SDL_GetMemoryFunctions(&_sMalloc, &_sCalloc, &_sRealloc, &_sFree);
        _sTextureSize = textureSize();
        SDL_SetMemoryFunctions(allocate, allocateZeroed, _sRealloc, keep);
    }
    ~ReusedAddresses() {
        SDL_SetMemoryFunctions(_sMalloc, _sCalloc, _sRealloc, _sFree);
        for (void* block : _sFreed)
            _sFree(block);
        _sFreed.clear();
        _sReusedTextures = 0;
    }
    ReusedAddresses(const ReusedAddresses&) = delete;
    ReusedAddresses& operator=(const ReusedAddresses&) = delete;

    /// Textures made so far where others stood.
    static int reusedTextures() {
        const std::scoped_lock lock(_sMutex);
        return _sReusedTextures;
    }

private:
    /// Blocks whose usable sizes differ by less than this are of one size class of the system's allocator.
    static constexpr std::size_t SIZE_CLASS = 16;

    /// The size of the block that SDL allocates for a texture: that of the block at the address of one that it makes.
    static std::size_t textureSize() {
        SDL_SetMemoryFunctions(record, recordZeroed, _sRealloc, _sFree);
        const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 0, SDL_PIXELFORMAT_ARGB8888));
        SDL_Renderer* const renderer = SDL_CreateSoftwareRenderer(surface.get());
        SDL_Texture* const texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
        const std::size_t size = _sSizes.contains(texture) ? _sSizes[texture] : 0;
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_SetMemoryFunctions(_sMalloc, _sCalloc, _sRealloc, _sFree);
        _sSizes.clear();
        return size;
    }
    static void* record(std::size_t size) {
        void* const block = _sMalloc(size);
        const std::scoped_lock lock(_sMutex);
        _sSizes[block] = size;
        return block;
    }
    static void* recordZeroed(std::size_t count, std::size_t size) {
        void* const block = _sCalloc(count, size);
        const std::scoped_lock lock(_sMutex);
        _sSizes[block] = count * size;
        return block;
    }

    static void* allocate(std::size_t size) {
        {
            const std::scoped_lock lock(_sMutex);
            const auto fits = std::find_if(_sFreed.begin(), _sFreed.end(), [&](void* block) {
                const std::size_t usable = malloc_usable_size(block);
                return usable >= size && usable - size < SIZE_CLASS;
            });
            if (fits != _sFreed.end()) {
                void* const block = *fits;
                _sFreed.erase(fits);
                _sReusedTextures += size == _sTextureSize;
                return block;
            }
        }
        return _sMalloc(size);
    }
    static void* allocateZeroed(std::size_t count, std::size_t size) {
        void* const block = allocate(count * size);
        if (block)
            std::memset(block, 0, count * size);
        return block;
    }
    static void keep(void* block) {
        if (!block)
            return;
        const std::scoped_lock lock(_sMutex);
        _sFreed.push_back(block);
    }

    static inline SDL_malloc_func _sMalloc = nullptr;
    static inline SDL_calloc_func _sCalloc = nullptr;
    static inline SDL_realloc_func _sRealloc = nullptr;
    static inline SDL_free_func _sFree = nullptr;
    static inline std::mutex _sMutex;
    static inline std::vector<void*> _sFreed;
    static inline std::map<void*, std::size_t> _sSizes;
    static inline std::size_t _sTextureSize = 0;
    static inline int _sReusedTextures = 0;
};

/// The screen is exactly the content area, so that units are pixels. Each test runs on both drawing paths, which
/// must give the same picture.
class DrawingTest : public testing::TestWithParam<DrawingPath> {
protected:
    DrawingTest() {
        const SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 1024, 1024, 0, SDL_PIXELFORMAT_ARGB8888));
        const std::pair<SDL_Rect, Uint32> patches[] = {
            {{0, 0, 50, 40}, 0xFFFF0000},     {{50, 0, 50, 40}, 0xFF00FF00},  {{100, 0, 40, 40}, 0xFF0000FF},
            {{384, 112, 32, 32}, 0xFFFFFFFF}, {{600, 200, 8, 8}, 0xFFFFFFFF}, {{0, 320, 1024, 704}, 0xFF0000FF}};
        for (const auto& [box, color] : patches)
            SDL_FillRect(picture.get(), &box, color);
        IMG_SavePNG(picture.get(), layout.file.c_str());
    }

    DisplayObject& add(Frame frame, Vec2 position) {
        return stage.add<Image>(display.loadSheet(layout), frame).setPosition(position);
    }

    /// The box round all that is not black within the top left corner of the screen.
    Bounds inkedBounds() {
        host.draw();
        Bounds inked{1000, 1000, 0, 0};
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 200; ++x)
                if (host.pixel(x, y) != BLACK)
                    inked = {std::min<double>(inked.xMin, x), std::min<double>(inked.yMin, y),
                             std::max(inked.xMax, x + 1.0), y + 1.0};
        return inked;
    }

    TemporaryFolder folder;
    SheetLayout layout{
        folder.path() / "sheet.png",
        1024,
        1024,
        {{0, 0, 100, 40}, {100, 0, 40, 40}, {250, 0, 300, 256}, {32, 352, 960, 640}, {580, 180, 48, 48}}};
    OffscreenHost host{{}, 960, 640, GetParam()};
    Display& display = host.platform().display();
    Group& stage = display.stage();
};

TEST_P(DrawingTest, AnchorMirrorAndRotationPlaceThePixels) {
    add(FLAG, {100, 100});
    add(FLAG, {300, 100}).setAnchor(TOP_LEFT);
    add(FLAG, {600, 100}).setAnchor(TOP_LEFT).setScale({-1, 1});
    add(FLAG, {100, 300}).setRotation(90);
    add(FLAG, {300, 300}).setRotation(45);
    host.draw();
    const std::tuple<int, int, Color> expected[] = {
        {50, 80, RED},     {149, 119, GREEN}, {49, 80, BLACK},   {150, 119, BLACK}, {300, 100, RED}, {399, 139, GREEN},
        {299, 100, BLACK}, {599, 100, RED},   {500, 139, GREEN}, {600, 100, BLACK}, {100, 255, RED}, {100, 345, GREEN},
        {140, 300, BLACK}, {275, 275, RED},   {325, 325, GREEN}, {325, 275, BLACK},
    };
    for (const auto& [x, y, color] : expected)
        EXPECT_THAT(host.pixel(x, y), Is(color)) << x << ", " << y;
}

TEST_P(DrawingTest, FramesTurnedByRightAnglesKeepTheirSidesWhereverTheyAreScaledOrMirrored) {
    add(FLAG, {150, 150}).setRotation(90).setScale({2, 2});
    add(FLAG, {350, 150}).setRotation(-90).setScale({2, 2});
    add(FLAG, {550, 150}).setRotation(90).setScale({-2, 2});
    add(FLAG, {750, 150}).setRotation(90).setAnchor(BOTTOM_CENTER).setScale({2, 2}).setAlpha(0.5);
    // Drawn twice, so that a turned copy made for the first frame serves the second.
    host.draw();
    host.draw();
    const std::tuple<int, int, Color> expected[] = {
        {150, 60, RED},
        {150, 240, GREEN},
        {111, 100, RED},
        {189, 100, RED},
        {150, 45, BLACK},
        {105, 150, BLACK},
        {350, 60, GREEN},
        {350, 240, RED},
        {550, 60, GREEN},
        {550, 240, RED},
        {745, 100, BLACK},
        {835, 100, BLACK},
        {790, 60, Color{0.5, 0, 0}},
        {790, 240, Color{0, 0.5, 0}},
    };
    for (const auto& [x, y, color] : expected)
        EXPECT_THAT(host.pixel(x, y), Is(color)) << x << ", " << y;
}

TEST_P(DrawingTest, FrameTurnedAfterBeingDrawnInShadeIsLitEvenly) {
    add(BACKDROP, {480, 320});
    auto& flag = add(FLAG, {150, 150});
    auto& shade = stage.add<Rectangle>(Vec2{3000, 3000}).setTint(BLACK).setAlpha(0.75).setPosition({480, 320});
    host.draw();
    shade.remove();
    flag.setRotation(90);
    host.draw();
    EXPECT_THAT(host.pixel(150, 110), Is(RED));
    EXPECT_THAT(host.pixel(150, 190), Is(GREEN));
}

TEST_P(DrawingTest, AFrameAtItsOwnSizeBetweenPixelsIsDrawnSharpOnWholePixels) {
    add(WHITE_DOT, {300.5, 300.5});
    host.draw();
    for (const bool isAcross : {true, false}) {
        int lit = 0;
        for (int step = 270; step < 330; ++step) {
            const Color seen = isAcross ? host.pixel(step, 300) : host.pixel(300, step);
            ASSERT_THAT(seen, testing::AnyOf(Is(WHITE), Is(BLACK))) << step;
            lit += seen.r > 0.5;
        }
        EXPECT_EQ(lit, 32);
    }
}

TEST_P(DrawingTest, TintMultipliesAndAlphaBlendsThroughGroups) {
    add(BACKDROP, {480, 320});
    add(WHITE_DOT, {100, 100}).setTint({1, 0.5, 0});
    auto& group = stage.add<Group>();
    group.setAlpha(0.5).setPosition({400, 300});
    group.add<Rectangle>(Vec2{200, 200}).setTint(RED).setAlpha(0.5);
    host.draw();
    EXPECT_THAT(host.pixel(100, 100), Is(Color{1, 0.5, 0}));
    EXPECT_THAT(host.pixel(400, 300), Is(Color{0.25, 0, 0.75}));
}

TEST_P(DrawingTest, MagnifiedEdgesShowNoFringeNoSeamAndNoNeighbour) {
    stage.add<Rectangle>(Vec2{2000, 2000});
    add(WHITE_DOT, {300.3, 300.3}).setScale({7.7, 7.7});
    add(BLUE_BLOCK, {700.3, 300}).setAnchor(TOP_LEFT).setScale({5, 5});
    host.draw();
    for (int step = 150; step < 450; ++step) {
        ASSERT_THAT(host.pixel(step, 300), Is(WHITE)) << step;
        ASSERT_THAT(host.pixel(300, step), Is(WHITE)) << step;
    }
    for (const int x : {700, 701, 899})
        EXPECT_THAT(host.pixel(x, 400), Is(BLUE)) << x;
}

TEST_P(DrawingTest, OnlyWhatCanBeSeenIsFilled) {
    add(FLAG, {100, 100}).setRotation(30);
    add(BACKDROP, {480, 320});
    add(BACKDROP, {480, 500});
    add(BACKDROP, {2000, 320});
    add(WHITE_DOT, {480, 320});
    host.draw();
    EXPECT_EQ(host.counters().pixelsFilled - host.counters().pixelsBlended, 960 * 640);
    EXPECT_LE(host.counters().pixelsBlended, 64 * 64);
    EXPECT_EQ(host.counters().pixelsCleared, 0);
    for (int y = 0; y < 640; ++y)
        ASSERT_THAT(host.pixel(100, y), Is(BLUE)) << y;
}

/// Filtering reads a pixel beyond each edge, so the eight pixel squares round the speck's own are blended too.
TEST_P(DrawingTest, TranslucentSpeckBlendsOnlyTheEightPixelSquaresRoundItsInk) {
    add(SPECK, {480, 320}).setAlpha(0.5);
    host.draw();
    EXPECT_LE(host.counters().pixelsBlended, 3 * 8 * 3 * 8);
    EXPECT_THAT(host.pixel(480, 320), Is(Color{0.5, 0.5, 0.5}));
    EXPECT_THAT(host.pixel(470, 320), Is(BLACK));
}

TEST_P(DrawingTest, WhatNothingCoversIsClearedToBlackInEveryFrame) {
    auto& backdrop = add(BACKDROP, {480, 320});
    host.draw();
    backdrop.setPosition({480, 520});
    add(WHITE_DOT, {100, 100}).setAlpha(0.5);
    host.draw();
    EXPECT_EQ(host.counters().pixelsCleared, 960 * 200);
    EXPECT_THAT(host.pixel(300, 150), Is(BLACK));
    EXPECT_THAT(host.pixel(100, 100), Is(Color{0.5, 0.5, 0.5}));
    EXPECT_THAT(host.pixel(300, 250), Is(BLUE));
}

TEST_P(DrawingTest, ShadeOverTheWholeViewDarkensWhatIsBeneathWithoutFillingItAgain) {
    add(BACKDROP, {480, 320});
    add(WHITE_DOT, {100, 100}).setAlpha(0.5);
    stage.add<Rectangle>(Vec2{3000, 3000}).setTint(BLACK).setAlpha(0.5).setPosition({480, 320});
    stage.add<Rectangle>(Vec2{3000, 3000}).setTint(BLACK).setAlpha(0.2).setPosition({480, 320});
    stage.add<Rectangle>(Vec2{100, 100}).setTint(BLACK).setAlpha(0.5).setPosition({750, 350});
    add(WHITE_DOT, {300, 100});
    host.draw();
    EXPECT_THAT(host.pixel(100, 100), Is(Color{0.2, 0.2, 0.4}));
    EXPECT_THAT(host.pixel(480, 320), Is(Color{0, 0, 0.4}));
    EXPECT_THAT(host.pixel(750, 350), Is(Color{0, 0, 0.2}));
    EXPECT_THAT(host.pixel(300, 100), Is(WHITE));
    EXPECT_LE(host.counters().pixelsFilled, 960 * 640 + 100 * 100 + 2 * 64 * 64);
}

/// A translucent black over a part of the view, however large, is no shade of the whole view: what lies beside it keeps
/// its colour.
TEST_P(DrawingTest, TranslucentBlackOverPartOfTheViewDarkensOnlyThatPart) {
    struct Case {
        Bounds shaded;
        Vec2 inside;
        Vec2 beside;
    };
    const Case cases[] = {{{0, 0, 480, 640}, {240, 320}, {720, 320}},
                          {{0, 0, 960, 320}, {480, 160}, {480, 480}},
                          {{0, 0, 960, 639}, {480, 320}, {480, 639}}};
    for (const Case& shade : cases) {
        SCOPED_TRACE(testing::Message() << "shaded to " << shade.shaded.xMax << ", " << shade.shaded.yMax);
        stage.removeChildren();
        add(BACKDROP, {480, 320});
        stage.add<Rectangle>(Vec2{shade.shaded.width(), shade.shaded.height()})
            .setTint(BLACK)
            .setAlpha(0.5)
            .setAnchor(TOP_LEFT)
            .setPosition({shade.shaded.xMin, shade.shaded.yMin});
        host.draw();
        EXPECT_THAT(host.pixel(static_cast<int>(shade.inside.x), static_cast<int>(shade.inside.y)),
                    Is(Color{0, 0, 0.5}));
        EXPECT_THAT(host.pixel(static_cast<int>(shade.beside.x), static_cast<int>(shade.beside.y)), Is(BLUE));
    }
}

TEST_P(DrawingTest, FileIsReadOnceForAllItsSheetsAndFreedWithTheLast) {
    const int filesBefore = host.counters().filesRead;
    add(FLAG, {100, 100});
    stage.add<Image>(display.loadSheet({layout.file, 1024, 1024, {{1, 1, 5, 5}}}), 1);
    host.draw();
    EXPECT_EQ(host.counters().filesRead, filesBefore + 1);
    EXPECT_GT(host.counters().pictureBytes, 0);

    stage.removeChildren();
    host.tick();
    host.draw();
    EXPECT_EQ(host.counters().pictureBytes, 0);
}

/// A picture is drawn scaled, from frame to frame, and then another in its place, at the same size and cut from the
/// same place of a sheet laid out the same way: the second shows its own pixels, not the first's.
TEST_P(DrawingTest, PictureScaledInThePlaceOfAnotherShowsItsOwnPixels) {
    const SurfacePtr picture(IMG_Load(layout.file.c_str()));
    const SDL_Rect block{100, 0, 40, 40};
    SDL_FillRect(picture.get(), &block, SDL_MapRGB(picture->format, 0xFF, 0xFF, 0xFF));
    SheetLayout white = layout;
    white.file = folder.path() / "white.png";
    IMG_SavePNG(picture.get(), white.file.c_str());

    // The second picture's textures are made after the first's are destroyed, where the first's stood.
    std::optional<ReusedAddresses> reusing;
    for (const SheetLayout& sheet : {layout, white}) {
        if (sheet.file == white.file)
            reusing.emplace();
        stage.removeChildren();
        host.tick();
        stage.add<Image>(display.loadSheet(sheet), BLUE_BLOCK).setPosition({300.25, 200.5}).setScale({2.5, 2.5});
        host.draw();
        host.draw();
        EXPECT_THAT(host.pixel(300, 200), Is(sheet.file == white.file ? WHITE : BLUE)) << sheet.file;
    }
    EXPECT_GT(ReusedAddresses::reusedTextures(), 0);
}

TEST_P(DrawingTest, DamagedFilesGiveNoSheet) {
    Files files(folder.path());
    const std::string whole = *files.read("sheet.png", 1 << 20);
    std::string flipped = whole;
    flipped[whole.size() / 2] ^= 1;
    for (const std::string& damaged :
         {std::string(), std::string("text"), whole.substr(0, whole.size() / 2), flipped}) {
        ASSERT_FALSE(files.write("sheet.png", damaged));
        EXPECT_EQ(display.loadSheet(layout), nullptr) << damaged.size();
    }
    EXPECT_EQ(display.loadSheet({"no such file.png"}), nullptr);
    EXPECT_EQ(host.reportedErrors().size(), 2U);
}

TEST_P(DrawingTest, PicturesDamagedAmongTheirPixelsAreReportedShowNothingAndGiveNoSheetAgain) {
    add(BLUE_BLOCK, {100, 100});
    host.draw();
    const pngs::Header header{.width = 1024, .height = 1024};
    const std::pair<const char*, std::string> damaged[] = {
        {"broken.png", pngs::picture(header, "not compressed at all")},
        {"short.png", pngs::picture(header, pngs::stored(pngs::whiteRows(header, 100)))}};
    Files files(folder.path());
    for (const auto& [name, png] : damaged) {
        ASSERT_FALSE(files.write(name, png));
        SheetLayout damagedLayout = layout;
        damagedLayout.file = folder.path() / name;
        stage.add<Image>(display.loadSheet(damagedLayout), BLUE_BLOCK).setPosition({300, 100});
        host.draw();
        EXPECT_THAT(host.pixel(300, 100), Is(BLACK)) << name;
        EXPECT_EQ(display.loadSheet(damagedLayout), nullptr) << name;
    }
    EXPECT_THAT(host.pixel(100, 100), Is(BLUE));
    EXPECT_THAT(host.reportedErrors(),
                testing::ElementsAre("Missing or corrupt: " + (folder.path() / "broken.png").string(),
                                     "Missing or corrupt: " + (folder.path() / "short.png").string()));
}

TEST_P(DrawingTest, SwashesOverhangTheTextAndTheOutlineSurroundsThem) {
    auto& plain = stage.add<Text>("jf", TextStyle{.size = 55});
    plain.setPosition({100, 70});
    const Bounds letters = inkedBounds();
    EXPECT_LT(letters.xMin, plain.contentBounds().xMin - 3);
    EXPECT_GT(letters.xMax, plain.contentBounds().xMax + 3);

    plain.remove();
    stage.add<Text>("jf", TextStyle{.size = 55, .strokeWidth = 5, .strokeColor = RED}).setPosition({100, 70});
    const Bounds outlined = inkedBounds();
    EXPECT_NEAR(outlined.width(), letters.width() + 5, 1.5);
    EXPECT_NEAR(outlined.height(), letters.height() + 5, 1.5);
}

TEST_P(DrawingTest, LongTextRasterisesOnlyItsRowsInViewAndOnlyOnce) {
    std::string roll;
    for (int row = 0; row < 2000; ++row)
        roll += "Row " + std::to_string(row) + "\n";
    auto& text = stage.add<Text>(roll, TextStyle{.size = 50});
    host.draw();
    const int rasterised = host.counters().textsRasterised;
    EXPECT_THAT(rasterised, testing::AllOf(testing::Ge(12), testing::Le(17)));
    text.translate({3.3, 0}).setAlpha(0.5);
    host.draw();
    EXPECT_EQ(host.counters().textsRasterised, rasterised);
}

TEST_P(DrawingTest, HeadlessTextIsAsWideAsTheRealFont) {
    HeadlessHost headless;
    for (const char* row : {"Double tap any of the direction buttons to dash.", "GAME OVER 1234567890"}) {
        const double width = stage.add<Text>(row, TextStyle{.size = 50}).width();
        EXPECT_LT(width, 0.9 * 960);
        EXPECT_NEAR(headless.platform().display().stage().add<Text>(row, TextStyle{.size = 50}).width(), width,
                    0.02 * width);
    }
}

TEST_P(DrawingTest, DebugModeShowsTheBodiesOutlinesInPlaceOfThePictures) {
    Physics& physics = host.platform().physics();
    physics.start();
    physics.addBody(add(FLAG, {100, 100}), BodyType::Static, {});
    physics.setDrawMode(PhysicsDrawMode::Debug);
    EXPECT_EQ(inkedBounds(), (Bounds{50, 80, 150, 120}));
    EXPECT_THAT(host.pixel(80, 100), Is(BLACK));
}

/// The largest difference of any channel between the pixels of two windows within `box`, leaving out those within two
/// pixels of `skipped`, where each may place an edge on a neighbouring pixel.
double largestDifference(OffscreenHost& seenIn, OffscreenHost& expectedIn, const PixelBox& box,
                         const std::vector<PixelBox>& skipped = {}) {
    double largest = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const auto isNearAnEdge = [&](const PixelBox& edges) {
                const PixelBox outside = edges.grownBy(2);
                const PixelBox inside = edges.grownBy(-2);
                const auto isIn = [&](const PixelBox& near) {
                    return x >= near.left && x < near.right && y >= near.top && y < near.bottom;
                };
                return isIn(outside) && !isIn(inside);
            };
            if (std::ranges::any_of(skipped, isNearAnEdge))
                continue;
            const Color seen = seenIn.pixel(x, y);
            const Color expected = expectedIn.pixel(x, y);
            largest = std::max(
                {largest, std::abs(seen.r - expected.r), std::abs(seen.g - expected.g), std::abs(seen.b - expected.b)});
        }
    return largest;
}

/// Between the two paths, the software renderer's pixels first.
double largestDifference(const BothPaths& drawn, const PixelBox& box, const std::vector<PixelBox>& skipped = {}) {
    return largestDifference(*drawn.software, *drawn.opengl, box, skipped);
}

/// Both paths filter with weights rounded to a 256th, so that the same ramp differs by a few levels of 255 at most; a
/// step or a band where a piece is cut differs by more than twice that.
constexpr double SAME_RAMP = 0.03;

/// Half-clear white frames, each ringed by opaque white texels of other frames, so that a texel read from beyond a
/// frame shows as a light stroke or fringe round it. Over black, a frame is nowhere brighter than half white.
class FrameEdgeTest : public testing::TestWithParam<DrawingPath> {
protected:
    FrameEdgeTest() {
        const SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 0, SDL_PIXELFORMAT_ARGB8888));
        // Red round the frames, so that the least share of a neighbouring texel shows.
        SDL_FillRect(picture.get(), nullptr, 0xFFFF0000);
        // A clear corner, so that the picture is cut into other regions above the second frame's last row than along
        // it, and that row is a piece of its own.
        const SDL_Rect clear{0, 0, 24, 17};
        SDL_FillRect(picture.get(), &clear, 0);
        for (const FrameRect& frame : layout.frames) {
            const SDL_Rect box{frame.x, frame.y, frame.width, frame.height};
            SDL_FillRect(picture.get(), &box, 0x80FFFFFF);
        }
        IMG_SavePNG(picture.get(), layout.file.c_str());
    }

    /// The reddest pixel round where the frame should lie, by how much more red it shows than green, and whether any
    /// pixel further out is lit.
    std::pair<double, bool> look(const Bounds& placed) {
        double reddest = 0;
        bool isLitBeyond = false;
        const PixelBox near = PixelBox::within(placed).grownBy(1);
        for (int y = near.top - 3; y < near.bottom + 3; ++y)
            for (int x = near.left - 3; x < near.right + 3; ++x) {
                const Color seen = host.pixel(x, y);
                reddest = std::max(reddest, seen.r - seen.g);
                const bool isNear = x >= near.left && x < near.right && y >= near.top && y < near.bottom;
                isLitBeyond = isLitBeyond || (!isNear && seen.r > 0.05);
            }
        return {reddest, isLitBeyond};
    }

    TemporaryFolder folder;
    SheetLayout layout{folder.path() / "edges.png", 128, 64, {{8, 40, 10, 10}, {40, 8, 17, 9}, {80, 8, 9, 33}}};
    OffscreenHost host{{}, 960, 640, GetParam()};
    Display& display = host.platform().display();
    Group& stage = display.stage();
};

TEST_P(FrameEdgeTest, ScaledAndMovedFramesShowNoTexelOfTheirNeighbours) {
    const ImageSheetPtr sheet = display.loadSheet(layout);
    for (int frame = 1; frame <= static_cast<int>(layout.frames.size()); ++frame)
        for (const double scale : {1.0, 1.6875, 1.95})
            for (const double shift : {0.0, 0.3, 0.55}) {
                const Vec2 size{layout.frames[frame - 1].width * scale, layout.frames[frame - 1].height * scale};
                const Vec2 place{100 + shift, 200 + shift};
                auto& image = stage.add<Image>(sheet, frame).setAnchor(TOP_LEFT).setScale({scale, scale});
                image.setPosition(place);
                host.draw();
                const auto [reddest, isLitBeyond] = look({place.x, place.y, place.x + size.x, place.y + size.y});
                EXPECT_LT(reddest, 0.02) << frame << " at " << scale << ", " << shift;
                EXPECT_FALSE(isLitBeyond) << frame << " at " << scale << ", " << shift;
                image.remove();
            }
}

/// Half-clear red and blue columns, magnified ten times and cut by the screen's edge and by a cover: beside the cover
/// and up to the screen's edge the software renderer shows the same ramps between the columns as OpenGL, with no texel
/// moved, squeezed or shown flat where a piece of the picture ends.
TEST(CutFrameTest, MagnifiedFrameCutByTheScreenAndACoverKeepsItsTexelsInPlace) {
    const TemporaryFolder folder;
    const SheetLayout striped{folder.path() / "stripes.png", 64, 16, {{0, 0, 64, 16}}};
    paintPicture(striped.file, 64, 16, [](int x, int) { return x % 2 ? 0xC00000FF : 0xC0FF0000; });
    const Bounds picture{633.7, 40.2, 1273.7, 200.2};
    const Bounds cover{700.4, 100, 801.7, 200};
    const BothPaths drawn = drawOnBothPaths(960, 640, [&](Display& display) {
        display.stage()
            .add<Image>(display.loadSheet(striped), 1)
            .setAnchor(TOP_LEFT)
            .setScale({10, 10})
            .setPosition({picture.xMin, picture.yMin});
        display.stage()
            .add<Rectangle>(Vec2{cover.width(), cover.height()})
            .setTint(GREEN)
            .setAnchor(TOP_LEFT)
            .setPosition({cover.xMin, cover.yMin});
    });
    EXPECT_LT(largestDifference(drawn, PixelBox::within(picture).clippedTo({0, 0, 960, 640}),
                                {PixelBox::within(picture), PixelBox::within(cover)}),
              SAME_RAMP);
}

class LetterboxTest : public testing::TestWithParam<DrawingPath> {};

TEST_P(LetterboxTest, ContentIsCentredWithItsSideBleedAndBlackBeyond) {
    const std::pair<Vec2, Bounds> cases[] = {{{800, 320}, {113, 0, 687, 320}}, {{480, 600}, {0, 140, 480, 460}}};
    for (const auto& [screen, painted] : cases) {
        OffscreenHost host({}, static_cast<int>(screen.x), static_cast<int>(screen.y), GetParam());
        host.platform().display().stage().add<Rectangle>(Vec2{9000, 9000}).setRotation(10);
        host.draw();
        const auto isPainted = [&](double x, double y) {
            return host.pixel(static_cast<int>(x), static_cast<int>(y)) == WHITE;
        };
        EXPECT_TRUE(isPainted(painted.xMin, painted.yMin));
        EXPECT_TRUE(isPainted(painted.xMax - 1, painted.yMax - 1));
        EXPECT_FALSE(painted.xMin > 0 ? isPainted(painted.xMin - 2, 100) : isPainted(100, painted.yMin - 1));
        EXPECT_FALSE(painted.xMin > 0 ? isPainted(painted.xMax + 1, 100) : isPainted(100, painted.yMax));
    }
}

/// At 1.6875 screen pixels a unit, as at 1920 by 1080, the software renderer resamples the pictures at their own size
/// in the content's units into the window itself; OpenGL draws them straight onto the screen.
TEST(MagnifiedDrawingTest, MagnifiedPicturesShowWhatOpenGlShowsAndLetteringStaysAsSharp) {
    const TemporaryFolder folder;
    const SheetLayout layout{folder.path() / "flag.png", 64, 32, {{0, 0, 64, 32}}};
    paintPicture(layout.file, 64, 32, [](int x, int) { return x < 32 ? 0xFFFF0000 : 0x8000FF00; });

    constexpr int WIDTH = 1620;
    constexpr int HEIGHT = 1080;
    const Bounds lettering{540, 370, 1080, 470};
    const auto [software, opengl] = drawOnBothPaths(WIDTH, HEIGHT, [&](Display& display) {
        display.stage().add<Rectangle>(Vec2{3000, 3000}).setTint(BLUE);
        display.stage().add<Image>(display.loadSheet(layout), 1).setPosition({300.3, 200.6}).setScale({2.3, 2.3});
        display.stage().add<Text>("Zorvane", TextStyle{.size = 50}).setPosition({480, 250});
        display.stage().add<Rectangle>(Vec2{200, 100}).setTint(RED).setAlpha(0.5).setPosition({700, 450});
    });

    const auto red = [](OffscreenHost& host, int x, int y) { return host.pixel(x, y).r; };
    int strays = 0;
    for (int y = 250; y < 900; y += 3)
        for (int x = 350; x < 1400; x += 3) {
            double darkest = 1;
            double brightest = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    darkest = std::min(darkest, red(*opengl, x + dx, y + dy));
                    brightest = std::max(brightest, red(*opengl, x + dx, y + dy));
                }
            const double light = red(*software, x, y);
            strays += light < darkest - 0.25 || light > brightest + 0.25;
        }
    EXPECT_EQ(strays, 0);

    double difference = 0;
    for (int y = static_cast<int>(lettering.yMin); y < lettering.yMax; ++y)
        for (int x = static_cast<int>(lettering.xMin); x < lettering.xMax; ++x)
            difference += std::abs(red(*software, x, y) - red(*opengl, x, y));
    EXPECT_LT(difference / (lettering.width() * lettering.height()), 0.01);
}

/// Rows of red and columns of blue, magnified seventeen times on the screen's own pixels, as what lies over lettering
/// is, and cut by a cover into pieces two rows tall that end partway through a row and a column, as they are and
/// mirrored either way: beside the cover the software renderer blends the rows and the columns as OpenGL does, and
/// shows none of them flat where a piece cuts it.
TEST(MagnifiedDrawingTest, PiecesOfAFrameMagnifiedOverLetteringBlendAcrossTheirCuts) {
    const TemporaryFolder folder;
    const SheetLayout striped{folder.path() / "stripes.png", 16, 16, {{0, 0, 16, 16}}};
    paintPicture(striped.file, 16, 16,
                 [](int x, int y) { return 0xFF000000 | (y % 2 ? 0 : 0xFF0000) | (x % 3 ? 0 : 0xFF); });

    constexpr double SCREEN_PIXELS = 1.6875;
    const Bounds frame{400.3, 200.6, 560.3, 360.6};
    const Bounds cover{430.4, 263.3, 490.4, 283.3};
    for (const Vec2 mirror : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        SCOPED_TRACE(testing::Message() << "mirrored by " << mirror.x << ", " << mirror.y);
        const auto [software, opengl] = drawOnBothPaths(1620, 1080, [&](Display& display) {
            display.stage().add<Text>("Zorvane", TextStyle{.size = 50}).setPosition({480, 280});
            display.stage()
                .add<Image>(display.loadSheet(striped), 1)
                .setAnchor(TOP_LEFT)
                .setScale({10 * mirror.x, 10 * mirror.y})
                .setPosition({mirror.x > 0 ? frame.xMin : frame.xMax, mirror.y > 0 ? frame.yMin : frame.yMax});
            display.stage()
                .add<Rectangle>(Vec2{cover.width(), cover.height()})
                .setTint(GREEN)
                .setAnchor(TOP_LEFT)
                .setPosition({cover.xMin, cover.yMin});
        });
        // Drawn a second frame running, the picture is copied from a resampling kept for it.
        for (const int drawn : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "drawn " << drawn << " times");
            if (drawn == 2)
                software->draw();
            double rows = 0;
            double columns = 0;
            int pixels = 0;
            const PixelBox beside = PixelBox::within({frame.xMin * SCREEN_PIXELS + 2, cover.yMin * SCREEN_PIXELS,
                                                      frame.xMax * SCREEN_PIXELS - 2, cover.yMax * SCREEN_PIXELS});
            const PixelBox hidden = PixelBox::within({cover.xMin * SCREEN_PIXELS, cover.yMin * SCREEN_PIXELS,
                                                      cover.xMax * SCREEN_PIXELS, cover.yMax * SCREEN_PIXELS});
            for (int y = beside.top; y < beside.bottom; ++y)
                for (int x = beside.left; x < beside.right; ++x) {
                    if (x >= hidden.left - 1 && x < hidden.right + 1)
                        continue;
                    rows += std::abs(software->pixel(x, y).r - opengl->pixel(x, y).r);
                    columns += std::abs(software->pixel(x, y).b - opengl->pixel(x, y).b);
                    ++pixels;
                }
            EXPECT_LT(rows / pixels, 0.08);
            EXPECT_LT(columns / pixels, 0.08);
        }
    }
}

/// Smooth waves of red across and green down, opaque on the left half and translucent on the right, so that the
/// picture is cut into two regions: every step that the software renderer puts into it, where a cover or a region cuts
/// it, shows against OpenGL's smooth picture.
class ScaledPictureTest : public testing::Test {
protected:
    ScaledPictureTest() {
        paintPicture(waves.file, WIDTH, HEIGHT, [](int x, int y) {
            const auto wave = [](double at) { return static_cast<Uint32>(std::lround(127.5 + 127.5 * std::sin(at))); };
            return (x < WIDTH / 2 ? 0xFF000000 : 0xC0000000) | wave(x / 4.0) << 16 | wave(y / 3.0) << 8;
        });
    }

    static constexpr int WIDTH = 120;
    static constexpr int HEIGHT = 90;
    const TemporaryFolder folder;
    const SheetLayout waves{folder.path() / "waves.png", WIDTH, HEIGHT, {{0, 0, WIDTH, HEIGHT}}};
};

TEST_F(ScaledPictureTest, ScaledPictureCutByACoverAndByItsRegionsShowsNoStepThatOpenGlDoesNot) {
    struct Case {
        int width;
        int height;
        double scale;
        Vec2 place; ///< Of the picture's top left corner, in units.
    };
    // In a window of the content's size, larger than the window and scaled by less than 4, as Sekhoran's sandstorm
    // is; and at 1920 by 1080 and 1366 by 768, smaller and larger.
    const Case cases[] = {
        {960, 640, 3.3, {-20.4, -30.3}}, {1920, 1080, 2.7, {130.6, 90.2}}, {1366, 768, 1.5, {200.3, 248}}};
    for (const Case& scene : cases) {
        SCOPED_TRACE(testing::Message() << scene.width << " by " << scene.height << " at " << scene.scale);
        const Bounds cover{300.4, 230.3, 500.6, 270.7};
        const BothPaths drawn = drawOnBothPaths(scene.width, scene.height, [&](Display& display) {
            display.stage().add<Rectangle>(Vec2{3000, 3000});
            display.stage()
                .add<Image>(display.loadSheet(waves), 1)
                .setAnchor(TOP_LEFT)
                .setScale({scene.scale, scene.scale})
                .setPosition(scene.place);
            display.stage()
                .add<Rectangle>(Vec2{cover.width(), cover.height()})
                .setTint(BLUE)
                .setAnchor(TOP_LEFT)
                .setPosition({cover.xMin, cover.yMin});
        });
        const Bounds picture{scene.place.x, scene.place.y, scene.place.x + WIDTH * scene.scale,
                             scene.place.y + HEIGHT * scene.scale};
        const PixelBox placed = onScreen(picture, scene.width, scene.height);
        const PixelBox shown = placed.clippedTo({0, 0, scene.width, scene.height});
        EXPECT_LT(largestDifference(drawn, shown, {placed, onScreen(cover, scene.width, scene.height)}), SAME_RAMP);
    }
}

/// Hard stripes scaled two and a half times, drawn two frames running, so that the second is copied from the resampling
/// kept for the first, and then moved by a fraction of a pixel: in each frame after the move the software renderer
/// shows them where they now lie, as a window that never drew them elsewhere does.
TEST(KeptResamplingTest, ScaledPictureMovedByAFractionOfAPixelIsResampledWhereItNowLies) {
    const TemporaryFolder folder;
    const SheetLayout stripes{folder.path() / "stripes.png", 40, 30, {{0, 0, 40, 30}}};
    paintPicture(stripes.file, 40, 30, [](int x, int y) { return (x / 2 + y / 3) % 2 ? 0xFFFFFFFFu : 0xFF202020u; });
    const Vec2 from{200.1, 150.2};
    const auto drawn = [&](OffscreenHost& host, Vec2 place) -> DisplayObject& {
        Display& display = host.platform().display();
        return display.stage()
            .add<Image>(display.loadSheet(stripes), 1)
            .setAnchor(TOP_LEFT)
            .setScale({2.5, 2.5})
            .setPosition(place);
    };
    for (const double shift : {0.3, 0.55, 0.8}) {
        SCOPED_TRACE(testing::Message() << "moved by " << shift);
        const Vec2 to{from.x + shift, from.y + shift};
        OffscreenHost moved({}, 960, 640, DrawingPath::Software);
        DisplayObject& picture = drawn(moved, from);
        moved.draw();
        moved.draw();
        picture.setPosition(to);
        OffscreenHost fresh({}, 960, 640, DrawingPath::Software);
        drawn(fresh, to);
        fresh.draw();
        for (const int frame : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " after the move");
            moved.draw();
            EXPECT_LT(largestDifference(moved, fresh, PixelBox{180, 130, 320, 250}), SAME_RAMP);
        }
    }
}

/// One-texel lines drawn a little over a pixel apart at 1920 by 1080, where the content's units are 1.6875 pixels:
/// the software renderer shows them as OpenGL does, and does not blur them into a unit's grey.
TEST(FineTexelsTest, TexelsFinerThanAUnitShowAsSharpAsOnOpenGl) {
    const TemporaryFolder folder;
    const SheetLayout lines{folder.path() / "lines.png", 64, 64, {{0, 0, 64, 64}}};
    paintPicture(lines.file, 64, 64, [](int x, int y) { return (x + y / 8) % 2 ? 0xFFFFFFFF : 0xFF000000; });
    const BothPaths drawn = drawOnBothPaths(1920, 1080, [&](Display& display) {
        display.stage()
            .add<Image>(display.loadSheet(lines), 1)
            .setAnchor(TOP_LEFT)
            .setScale({0.6, 0.6})
            .setPosition({400, 300});
    });
    const PixelBox inside = onScreen({401, 301, 437, 337}, 1920, 1080);
    EXPECT_LT(largestDifference(drawn, inside), 0.1);
}

/// Lines a texel wide, drawn at their own size in the content's units near the right and bottom edges of a window of
/// 1920 by 1080, where the content does not divide the window's width: they land where OpenGL puts them.
TEST(FineTexelsTest, PictureAtItsOwnSizeInUnitsLandsWhereOpenGlPutsIt) {
    const TemporaryFolder folder;
    const SheetLayout lines{folder.path() / "lines.png", 64, 64, {{0, 0, 64, 64}}};
    paintPicture(lines.file, 64, 64, [](int x, int y) { return x % 3 == 0 || y % 5 == 0 ? 0xFFFFFFFF : 0xFF203040; });
    const BothPaths drawn = drawOnBothPaths(1920, 1080, [&](Display& display) {
        display.stage().add<Image>(display.loadSheet(lines), 1).setAnchor(TOP_LEFT).setPosition({1010, 570});
    });
    EXPECT_LT(largestDifference(drawn, PixelBox{1860, 966, 1920, 1066}), 0.1);
}

/// Two minions of one picture face each other, one mirrored, at the same size in one frame: each shows its own way
/// round, as on OpenGL, in the frame that resamples them and in the next, which copies them from what it kept. Both
/// have their edges on whole pixels, so that they are resampled at the same fraction of a pixel.
TEST_F(ScaledPictureTest, PictureDrawnMirroredAndNotInOneFrameShowsEachWayRound) {
    const BothPaths drawn = drawOnBothPaths(1366, 768, [&](Display& display) {
        display.stage().add<Rectangle>(Vec2{3000, 3000});
        for (const double mirror : {1.0, -1.0})
            display.stage()
                .add<Image>(display.loadSheet(waves), 1)
                .setScale({2.5 * mirror, 2.5})
                .setPosition({mirror > 0 ? 300.0 : 700.0, 300});
    });
    for (const int frame : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        if (frame == 2)
            drawn.software->draw();
        EXPECT_LT(largestDifference(drawn, {0, 0, 1366, 768}), SAME_RAMP);
    }
}

/// An opaque red block at its own size in the content's units, over blue, at 1920 by 1080: OpenGL fills each pixel
/// whose centre lies within the block with the block's own texel, so that its edges are hard. Resampled with what lay
/// beside it, the block's edge pixels would mix with the blue, softening each edge over about a pixel.
TEST(FineTexelsTest, EdgesOfAPictureAtItsOwnSizeInUnitsAreAsHardAsOnOpenGl) {
    const TemporaryFolder folder;
    const SheetLayout block{folder.path() / "block.png", 40, 24, {{0, 0, 40, 24}}};
    paintPicture(block.file, 40, 24, [](int, int) { return 0xFFFF0000; });
    const BothPaths drawn = drawOnBothPaths(1920, 1080, [&](Display& display) {
        display.stage().add<Rectangle>(Vec2{3000, 3000}).setTint(BLUE);
        display.stage().add<Image>(display.loadSheet(block), 1).setAnchor(TOP_LEFT).setPosition({401, 301});
    });
    const PixelBox edges = onScreen({399, 299, 443, 327}, 1920, 1080);
    EXPECT_LT(largestDifference(drawn, edges), 0.1);
}

/// A picture at its own size in the content's units, placed between units at 1920 by 1080, and its translucent twin
/// tinted over it: the steps between its quarters land where OpenGL puts them, not on the nearest unit, a fraction of
/// a unit away.
TEST(FineTexelsTest, PictureBetweenUnitsLandsWhereOpenGlPutsIt) {
    const TemporaryFolder folder;
    const SheetLayout quarters{folder.path() / "quarters.png", 40, 24, {{0, 0, 40, 24}}};
    paintPicture(quarters.file, 40, 24, [](int x, int y) { return (x < 20) == (y < 12) ? 0xFFF0E0D0 : 0xFF102030; });
    for (const Vec2 place : {Vec2{401.3, 301.7}, Vec2{650.5, 120.25}, Vec2{1009.8, 540.4}}) {
        SCOPED_TRACE(testing::Message() << "at " << place.x << ", " << place.y);
        const BothPaths drawn = drawOnBothPaths(1920, 1080, [&](Display& display) {
            display.stage().add<Rectangle>(Vec2{3000, 3000}).setTint(BLUE);
            display.stage().add<Image>(display.loadSheet(quarters), 1).setAnchor(TOP_LEFT).setPosition(place);
            display.stage()
                .add<Image>(display.loadSheet(quarters), 1)
                .setAnchor(TOP_LEFT)
                .setPosition({place.x + 7.4, place.y + 5.6})
                .setTint({0.5, 1, 0.8})
                .setAlpha(0.6);
        });
        // The whole picture and what lies round it.
        const PixelBox around = onScreen({place.x - 3, place.y - 3, place.x + 51, place.y + 33}, 1920, 1080);
        EXPECT_LT(largestDifference(drawn, around), 0.1);
    }
}

/// Fifty translucent pictures, each scaled to a size of its own, drawn frame after frame: the resamplings kept for them
/// stay within their bound, and every one of them is still drawn.
TEST_P(DrawingTest, KeptResamplingsStayWithinTheirBoundHoweverManyPicturesAreScaled) {
    constexpr int PICTURES = 50;
    for (int picture = 0; picture < PICTURES; ++picture) {
        const double scale = 16 + picture * 0.05;
        add(BLUE_BLOCK, {10.0 + picture * 18, 10}).setAnchor(TOP_LEFT).setScale({scale, scale}).setAlpha(0.5);
    }
    for (int frame = 0; frame < 10; ++frame)
        host.draw();
    EXPECT_LE(host.counters().keptResamplingBytes, std::int64_t{64} << 20);
    EXPECT_THAT(host.pixel(15 + (PICTURES - 1) * 18, 300), Is(BLUE));
}

/// The resampler writes where SDL's software renderer draws, the window's surface, and nowhere else.
TEST(WindowResamplingTest, OnlyTheSoftwareRendererIsTakenToDrawIntoTheWindowsSurface) {
    for (const DrawingPath path : {DrawingPath::Software, DrawingPath::Accelerated}) {
        const Window window({.width = 64, .height = 64, .isOffscreen = true, .path = path});
        EXPECT_EQ(window.drawsIntoItsSurface(), path == DrawingPath::Software);
    }
}

const auto BOTH_PATHS = testing::Values(DrawingPath::Software, DrawingPath::Accelerated);
INSTANTIATE_TEST_SUITE_P(BothPaths, DrawingTest, BOTH_PATHS, pathName);
INSTANTIATE_TEST_SUITE_P(BothPaths, LetterboxTest, BOTH_PATHS, pathName);
INSTANTIATE_TEST_SUITE_P(BothPaths, FrameEdgeTest, BOTH_PATHS, pathName);

/// A bar that drains frame after frame, as the health bar does while a super move wounds the player: a picture with
/// three clear columns before its fill, scaled across to a share of its width and a little down, over the dark outline
/// beside it, at a place between pixels. At every share, in the first frame and in the next, where the picture is
/// kept, the software renderer puts the fill's edge where OpenGL puts it, and covers no more of the outline.
TEST(DrainingBarTest, ABarScaledToAShareOfItsWidthLeavesAsMuchOfTheOutlineBesideItAsOpenGl) {
    const TemporaryFolder folder;
    constexpr int WIDTH = 164;
    constexpr int HEIGHT = 43;
    const SheetLayout bar{folder.path() / "bar.png", WIDTH, HEIGHT, {{0, 0, WIDTH, HEIGHT}}};
    paintPicture(bar.file, WIDTH, HEIGHT, [](int x, int) { return x < 3 ? 0x00C3E53Cu : 0xFFC3E53Cu; });
    // In a window of 1136 by 640 a unit is a pixel and the content begins at 88: the fill's corner is at x 277.4.
    const Vec2 corner{189.4, 49};
    const PixelBox leftEnd{270, 52, 290, 90};
    for (int step = 0; step <= 12; ++step) {
        const double share = 0.55 + step * 0.0375;
        SCOPED_TRACE(testing::Message() << "at a share of " << share);
        const BothPaths drawn = drawOnBothPaths(1136, 640, [&](Display& display) {
            display.stage().add<Rectangle>(Vec2{3000, 3000}).setTint({0.11, 0.06, 0.08});
            display.stage()
                .add<Image>(display.loadSheet(bar), 1)
                .setAnchor(TOP_LEFT)
                .setScale({share, 1.05})
                .setPosition(corner);
        });
        EXPECT_LT(largestDifference(drawn, leftEnd), SAME_RAMP) << "in the first frame";
        drawn.software->draw();
        EXPECT_LT(largestDifference(drawn, leftEnd), SAME_RAMP) << "in the second frame";
    }
}

} // namespace
} // namespace platform

namespace platform {
namespace {

/// Translucent spikes stored on their side and turned upright, as in Lorun's super move, magnified four and a half
/// times at 2560 by 1440: the picture is cut into two regions, a long one and a short one beside it, whose common edge
/// lands on the centres of a column of pixels. Turning by a right angle leaves a trace of rounding in the axes, which
/// must not round that edge once to either side of the column: a column blended twice is a seam.
class TurnedRegionsTest : public testing::TestWithParam<DrawingPath> {};

TEST_P(TurnedRegionsTest, RegionsOfATurnedPictureMeetingOnPixelCentresBlendNoColumnTwice) {
    const TemporaryFolder folder;
    constexpr int LENGTH = 280;
    constexpr int THICKNESS = 16;
    constexpr int SHORT_LENGTH = 16;
    constexpr int COMMON_EDGE = 8;
    const SheetLayout spikes{folder.path() / "spikes.png", LENGTH, THICKNESS, {{0, 0, LENGTH, THICKNESS}}};
    // The long region begins a row after the common edge, so that the tiles beside the short one are empty.
    paintPicture(spikes.file, LENGTH, THICKNESS,
                 [](int x, int y) { return x < (y > COMMON_EDGE ? LENGTH : SHORT_LENGTH) ? 0x80FFFFFFu : 0u; });
    constexpr double UNIT = 1440 / 640.0;
    constexpr double LEFT = (2560 - 960 * UNIT) / 2;
    constexpr double SCALE = 2;
    // Each corner puts the common edge on the centres of a column: 2.25 pixels a unit, 4.5 to a texel.
    const Vec2 corners[] = {{102, 40}, {126, 30}, {130, 30.3}, {146, 40}, {174, 25.7}, {222, 31.1}};
    for (const Vec2 corner : corners) {
        SCOPED_TRACE(testing::Message() << "turned at " << corner.x << ", " << corner.y);
        OffscreenHost host({}, 2560, 1440, GetParam());
        Display& display = host.platform().display();
        display.stage()
            .add<Image>(display.loadSheet(spikes), 1)
            .setAnchor(TOP_LEFT)
            .setRotation(90)
            .setScale({SCALE, SCALE})
            .setPosition(corner);
        host.draw();
        // Turned a quarter clockwise, the picture's rows run leftwards across the screen and its columns down: beside
        // the common edge, along the short region and short of its ends, the picture is one even grey.
        const double edge = LEFT + (corner.x - COMMON_EDGE * SCALE) * UNIT;
        const PixelBox beside =
            PixelBox::within({edge - 8, corner.y * UNIT + 8, edge + 8, (corner.y + SHORT_LENGTH * SCALE) * UNIT - 8});
        double darkest = 1;
        double brightest = 0;
        for (int y = beside.top; y < beside.bottom; ++y)
            for (int x = beside.left; x < beside.right; ++x) {
                darkest = std::min(darkest, host.pixel(x, y).r);
                brightest = std::max(brightest, host.pixel(x, y).r);
            }
        EXPECT_LT(brightest - darkest, SAME_RAMP);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPaths, TurnedRegionsTest, BOTH_PATHS, pathName);

/// What a frame of `width` by `height` texels, each the colour 0xAARRGGBB that `texel(x, y)` gives from its corner,
/// shows at `local`, in its texels, over black: its four nearest texels mixed, held at its edges, each in the share of
/// its colour that it lets through, since the pictures' clear texels take their neighbours' colours.
template <class Texel>
Color sampledAt(const Texel& texel, int width, int height, Vec2 local) {
    const double x = std::clamp(local.x - 0.5, 0.0, width - 1.0);
    const double y = std::clamp(local.y - 0.5, 0.0, height - 1.0);
    const int left = std::min(static_cast<int>(x), width - 2);
    const int top = std::min(static_cast<int>(y), height - 2);
    Color mixed{0, 0, 0};
    for (const int across : {0, 1})
        for (const int down : {0, 1}) {
            const Uint32 seen = texel(left + across, top + down);
            const double weight =
                (across ? x - left : 1 - (x - left)) * (down ? y - top : 1 - (y - top)) * (seen >> 24) / 255 / 255;
            mixed.r += weight * (seen >> 16 & 0xFF);
            mixed.g += weight * (seen >> 8 & 0xFF);
            mixed.b += weight * (seen & 0xFF);
        }
    return mixed;
}

/// The largest difference of any channel between what `host` drew and what the frame that `placed` puts on the screen
/// shows by `sampledAt`, over the pixels whose centres lie inside the frame.
template <class Texel>
double largestDifferenceFromItsTexels(OffscreenHost& host, const Transform& placed, int width, int height,
                                      const Texel& texel) {
    const PixelBox around =
        PixelBox::within(placed.apply(Bounds{0, 0, static_cast<double>(width), static_cast<double>(height)}));
    double largest = 0;
    for (int y = around.top; y < around.bottom; ++y)
        for (int x = around.left; x < around.right; ++x) {
            const Vec2 local = placed.unapply({x + 0.5, y + 0.5}).value_or(Vec2{});
            if (local.x <= 0 || local.x >= width || local.y <= 0 || local.y >= height)
                continue;
            const Color seen = host.pixel(x, y);
            const Color expected = sampledAt(texel, width, height, local);
            largest = std::max(
                {largest, std::abs(seen.r - expected.r), std::abs(seen.g - expected.g), std::abs(seen.b - expected.b)});
        }
    return largest;
}

/// Frame 1 of `sheet`, `width` by `height` texels as `texel` gives them, drawn alone on `path` in a window of the
/// content's size, its top left corner at `position`, scaled and turned: `largestDifferenceFromItsTexels`.
template <class Texel>
double drawnAgainstItsTexels(DrawingPath path, const SheetLayout& sheet, Vec2 position, Vec2 scale, double degrees,
                             int width, int height, const Texel& texel) {
    OffscreenHost host({}, 960, 640, path);
    Display& display = host.platform().display();
    display.stage()
        .add<Image>(display.loadSheet(sheet), 1)
        .setAnchor(TOP_LEFT)
        .setScale(scale)
        .setRotation(degrees)
        .setPosition(position);
    host.draw();
    return largestDifferenceFromItsTexels(host, Transform::placing(position, scale, degrees), width, height, texel);
}

/// A frame among red texels whose colour ramps across and down, with a clear last column, as a stage piece's ragged
/// edge is: placed between pixels, scaled by 3.0375 as a carved post is at 1920 by 1080, and upright, mirrored or
/// turned by right angles (the game turns pictures by no other), it shows on both paths what sampling it at every
/// pixel's centre shows, held at its edge texels. Holding only its corners to those texels' centres squeezes the texels
/// next to each edge, which moves the clear column's edge by up to one and a half pixels.
class EdgeTexelsTest : public testing::TestWithParam<DrawingPath> {};

TEST_P(EdgeTexelsTest, FramesKeepTheirScaleUpToTheirEdgesHoweverTheyAreTurned) {
    constexpr int WIDTH = 24;
    constexpr int HEIGHT = 12;
    const FrameRect frame{8, 8, WIDTH, HEIGHT};
    const TemporaryFolder folder;
    const SheetLayout sheet{folder.path() / "ramp.png", 64, 32, {frame}};
    const auto texel = [&](int x, int y) -> Uint32 {
        if (x < frame.x || x >= frame.x + WIDTH || y < frame.y || y >= frame.y + HEIGHT)
            return 0xFFFF0000;
        if (x == frame.x + WIDTH - 1)
            return 0;
        return 0xFF000000 | Uint32(20 + 10 * (x - frame.x)) << 16 | Uint32(20 + 20 * (y - frame.y)) << 8;
    };
    paintPicture(sheet.file, 64, 32, texel);
    const auto inFrame = [&](int x, int y) { return texel(frame.x + x, frame.y + y); };
    constexpr double SCALE = 3.0375;
    // Turned at its own size, as the Instructions title is at 800 by 600, the frame lies between pixels as it is
    // placed, and is not moved onto them.
    const std::pair<Vec2, double> placings[] = {{{SCALE, SCALE}, 0},   {{-SCALE, SCALE}, 0},  {{SCALE, SCALE}, 90},
                                                {{SCALE, SCALE}, -90}, {{-SCALE, SCALE}, 90}, {{SCALE, SCALE}, 180},
                                                {{1, 1}, 90},          {{1, 1}, -90},         {{-1, 1}, 90}};
    for (const auto& [scale, degrees] : placings) {
        SCOPED_TRACE(testing::Message() << "scaled by " << scale.x << ", " << scale.y << ", turned " << degrees);
        EXPECT_LT(drawnAgainstItsTexels(GetParam(), sheet, {300.3, 200.6}, scale, degrees, WIDTH, HEIGHT, inFrame),
                  SAME_RAMP);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPaths, EdgeTexelsTest, BOTH_PATHS, pathName);

/// A picture three bands tall, as pictures are cut into islands as they are decoded, a band at a time, with rows of
/// detail across the cuts between its islands, scaled and placed between pixels: it shows on both paths what sampling
/// its texels at every pixel's centre shows, and no seam where one island ends and the next begins.
class IslandsTest : public testing::TestWithParam<DrawingPath> {};

TEST_P(IslandsTest, PictureCutIntoIslandsIsFilteredAcrossTheCutsAsIfWhole) {
    constexpr int WIDTH = 40;
    constexpr int HEIGHT = 300;
    const TemporaryFolder folder;
    const SheetLayout sheet{folder.path() / "tall.png", WIDTH, HEIGHT, {{0, 0, WIDTH, HEIGHT}}};
    const auto texel = [](int x, int y) -> Uint32 {
        return 0xFF000000 | Uint32(y % 2 ? 230 : 30) << 16 | Uint32(6 * x) << 8 | Uint32(y * 7 % 256);
    };
    paintPicture(sheet.file, WIDTH, HEIGHT, texel);
    for (const Vec2 scale : {Vec2{1.9, 1.9}, Vec2{-1.3, 2.05}}) {
        SCOPED_TRACE(testing::Message() << "scaled by " << scale.x << ", " << scale.y);
        EXPECT_LT(drawnAgainstItsTexels(GetParam(), sheet, {300.3, 10.6}, scale, 0, WIDTH, HEIGHT, texel), SAME_RAMP);
    }
}

INSTANTIATE_TEST_SUITE_P(BothPaths, IslandsTest, BOTH_PATHS, pathName);

} // namespace
} // namespace platform
