#include "platform/sdl/KeptResamplings.h"

#include "platform/sdl/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// In bytes, the most that kept resamplings take. Sekhoran's run at 2560 by 1440 keeps 20.1 MB at the most, about 30%
/// of it.
constexpr std::int64_t MOST_KEPT_BYTES = std::int64_t{64} << 20;
/// So that a screen of many new scaled pictures does not stop for a frame while each gets a texture of its own.
constexpr int MOST_KEPT_A_FRAME = 8;
constexpr std::int64_t BYTES_A_PIXEL = 4;
/// A frame drawn less than a sixteenth of a pixel away from where it was resampled is copied from that resampling.
constexpr double PHASES_A_PIXEL = 16;

std::int64_t bytesOf(int width, int height) {
    return BYTES_A_PIXEL * width * height;
}

} // namespace

bool KeptResamplings::Resampling::operator==(const Resampling& other) const {
    return texture == other.texture && serial == other.serial && width == other.width && height == other.height &&
           phaseAcross == other.phaseAcross && phaseDown == other.phaseDown && step.x == other.step.x &&
           step.y == other.step.y && SDL_RectEquals(&texels, &other.texels);
}

void KeptResamplings::beginFrame() {
    ++_mFrame;
    _mKeptThisFrame = 0;
    // A texture that is not the pictures' may be destroyed, and another made at its address, between two frames.
    _mOnceHolds = {};
    std::erase_if(_mKept, [&](const KeptFrame& kept) {
        const bool isStale = kept.lastDrawn + 1 < _mFrame;
        if (isStale && kept.pixels)
            _mKeptBytes -= bytesOf(kept.resampling.width, kept.resampling.height);
        return isStale;
    });
}

void KeptResamplings::copy(SDL_Renderer& renderer, const Piece& piece) {
    const Quad& quad = *piece.quad;
    const FramePlacement placed = placeFrame(quad);
    const SDL_Rect& frame = placed.texels;
    const Vec2 scale = placed.scale;
    const Vec2 near = placed.near;
    const PixelBox& at = placed.pixels;
    const PixelBox box = piece.box.clippedTo(at);
    if (box.isEmpty())
        return;
    // Mirrored, the steps are negative, and the resampling is mirrored as it is made.
    const Vec2 step{1 / scale.x, 1 / scale.y};
    const Vec2 offset{(at.left - near.x) * step.x, (at.top - near.y) * step.y};
    // Kept by the fraction of a pixel at which its first pixel falls, so that it is found again wherever it moves by
    // whole pixels.
    const auto phaseOf = [](double texels, double texelStep) {
        const double pixels = texels / texelStep;
        return static_cast<int>(std::lround((pixels - std::floor(pixels)) * PHASES_A_PIXEL));
    };
    SDL_Texture& pixels = resampled(renderer, {quad.texture, serialOf(*quad.texture), frame, at.width(), at.height(),
                                               step, offset, phaseOf(offset.x, step.x), phaseOf(offset.y, step.y)});
    SDL_SetTextureBlendMode(&pixels, quad.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(&pixels, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(&pixels, quad.color.a);
    // The resampling is mirrored already, as it is shown.
    const SDL_Rect from{box.left - at.left, box.top - at.top, box.width(), box.height()};
    const SDL_Rect to = toRect(box);
    SDL_RenderCopy(&renderer, &pixels, &from, &to);
}

SDL_Texture& KeptResamplings::resampled(SDL_Renderer& renderer, const Resampling& resampling) {
    if (SDL_Texture* const pixels = kept(renderer, resampling))
        return *pixels;
    if (_mOnceHolds == resampling)
        return *_mOnce;
    int haveWidth = 0;
    int haveHeight = 0;
    if (_mOnce)
        SDL_QueryTexture(_mOnce.get(), nullptr, nullptr, &haveWidth, &haveHeight);
    if (haveWidth < resampling.width || haveHeight < resampling.height)
        _mOnce.reset(
            orThrow(SDL_CreateTexture(&renderer, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STREAMING,
                                      std::max(resampling.width, haveWidth), std::max(resampling.height, haveHeight)),
                    "make room to resample a picture"));
    resample(resampling, *_mOnce);
    _mOnceHolds = resampling;
    return *_mOnce;
}

SDL_Texture* KeptResamplings::kept(SDL_Renderer& renderer, const Resampling& resampling) {
    const std::int64_t bytes = bytesOf(resampling.width, resampling.height);
    if (resampling.serial == 0 || bytes > MOST_KEPT_BYTES)
        return nullptr;
    const auto found =
        std::ranges::find_if(_mKept, [&](const KeptFrame& kept) { return kept.resampling == resampling; });
    if (found == _mKept.end()) {
        // Only noted at first: a picture that grows or shrinks from frame to frame would cost a texture each frame.
        _mKept.push_back({resampling, nullptr, _mFrame});
        return nullptr;
    }
    KeptFrame& kept = *found;
    if (!kept.pixels && kept.lastDrawn + 1 == _mFrame && _mKeptThisFrame < MOST_KEPT_A_FRAME) {
        makeRoomFor(bytes);
        if (_mKeptBytes + bytes <= MOST_KEPT_BYTES) {
            ++_mKeptThisFrame;
            kept.pixels.reset(orThrow(SDL_CreateTexture(&renderer, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STREAMING,
                                                        resampling.width, resampling.height),
                                      "keep a resampled picture"));
            _mKeptBytes += bytes;
            resample(resampling, *kept.pixels);
        }
    }
    kept.lastDrawn = _mFrame;
    return kept.pixels.get();
}

void KeptResamplings::makeRoomFor(std::int64_t bytes) {
    // One drawn in this frame stays: a piece drawn earlier in the frame would otherwise copy from a texture that is
    // gone.
    while (_mKeptBytes + bytes > MOST_KEPT_BYTES) {
        const auto oldest = std::ranges::min_element(
            _mKept, {}, [](const KeptFrame& other) { return other.pixels ? other.lastDrawn : UINT64_MAX; });
        if (!oldest->pixels || oldest->lastDrawn == _mFrame)
            return;
        _mKeptBytes -= bytesOf(oldest->resampling.width, oldest->resampling.height);
        oldest->pixels.reset();
    }
}

void KeptResamplings::resample(const Resampling& resampling, SDL_Texture& onto) {
    const TexelsInPlace texels(*resampling.texture, resampling.texels);
    // Resampled straight into the texture's own pixels, which spares copying them there.
    const SDL_Rect filled{0, 0, resampling.width, resampling.height};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(&onto, &filled, &pixels, &pitch) != 0)
        throw sdlError("resample a picture");
    _mResampler.resample({texels.texels(), resampling.texels.w, resampling.texels.h, texels.pitch()},
                         {static_cast<std::uint32_t*>(pixels), pitch}, {0, 0, resampling.width, resampling.height},
                         resampling.step, resampling.offset);
    SDL_UnlockTexture(&onto);
}

} // namespace platform
