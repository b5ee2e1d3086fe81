#include "platform/sdl/ScaledCopies.h"

#include "platform/sdl/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// In bytes, the most that kept stretches take. A fight at 2560 by 1440 keeps a little over half of it.
constexpr std::int64_t MOST_KEPT_BYTES = std::int64_t{64} << 20;
/// So that a screen of many new scaled pictures does not stop for a frame while each gets a texture of its own.
constexpr int MOST_KEPT_A_FRAME = 8;
constexpr std::int64_t BYTES_A_PIXEL = 4;
/// In bytes, the most that frames read back take.
constexpr std::int64_t MOST_READ_BYTES = std::int64_t{16} << 20;
/// A frame drawn less than a sixteenth of a pixel away from where it was stretched is copied from that stretch.
constexpr double PHASES_A_PIXEL = 16;

} // namespace

bool ScaledCopies::Stretching::operator==(const Stretching& other) const {
    return texture == other.texture && serial == other.serial && width == other.width && height == other.height &&
           phaseAcross == other.phaseAcross && phaseDown == other.phaseDown && step.x == other.step.x &&
           step.y == other.step.y && SDL_RectEquals(&texels, &other.texels);
}

void ScaledCopies::beginFrame() {
    ++_mFrame;
    _mKeptThisFrame = 0;
    // A texture that is not the pictures' may be destroyed, and another made at its address, between two frames.
    _mOnceHolds = {};
    std::erase_if(_mKept, [&](const KeptFrame& kept) {
        const bool isStale = kept.lastDrawn + 1 < _mFrame;
        if (isStale && kept.pixels)
            _mKeptBytes -= BYTES_A_PIXEL * kept.stretching.width * kept.stretching.height;
        return isStale;
    });
}

void ScaledCopies::copy(CopyTarget& target, const Piece& piece) {
    const Quad& quad = *piece.quad;
    SDL_Renderer& renderer = target.renderer();
    const FramePlacement placed = placeFrame(quad);
    const SDL_Rect& frame = placed.texels;
    const Vec2 scale = placed.scale;
    const Vec2 near = placed.near;
    const PixelBox& at = placed.pixels;
    const PixelBox box = piece.box.clippedTo(at);
    if (box.isEmpty())
        return;
    // Mirrored, the steps are negative, and the stretch is mirrored as it is made.
    const Vec2 step{1 / scale.x, 1 / scale.y};
    const Vec2 offset{(at.left - near.x) * step.x, (at.top - near.y) * step.y};
    // Kept by the fraction of a pixel at which its first pixel falls, so that it is found again wherever it moves by
    // whole pixels.
    const auto phaseOf = [](double texels, double texelStep) {
        const double pixels = texels / texelStep;
        return static_cast<int>(std::lround((pixels - std::floor(pixels)) * PHASES_A_PIXEL));
    };
    SDL_Texture& pixels = stretched(renderer, {quad.texture, serialOf(*quad.texture), frame, at.width(), at.height(),
                                               step, offset, phaseOf(offset.x, step.x), phaseOf(offset.y, step.y)});
    // Stretching changes the renderer's target, which leaves its clip unknown.
    target.forgetClip();
    target.clipTo(target.view());
    SDL_SetTextureBlendMode(&pixels, quad.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(&pixels, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(&pixels, quad.color.a);
    // The stretch is mirrored already, as it is shown.
    const SDL_Rect from{box.left - at.left, box.top - at.top, box.width(), box.height()};
    const SDL_Rect to = toRect(box);
    SDL_RenderCopy(&renderer, &pixels, &from, &to);
}

SDL_Texture& ScaledCopies::stretched(SDL_Renderer& renderer, const Stretching& stretching) {
    if (SDL_Texture* const pixels = kept(renderer, stretching))
        return *pixels;
    if (_mOnceHolds == stretching)
        return *_mOnce;
    int haveWidth = 0;
    int haveHeight = 0;
    if (_mOnce)
        SDL_QueryTexture(_mOnce.get(), nullptr, nullptr, &haveWidth, &haveHeight);
    if (haveWidth < stretching.width || haveHeight < stretching.height)
        _mOnce.reset(
            orThrow(SDL_CreateTexture(&renderer, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STREAMING,
                                      std::max(stretching.width, haveWidth), std::max(stretching.height, haveHeight)),
                    "make room to stretch a picture"));
    stretch(renderer, stretching, *_mOnce);
    _mOnceHolds = stretching;
    return *_mOnce;
}

SDL_Texture* ScaledCopies::kept(SDL_Renderer& renderer, const Stretching& stretching) {
    const std::int64_t bytes = BYTES_A_PIXEL * stretching.width * stretching.height;
    if (stretching.serial == 0 || bytes > MOST_KEPT_BYTES)
        return nullptr;
    const auto found =
        std::ranges::find_if(_mKept, [&](const KeptFrame& kept) { return kept.stretching == stretching; });
    if (found == _mKept.end()) {
        // Only noted at first: a picture that grows or shrinks from frame to frame would cost a texture each frame.
        _mKept.push_back({stretching, nullptr, _mFrame});
        return nullptr;
    }
    KeptFrame& kept = *found;
    if (!kept.pixels && kept.lastDrawn + 1 == _mFrame && _mKeptThisFrame < MOST_KEPT_A_FRAME) {
        // Room is made from the least recently drawn, which cannot be one drawn in this frame: that would leave a
        // piece drawn earlier in the frame to copy from a stretch that is gone.
        while (_mKeptBytes + bytes > MOST_KEPT_BYTES) {
            const auto oldest = std::ranges::min_element(
                _mKept, {}, [](const KeptFrame& other) { return other.pixels ? other.lastDrawn : UINT64_MAX; });
            if (!oldest->pixels || oldest->lastDrawn == _mFrame)
                break;
            _mKeptBytes -= BYTES_A_PIXEL * oldest->stretching.width * oldest->stretching.height;
            oldest->pixels.reset();
        }
        if (_mKeptBytes + bytes <= MOST_KEPT_BYTES) {
            ++_mKeptThisFrame;
            kept.pixels.reset(orThrow(SDL_CreateTexture(&renderer, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STREAMING,
                                                        stretching.width, stretching.height),
                                      "keep a stretched picture"));
            _mKeptBytes += bytes;
            stretch(renderer, stretching, *kept.pixels);
        }
    }
    kept.lastDrawn = _mFrame;
    return kept.pixels.get();
}

const std::vector<std::uint32_t>& ScaledCopies::readTexels(SDL_Renderer& renderer, const Stretching& stretching) {
    const SDL_Rect& texels = stretching.texels;
    const std::int64_t bytes = BYTES_A_PIXEL * texels.w * texels.h;
    const bool isKept = stretching.serial != 0 && bytes <= MOST_READ_BYTES;
    if (isKept) {
        const auto found = std::ranges::find_if(_mRead, [&](const ReadFrame& read) {
            return read.serial == stretching.serial && SDL_RectEquals(&read.texels, &texels);
        });
        if (found != _mRead.end()) {
            found->lastRead = _mFrame;
            return found->pixels;
        }
        while (!_mRead.empty() && _mReadBytes + bytes > MOST_READ_BYTES) {
            const auto oldest = std::ranges::min_element(_mRead, {}, &ReadFrame::lastRead);
            _mReadBytes -= BYTES_A_PIXEL * oldest->texels.w * oldest->texels.h;
            _mRead.erase(oldest);
        }
    }
    int haveWidth = 0;
    int haveHeight = 0;
    if (_mReadBack)
        SDL_QueryTexture(_mReadBack.get(), nullptr, nullptr, &haveWidth, &haveHeight);
    if (haveWidth < texels.w || haveHeight < texels.h)
        _mReadBack.reset(orThrow(SDL_CreateTexture(&renderer, TEXTURE_FORMAT, SDL_TEXTUREACCESS_TARGET,
                                                   std::max(texels.w, haveWidth), std::max(texels.h, haveHeight)),
                                 "make room to read a picture"));
    SDL_SetRenderTarget(&renderer, _mReadBack.get());
    SDL_RenderSetClipRect(&renderer, nullptr);
    // The texels as they are; the piece's own colour and blending come as it is copied onto the pass.
    SDL_SetTextureBlendMode(stretching.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(stretching.texture, 0xFF, 0xFF, 0xFF);
    SDL_SetTextureAlphaMod(stretching.texture, SDL_ALPHA_OPAQUE);
    const SDL_Rect atItsOwnSize{0, 0, texels.w, texels.h};
    SDL_RenderCopy(&renderer, stretching.texture, &texels, &atItsOwnSize);
    std::vector<std::uint32_t>& pixels =
        isKept ? _mRead.emplace_back(ReadFrame{stretching.serial, texels, {}, _mFrame}).pixels : _mTexels;
    pixels.resize(static_cast<std::size_t>(texels.w) * static_cast<std::size_t>(texels.h));
    if (SDL_RenderReadPixels(&renderer, &atItsOwnSize, TEXTURE_FORMAT, pixels.data(),
                             texels.w * static_cast<int>(sizeof(std::uint32_t))) != 0)
        throw sdlError("read a picture");
    if (isKept)
        _mReadBytes += bytes;
    return pixels;
}

void ScaledCopies::stretch(SDL_Renderer& renderer, const Stretching& stretching, SDL_Texture& onto) {
    SDL_Texture* const drawnOn = SDL_GetRenderTarget(&renderer);
    const std::vector<std::uint32_t>& texels = readTexels(renderer, stretching);
    SDL_SetRenderTarget(&renderer, drawnOn);
    // Resampled straight into the texture's own pixels, which spares copying them there.
    const SDL_Rect filled{0, 0, stretching.width, stretching.height};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(&onto, &filled, &pixels, &pitch) != 0)
        throw sdlError("stretch a picture");
    _mResampler.magnify(texels.data(), stretching.texels.w, stretching.texels.h,
                        stretching.texels.w * static_cast<int>(sizeof(std::uint32_t)),
                        static_cast<std::uint32_t*>(pixels), pitch, {0, 0, stretching.width, stretching.height},
                        stretching.step, stretching.offset);
    SDL_UnlockTexture(&onto);
}

} // namespace platform
