/*
 * Turns the game's display tree into quads and draws them through SDL. In `draw`, the tick, the
 * content-to-screen transform and the draw list are set up first, because `drawFrame`,
 * `drawRectangle` and `drawText`, which add to that list, rely on them. The list is rendered last,
 * when the textures that it points to have been made. Pictures are shared with the game through
 * weak pointers, so one that the game has let go leaves an entry that locks to null.
 */
#include "platform/sdl/SdlGraphics.h"

#include "platform/Platform.h"
#include "platform/Text.h"
#include "platform/sdl/Letterbox.h"

namespace platform {

namespace {

/// Beyond these sizes in pixels a row of text is rasterised smaller and resampled, which keeps its texture within any
/// driver's limit.
constexpr double LARGEST_LETTERING = 400;
constexpr double WIDEST_LETTERING = 8000;
/// In bytes. Pictures that no frame has shown yet are uploaded a little at a time, so that no frame takes long.
constexpr std::int64_t UPLOAD_PER_FRAME = std::int64_t{4} << 20;

// Clamped before it is scaled, so that 1.2 gives 255 and does not wrap around; 0.5 gives 128.
std::uint8_t toByte(double share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0, 1.0) * 255));
}

// Always opaque: a text's alpha is applied when its cached row is drawn, so a fading text keeps
// using one row.
Rgba toRgba(Color color) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), SDL_ALPHA_OPAQUE};
}

SDL_Color toSdl(Color color, double alpha) {
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(alpha)};
}

/// The nearest corner of a pixel.
Vec2 toPixelCorner(Vec2 place) {
    return {static_cast<double>(toPixelEdge(place.x)), static_cast<double>(toPixelEdge(place.y))};
}

/// A frame drawn at its own size, upright or mirrored, is placed on whole pixels on both paths. The software renderer
/// copies it plain there, and OpenGL would otherwise blur its one-texel lines over two rows of pixels.
Transform onWholePixelsAtItsOwnSize(Transform toScreen) {
    if (keepsAxes(toScreen) && isOneToOne(toScreen.xAxis.x) && isOneToOne(toScreen.yAxis.y))
        toScreen.origin = toPixelCorner(toScreen.origin);
    return toScreen;
}

} // namespace

SdlGraphics::SdlGraphics(const WindowOptions& options, double sideBleed, const std::filesystem::path& assets)
    : _mSideBleed(sideBleed), _mWindowOptions(options), _mProbe(Window::startChoosing(options)),
      _mAssets(_mCounters, assets) {}

Window& SdlGraphics::window() {
    // The text cache needs the renderer, so it is made after the window. Code that uses `_mWindow`
    // or `_mTexts` directly depends on this having run.
    if (!_mWindow) {
        _mWindowOptions.path = Window::choose(_mWindowOptions, _mProbe.get());
        _mProbe.reset();
        _mWindow.emplace(_mWindowOptions);
        _mTexts.emplace(_mTypeface, _mWindow->renderer(), _mCounters);
    }
    return *_mWindow;
}

std::shared_ptr<Picture> SdlGraphics::loadPicture(const std::string& file) {
    if (_mDamaged.contains(file))
        return nullptr;
    // For a new file `[]` adds an empty entry, which locks to null just as a released picture
    // does.
    if (auto loaded = _mPictures[file].lock())
        return loaded;
    std::string png = _mAssets.read(file);
    if (!isIntactPng(png))
        return nullptr;
    // Read before the bytes are moved into the picture, whose size is thus known while it is still
    // being decoded.
    const PixelSize size = sizeOfPng(png);
    auto picture = std::make_shared<SdlPicture>(std::move(png), file, _mDecoder);
    picture->setPixelSize(size);
    _mPictures[file] = picture;
    _mLoadedSinceDrawing.push_back(picture);
    return picture;
}

// The font's name is ignored, since there is one typeface.
double SdlGraphics::measureText(std::string_view row, const std::string&, double size) {
    return _mTypeface.measure(row, size);
}

void SdlGraphics::draw(Platform& platform) {
    const Vec2 content = platform.display().contentSize();
    const Vec2 screen = window().pixelSize();
    _mContentToScreen = letterbox(content, screen);
    // Has to be asked before the tick is set on the next line.
    const bool isFirstFrame = !_mTick;
    _mTick = platform.clock().ticks();
    noteLoadedPictures(isFirstFrame);
    const Bounds painted = _mContentToScreen.apply(Bounds{-_mSideBleed, 0, content.x + _mSideBleed, content.y});

    _mDrawList.begin(PixelBox::within(painted).clippedTo(PixelBox::within({0, 0, screen.x, screen.y})),
                     _mContentToScreen, *_mWindow);
    platform.draw(*this);
    // After the tree is drawn, so that pictures in view have already been uploaded and the budget
    // goes to the others.
    uploadDecodedPictures(platform.lostAssets());
    _mDrawList.draw(_mWindow->renderer(), _mCounters);
    // The list holds bare pointers to the cache's textures, so the cache's frame ends only once
    // the list is drawn.
    _mTexts->endFrame();
}

void SdlGraphics::noteLoadedPictures(bool isFirstFrame) {
    // A picture loaded between two frames gets the tick of the later one, and a lead of 0 if that
    // frame shows it.
    for (const auto& loaded : _mLoadedSinceDrawing)
        if (const auto picture = loaded.lock())
            picture->noteLoadedAt(isFirstFrame ? std::nullopt : _mTick);
    _mLoadedSinceDrawing.clear();
}

void SdlGraphics::uploadDecodedPictures(LostAssets& lostAssets) {
    _mCounters.picturesPending = 0;
    _mCounters.pictureBytes = 0;
    std::int64_t budget = UPLOAD_PER_FRAME;
    for (const auto& [file, loaded] : _mPictures) {
        const auto picture = loaded.lock();
        if (picture && picture->isPending()) {
            ++_mCounters.picturesPending;
        } else if (picture) {
            // Islands go whole, so the budget can be overrun: with 1 MiB left, an island of 2 MiB
            // still goes and leaves -1 MiB, passed on as 0. Even with 0 the call collects the
            // decoder's result, so damage is noticed without waiting for budget.
            budget -= picture->uploadSome(_mWindow->renderer(), std::max<std::int64_t>(budget, 0));
            _mCounters.pictureBytes += picture->textureBytes();
            // The insertion succeeds once for each file, which keeps a damaged picture from being
            // reported every frame.
            if (picture->isDamaged() && _mDamaged.insert(file).second) {
                lostAssets.report(file);
                if (picture->isNeeded())
                    throw LostPicture(file);
            }
        }
    }
}

void SdlGraphics::drawFrame(Picture& picture, const FrameRect& frame, const Paint& paint) {
    const Transform toScreen = onWholePixelsAtItsOwnSize(_mContentToScreen * paint.transform);
    // Tested first, so that a frame out of view neither waits for the decoder nor counts as the
    // picture's first showing.
    if (!_mDrawList.isInView(toScreen.apply(PixelBox{0, 0, frame.width, frame.height}.bounds())))
        return;
    auto& textures = static_cast<SdlPicture&>(picture);
    if (const auto lead = textures.noteShownAt(*_mTick); lead && *lead < _mCounters.shortestPictureLead) {
        _mCounters.shortestPictureLead = *lead;
        _mCounters.leastLedPicture = textures.file();
    }
    // `addFrame` takes a texture for each island, so all of them must exist by then.
    textures.upload(_mWindow->renderer());
    textures.addFrame(_mDrawList, frame, toScreen, toSdl(paint.color, paint.alpha), _mWindow->path(),
                      _mWindow->renderer());
}

void SdlGraphics::drawRectangle(Vec2 size, const Paint& paint) {
    const SDL_Color color = toSdl(paint.color, paint.alpha);
    // The quad is a unit square, stretched here to `size`.
    const Transform toScreen = _mContentToScreen * paint.transform * Transform::placing({}, size);
    _mDrawList.add({.toScreen = toScreen, .color = color, .isOpaque = color.a == SDL_ALPHA_OPAQUE});
}

void SdlGraphics::drawText(const std::string& row, const TextStyle& style, const Paint& paint) {
    const Transform toScreen = _mContentToScreen * paint.transform;
    // No letter is wider than the text's size, and no swash reaches further.
    const double widest = static_cast<double>(row.size() + 1) * style.size;
    if (row.empty() || !_mDrawList.isInView(toScreen.apply(Bounds{-style.size, -style.size, widest, 2 * style.size})))
        return;

    // The lengths of the axes, so that turning a text does not change the size at which it is
    // rasterised.
    const double magnification =
        std::max(std::hypot(toScreen.xAxis.x, toScreen.xAxis.y), std::hypot(toScreen.yAxis.x, toScreen.yAxis.y));
    // Text of size 40 magnified 20 times would be 800 pixels high; the limit gives 400 / 40 = 10
    // pixels to a unit, and the quad stretches the result twofold.
    const double pixelsPerUnit = std::min({magnification, LARGEST_LETTERING / style.size, WIDEST_LETTERING / widest});
    const TextCache::Row& cached =
        _mTexts->find({row, style.size * pixelsPerUnit, style.strokeWidth / 2 * pixelsPerUnit, toRgba(paint.color),
                       toRgba(style.strokeColor)});
    if (!cached.texture)
        return;

    // The cached corner and size are in rasterised pixels; dividing by `pixelsPerUnit` brings them
    // back to the text's own units.
    Transform placed =
        toScreen * Transform::placing(cached.corner * (1 / pixelsPerUnit), cached.size * (1 / pixelsPerUnit));
    // On whole pixels the letters stay sharp.
    placed.origin = toPixelCorner(placed.origin);
    // White leaves the colours that are already in the texture as they are; only the alpha acts.
    _mDrawList.add({.texture = cached.texture.get(), .toScreen = placed, .color = toSdl(WHITE, paint.alpha)});
}

} // namespace platform
