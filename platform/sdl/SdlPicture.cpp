#include "platform/sdl/SdlPicture.h"

#include <cmath>
#include <limits>
#include <utility>

namespace platform {

namespace {

/// From texture coordinates to the picture's pixels.
Transform textureToPicture(const Island& island) {
    const Bounds box = island.bitmapBox.bounds();
    return Transform::placing({box.xMin, box.yMin}, {box.width(), box.height()});
}

Bounds inTexture(const Bounds& pixels, const Island& island) {
    const Bounds box = island.bitmapBox.bounds();
    return {(pixels.xMin - box.xMin) / box.width(), (pixels.yMin - box.yMin) / box.height(),
            (pixels.xMax - box.xMin) / box.width(), (pixels.yMax - box.yMin) / box.height()};
}

/// From texture coordinates of an island's turned copy to those of the island. A quad that turns the island a quarter
/// clockwise is upright when it reads the copy.
constexpr Transform UNTURNING{{0, -1}, {1, 0}, {0, 1}};

Bounds inTurnedCopy(const Bounds& bounds) {
    return {1 - bounds.yMax, bounds.xMin, 1 - bounds.yMin, bounds.xMax};
}

/// An upright transform without the trace of rounding that turning it by a right angle leaves in its axes, a share of
/// each axis in the other's direction too small to see. Where the regions of a frame meet, that share would put their
/// common edge a hair to each side of a pixel's centre, and the pixel into both regions, blended twice.
Transform upright(const Transform& transform) {
    const auto alongItsAxis = [](Vec2 axis) {
        return std::abs(axis.x) >= std::abs(axis.y) ? Vec2{axis.x, 0} : Vec2{0, axis.y};
    };
    return {alongItsAxis(transform.xAxis), alongItsAxis(transform.yAxis), transform.origin};
}

/// Filtering beyond the centres of a frame's outermost pixels would mix in the neighbouring frame.
Bounds pixelCentres(const PixelBox& box) {
    return {box.left + 0.5, box.top + 0.5, box.right - 0.5, box.bottom - 0.5};
}

} // namespace

SdlPicture::SdlPicture(std::string png, const std::string& file, PictureDecoder& decoder)
    : _mFile(file), _mPng(std::make_shared<const std::string>(std::move(png))), _mDecoded(decoder.decode(_mPng)) {}

bool SdlPicture::isPending() const {
    return _mDecoded.valid() && _mDecoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void SdlPicture::upload(SDL_Renderer& renderer) {
    uploadSome(renderer, std::numeric_limits<std::int64_t>::max());
}

std::int64_t SdlPicture::uploadSome(SDL_Renderer& renderer, std::int64_t bytes) {
    if (_mDecoded.valid()) {
        DecodedPicture decoded = _mDecoded.get();
        _mIslands = std::move(decoded.islands);
        _mIsDamaged = decoded.isDamaged;
        _mPng.reset();
    }
    std::int64_t sent = 0;
    for (; _mTextures.size() < _mIslands.size() && sent < bytes;) {
        Island& island = _mIslands[_mTextures.size()];
        sent += island.bitmapBox.area() * std::int64_t{sizeof(Rgba)};
        _mTextures.push_back(std::exchange(island.bitmap, {}).upload(renderer));
    }
    return sent;
}

std::int64_t SdlPicture::textureBytes() const {
    std::int64_t pixels = 0;
    for (std::size_t index = 0; index < _mIslands.size(); ++index)
        pixels += _mIslands[index].bitmapBox.area() * (index < _mTurned.size() && _mTurned[index] ? 2 : 1);
    return pixels * std::int64_t{sizeof(Rgba)};
}

void SdlPicture::addFrame(DrawList& list, const FrameRect& frame, const Transform& toScreen, SDL_Color color,
                          DrawingPath path, SDL_Renderer& renderer) {
    const Transform placed = keepsAxes(toScreen) ? upright(toScreen) : toScreen;
    const bool isTurned = path == DrawingPath::Software && isTurnedByARightAngle(placed);
    const auto inQuad = [isTurned](const Bounds& bounds) { return isTurned ? inTurnedCopy(bounds) : bounds; };
    const PixelBox frameBox{frame.x, frame.y, frame.x + frame.width, frame.y + frame.height};
    const Transform pictureToScreen = placed * Transform::placing({-frameBox.bounds().xMin, -frameBox.bounds().yMin});
    for (std::size_t index = 0; index < _mIslands.size(); ++index) {
        const Island& island = _mIslands[index];
        const PixelBox part = island.box.clippedTo(frameBox);
        if (part.isEmpty())
            continue;
        Quad quad{.texture = _mTextures[index].get(),
                  .area = inQuad(inTexture(part.bounds(), island)),
                  .readable = inQuad(inTexture(pixelCentres(frameBox.clippedTo(island.bitmapBox)), island)),
                  .toScreen = pictureToScreen * textureToPicture(island),
                  .color = color};
        if (isTurned) {
            quad.texture = turnedTexture(renderer, index);
            quad.toScreen = quad.toScreen * UNTURNING;
        }

        // Regions that were turned could show cracks where they meet.
        if (!keepsAxes(placed)) {
            list.add(quad);
            continue;
        }
        for (const Region& region : island.regions)
            if (const PixelBox box = region.box.clippedTo(part); !box.isEmpty()) {
                quad.area = inQuad(inTexture(box.bounds(), island));
                quad.isOpaque = region.isOpaque && color.a == SDL_ALPHA_OPAQUE;
                list.add(quad);
            }
    }
}

SDL_Texture* SdlPicture::turnedTexture(SDL_Renderer& renderer, std::size_t index) {
    _mTurned.resize(_mTextures.size());
    if (!_mTurned[index])
        _mTurned[index] = turnedCopy(renderer, *_mTextures[index]);
    return _mTurned[index].get();
}

} // namespace platform
