#include "platform/sdl/DrawList.h"

#include "platform/sdl/Bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

namespace {

/// In pixels. Cutting round anything smaller would cost more than it saves.
constexpr std::int64_t SMALLEST_COVER = 3000;
/// In pixels. A smaller scaled picture costs more in a texture of its own, and in changes of target, than it spares.
constexpr std::int64_t SMALLEST_KEPT_STRETCH = 64 * 64;
/// So that a screen of many scaled pictures does not stop for a frame while they are stretched.
constexpr int MOST_STRETCHES_KEPT_A_FRAME = 8;
/// Below this the canvas and its magnification would cost more than the copies that it spares from being scaled.
constexpr double MAGNIFICATION_WORTH_A_CANVAS = 0.05;
/// In pixels: how far filtering and rounding can carry a quad beyond its box.
constexpr int FILTER_REACH = 2;

/// A quad of plain black that lies over the whole view only darkens what is beneath it. It is cheaper to darken the
/// colours of all that, and not to fill the view once more.
bool isShade(const Quad& quad, const PixelBox& view) {
    const SDL_Color& color = quad.color;
    return !quad.texture && color.r == 0 && color.g == 0 && color.b == 0 && color.a != SDL_ALPHA_OPAQUE &&
           keepsAxes(quad.toScreen) &&
           PixelBox::within(quad.toScreen.apply(quad.area)).clippedTo(view).area() == view.area();
}

void darken(SDL_Color& color, double light) {
    for (Uint8* channel : {&color.r, &color.g, &color.b})
        *channel = static_cast<Uint8>(std::lround(*channel * light));
}

SDL_FPoint toPoint(Vec2 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

SDL_Rect toRect(const PixelBox& box) {
    return {box.left, box.top, box.width(), box.height()};
}

/// The pixel whose centre is nearest, as `PixelBox::within` rounds, so that a copy's edges fall where its piece's do.
int toPixel(double place) {
    return static_cast<int>(std::ceil(place - 0.5));
}

/// The texel whose centre this is.
int texelAt(double centre) {
    return static_cast<int>(std::lround(centre - 0.5));
}

/// Whether the renderer's rounding of a clipped copy's source to whole texels, by up to half a texel, would move the
/// copy by a pixel of the screen or more, `pixelSize` screen pixels to one of the pass's.
bool isMovedByClipping(double scale, double pixelSize) {
    return std::abs(scale) * pixelSize / 2 >= 1;
}

/// Whether texels of this size, shown flat where a piece cuts them instead of blended with their neighbours, would be
/// a band that the eye picks out, `pixelSize` screen pixels to one of the pass's. Smaller, the flat part of a texel
/// lies within the range of the filtered pixels around it.
bool bandsWhereCut(double scale, double pixelSize) {
    return std::abs(scale) * pixelSize >= 4;
}

/// Along one axis of a texture that is scaled by `scale` and whose texel 0 lies at `origin`: these texels, and the
/// pixels onto which they are copied whole.
Stretch wholeTexels(int firstTexel, int endTexel, double origin, double scale) {
    const int from = toPixel(origin + scale * firstTexel);
    const int to = toPixel(origin + scale * endTexel);
    return {firstTexel, endTexel, std::min(from, to), std::max(from, to)};
}

/// Along one axis, the texels of `frame` that the pixels from `first` to `end` show, with a neighbour on either side
/// for the filter to blend them with, and the pixels onto which those texels are copied whole.
Stretch spanOver(int first, int end, double origin, double scale, int frameFirst, int frameEnd) {
    const double near = (first - origin) / scale;
    const double far = (end - origin) / scale;
    return wholeTexels(std::max(static_cast<int>(std::floor(std::min(near, far))) - 1, frameFirst),
                       std::min(static_cast<int>(std::ceil(std::max(near, far))) + 1, frameEnd), origin, scale);
}

/// The texels of a texture `width` by `height` on whose edges those of `area` fall, if they do, within `frame`.
std::optional<SDL_Rect> wholeTexelsOf(const Bounds& area, int width, int height, const SDL_Rect& frame) {
    const auto texelAtEdge = [](double edge) -> std::optional<int> {
        const double texel = std::round(edge);
        if (std::abs(edge - texel) > 1e-4)
            return std::nullopt;
        return static_cast<int>(texel);
    };
    const auto left = texelAtEdge(area.xMin * width);
    const auto right = texelAtEdge(area.xMax * width);
    const auto top = texelAtEdge(area.yMin * height);
    const auto bottom = texelAtEdge(area.yMax * height);
    if (!left || !right || !top || !bottom || *left < frame.x || *right > frame.x + frame.w || *top < frame.y ||
        *bottom > frame.y + frame.h || *left >= *right || *top >= *bottom)
        return std::nullopt;
    return SDL_Rect{*left, *top, *right - *left, *bottom - *top};
}

/// Along one axis of a piece, the pixels from `first` to `end`, of a texture that is scaled by `scale` and whose texel
/// 0 lies at `origin`: the stretches that copy the texels of `frame` onto those pixels. A copy that is not scaled is
/// moved to whole pixels. The renderer rounds the source of a copy that it has to clip to whole texels again, which
/// moves the piece by up to half a texel: where that would be a pixel of the screen or more, `pixelSize` screen pixels
/// to one of these, no copy reaches beyond the piece, and the texels wholly within it are one stretch and a texel cut
/// by either end another, squeezed onto the pixels that show it. Otherwise one stretch takes every texel that the piece
/// shows, and reaches as far beyond it as they do.
std::vector<Stretch>& stretchesOver(int first, int end, double origin, double scale, double pixelSize, int frameFirst,
                                    int frameEnd, std::vector<Stretch>& stretches) {
    stretches.clear();
    if (isAtItsOwnSize(scale))
        origin = toPixel(origin);
    const double near = (first - origin) / scale;
    const double far = (end - origin) / scale;
    const double low = std::min(near, far);
    const double high = std::max(near, far);
    const auto pixelOf = [&](int texel) { return toPixel(origin + scale * texel); };
    const auto add = [&](int texel, int endTexel, int from, int to) {
        texel = std::clamp(texel, frameFirst, frameEnd - 1);
        endTexel = std::clamp(endTexel, texel + 1, frameEnd);
        if (from != to)
            stretches.push_back({texel, endTexel, std::min(from, to), std::max(from, to)});
    };
    if (!isMovedByClipping(scale, pixelSize)) {
        const int firstTexel = std::max(static_cast<int>(std::floor(low + 1e-6)), frameFirst);
        const int endTexel = std::min(static_cast<int>(std::ceil(high - 1e-6)), frameEnd);
        add(firstTexel, endTexel, pixelOf(firstTexel), pixelOf(endTexel));
        return stretches;
    }
    const int firstWhole = static_cast<int>(std::ceil(low - 1e-6));
    const int endWhole = static_cast<int>(std::floor(high + 1e-6));
    if (firstWhole >= endWhole) {
        add(static_cast<int>(std::floor(low)), static_cast<int>(std::floor(low)) + 1, first, end);
        return stretches;
    }
    // The pixel ends of the texels' low and high sides.
    const int lowEnd = scale > 0 ? first : end;
    const int highEnd = scale > 0 ? end : first;
    add(firstWhole - 1, firstWhole, lowEnd, pixelOf(firstWhole));
    add(firstWhole, endWhole, pixelOf(firstWhole), pixelOf(endWhole));
    add(endWhole, endWhole + 1, pixelOf(endWhole), highEnd);
    return stretches;
}

} // namespace

bool keepsAxes(const Transform& transform) {
    const auto isOnAnAxis = [](Vec2 v) { return std::abs(v.x * v.y) < 1e-9 * (v.x * v.x + v.y * v.y); };
    return isOnAnAxis(transform.xAxis) && isOnAnAxis(transform.yAxis);
}

bool isAtItsOwnSize(double scale) {
    return std::abs(std::abs(scale) - 1) <= 1e-6;
}

void DrawList::begin(const PixelBox& view, bool copiesRectangles, double magnification) {
    _mView = view;
    _mCopiesRectangles = copiesRectangles;
    _mMagnification = magnification;
    _mQuads.clear();
    _mShapes = 0;
}

bool DrawList::isInView(const Bounds& pixels) const {
    return !PixelBox::within(pixels).clippedTo(_mView).isEmpty();
}

void DrawList::add(const Quad& quad) {
    if (quad.color.a != SDL_ALPHA_TRANSPARENT) {
        _mQuads.push_back(quad);
        _mQuads.back().shape = _mShapes;
    }
}

void DrawList::draw(SDL_Renderer& renderer, Counters& counters) {
    counters.pixelsFilled = counters.pixelsBlended = counters.pixelsCleared = 0;
    ++_mFrame;
    _mStretchesKept = 0;
    std::erase_if(_mKept, [&](const KeptStretch& kept) { return kept.lastDrawn + 1 < _mFrame; });
    applyShades();
    const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(&renderer));
    if (_mCopiesRectangles && _mMagnification > 1 + MAGNIFICATION_WORTH_A_CANVAS &&
        SDL_BYTESPERPIXEL(format) == sizeof(std::uint32_t))
        drawMagnified(renderer, counters);
    else
        drawPass(renderer, _mQuads, _mView, std::nullopt, counters);
}

void DrawList::applyShades() {
    // What the shades above let through.
    double light = 1;
    for (auto quad = _mQuads.rbegin(); quad != _mQuads.rend(); ++quad) {
        if (isShade(*quad, _mView)) {
            light *= 1 - quad->color.a / double{SDL_ALPHA_OPAQUE};
            quad->color.a = SDL_ALPHA_TRANSPARENT;
        } else if (light < 1) {
            darken(quad->color, light);
        }
    }
    std::erase_if(_mQuads, [](const Quad& quad) { return quad.color.a == SDL_ALPHA_TRANSPARENT; });
}

void DrawList::drawMagnified(SDL_Renderer& renderer, Counters& counters) {
    const PixelBox screenView = _mView;
    const int width = static_cast<int>(std::ceil(screenView.width() / _mMagnification - 1e-6));
    const int height = static_cast<int>(std::ceil(screenView.height() / _mMagnification - 1e-6));
    const Vec2 scale{screenView.width() / double(width), screenView.height() / double(height)};
    const Transform screenToCanvas{
        {1 / scale.x, 0}, {0, 1 / scale.y}, {-screenView.left / scale.x, -screenView.top / scale.y}};

    // Lettering, and whatever overlaps it from above, is drawn on the screen's own pixels, after the canvas.
    _mBelow.clear();
    _mAbove.clear();
    _mAboveBoxes.clear();
    // A shape's quads go together, so that no seam opens between its regions.
    for (auto first = _mQuads.begin(); first != _mQuads.end();) {
        const auto end =
            std::find_if(first, _mQuads.end(), [&](const Quad& quad) { return quad.shape != first->shape; });
        PixelBox box = PixelBox::within(first->toScreen.apply(first->area));
        bool isAbove = false;
        for (auto quad = first; quad != end; ++quad) {
            const PixelBox part = PixelBox::within(quad->toScreen.apply(quad->area));
            box = {std::min(box.left, part.left), std::min(box.top, part.top), std::max(box.right, part.right),
                   std::max(box.bottom, part.bottom)};
            isAbove = isAbove || quad->isLettering;
        }
        box = box.grownBy(FILTER_REACH);
        isAbove = isAbove || std::ranges::any_of(
                                 _mAboveBoxes, [&](const PixelBox& above) { return !above.clippedTo(box).isEmpty(); });
        if (isAbove)
            _mAboveBoxes.push_back(box);
        for (; first != end; ++first) {
            (isAbove ? _mAbove : _mBelow).push_back(*first);
            if (!isAbove)
                _mBelow.back().toScreen = screenToCanvas * first->toScreen;
        }
    }

    int canvasWidth = 0;
    int canvasHeight = 0;
    if (_mCanvas)
        SDL_QueryTexture(_mCanvas.get(), nullptr, nullptr, &canvasWidth, &canvasHeight);
    if (canvasWidth != width || canvasHeight != height) {
        const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(&renderer));
        _mCanvas.reset(
            orThrow(SDL_CreateTexture(&renderer, format, SDL_TEXTUREACCESS_TARGET, width, height), "make a canvas"));
    }
    SDL_SetRenderTarget(&renderer, _mCanvas.get());
    _mPixelSize = _mMagnification;
    drawPass(renderer, _mBelow, {0, 0, width, height}, std::nullopt, counters);
    _mPixelSize = 1;
    const Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(&renderer));
    _mCanvasPixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const int pitch = width * static_cast<int>(sizeof(std::uint32_t));
    const bool isRead = SDL_RenderReadPixels(&renderer, nullptr, format, _mCanvasPixels.data(), pitch) == 0;
    SDL_SetRenderTarget(&renderer, nullptr);
    SDL_RenderSetClipRect(&renderer, nullptr);
    _mClip = {};
    if (!isRead)
        throw sdlError("read the canvas");
    // The software renderer draws straight into the window's surface.
    SDL_RenderFlush(&renderer);
    SDL_Surface& screen = *orThrow(SDL_GetWindowSurface(SDL_RenderGetWindow(&renderer)), "find the window's pixels");
    if (SDL_LockSurface(&screen) != 0)
        throw sdlError("write the window's pixels");
    _mMagnifier.magnify(_mCanvasPixels.data(), width, height, pitch, static_cast<std::uint32_t*>(screen.pixels),
                        screen.pitch, screenView);
    SDL_UnlockSurface(&screen);
    drawPass(renderer, _mAbove, screenView, screenView, counters);
    _mView = screenView;
}

void DrawList::drawPass(SDL_Renderer& renderer, const std::vector<Quad>& quads, const PixelBox& view,
                        std::optional<PixelBox> drawnBeneath, Counters& counters) {
    _mView = view;
    _mStretched = nullptr;
    findVisiblePieces(quads);
    if (drawnBeneath)
        _mCovers.push_back(*drawnBeneath);
    clearUncovered(renderer, counters);
    clipTo(renderer, _mView);

    for (auto piece = _mPieces.rbegin(); piece != _mPieces.rend(); ++piece) {
        const Quad& quad = *piece->quad;
        counters.pixelsFilled += piece->box.area();
        counters.pixelsBlended += quad.isOpaque ? 0 : piece->box.area();
        if (isCopied(quad)) {
            copy(renderer, *piece);
            continue;
        }
        addTriangles(*piece);
        const auto next = piece + 1;
        if (next == _mPieces.rend() || isCopied(*next->quad) || next->quad->texture != quad.texture ||
            next->quad->isOpaque != quad.isOpaque)
            flush(renderer, quad);
    }
}

bool DrawList::isCopied(const Quad& quad) const {
    const Vec2 xAxis = quad.toScreen.xAxis;
    return _mCopiesRectangles && keepsAxes(quad.toScreen) && (!quad.texture || std::abs(xAxis.x) >= std::abs(xAxis.y));
}

void DrawList::clipTo(SDL_Renderer& renderer, const PixelBox& box) {
    if (box == _mClip)
        return;
    _mClip = box;
    const SDL_Rect clip = toRect(box);
    SDL_RenderSetClipRect(&renderer, &clip);
}

void DrawList::copy(SDL_Renderer& renderer, const Piece& piece) {
    const Quad& quad = *piece.quad;
    const SDL_Color& color = quad.color;
    const SDL_BlendMode mode = quad.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (!quad.texture) {
        clipTo(renderer, _mView);
        SDL_SetRenderDrawBlendMode(&renderer, mode);
        SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
        const SDL_Rect box = toRect(piece.box);
        SDL_RenderFillRect(&renderer, &box);
        return;
    }

    int width = 0;
    int height = 0;
    SDL_QueryTexture(quad.texture, nullptr, nullptr, &width, &height);
    const Transform& toScreen = quad.toScreen;
    // Texture coordinates of the centres of the frame's outermost texels, and so its texels.
    const Bounds& centres = quad.readable;
    const int frameLeft = texelAt(centres.xMin * width);
    const int frameRight = texelAt(centres.xMax * width) + 1;
    const int frameTop = texelAt(centres.yMin * height);
    const int frameBottom = texelAt(centres.yMax * height) + 1;
    const int flip = (toScreen.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toScreen.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
    const PixelBox whole = PixelBox::within(toScreen.apply(quad.area));
    const double scaleAcross = toScreen.xAxis.x / width;
    const double scaleDown = toScreen.yAxis.y / height;
    if (!isAtItsOwnSize(scaleAcross) || !isAtItsOwnSize(scaleDown)) {
        // The renderer stretches a scaled copy afresh each time, and then copies the stretch: a picture that stays
        // the same size from frame to frame, as most do, is stretched once.
        const auto texels = wholeTexelsOf(quad.area, width, height,
                                          {frameLeft, frameTop, frameRight - frameLeft, frameBottom - frameTop});
        if (texels && serialOf(*quad.texture) != 0) {
            const Stretch across = wholeTexels(texels->x, texels->x + texels->w, toScreen.origin.x, scaleAcross);
            const Stretch down = wholeTexels(texels->y, texels->y + texels->h, toScreen.origin.y, scaleDown);
            const PixelBox at{across.firstPixel, down.firstPixel, across.endPixel, down.endPixel};
            if (at.area() >= SMALLEST_KEPT_STRETCH && at.area() <= _mView.area() &&
                at.clippedTo(piece.box) == piece.box) {
                if (SDL_Texture* const kept = keptStretch(renderer, quad, *texels, at.width(), at.height())) {
                    copyStretched(renderer, piece, *kept, at, flip);
                    return;
                }
            }
        }
    }
    if (piece.box != whole && (bandsWhereCut(scaleAcross, _mPixelSize) || bandsWhereCut(scaleDown, _mPixelSize))) {
        // Stretches of their own would each show their cut texels flat, as the filter blends no texel with one that
        // another copy takes. The quad is stretched once, unclipped and with a texel more round all that can be seen,
        // and each piece is copied from that pixel for pixel.
        if (_mStretched != &quad) {
            const PixelBox shown = whole.clippedTo(_mView);
            const Stretch across =
                spanOver(shown.left, shown.right, toScreen.origin.x, scaleAcross, frameLeft, frameRight);
            const Stretch down = spanOver(shown.top, shown.bottom, toScreen.origin.y, scaleDown, frameTop, frameBottom);
            _mStretchedAt = {across.firstPixel, down.firstPixel, across.endPixel, down.endPixel};
            const int stretchedWidth = _mStretchedAt.width();
            const int stretchedHeight = _mStretchedAt.height();
            int haveWidth = 0;
            int haveHeight = 0;
            if (_mStretchedQuad)
                SDL_QueryTexture(_mStretchedQuad.get(), nullptr, nullptr, &haveWidth, &haveHeight);
            if (haveWidth < stretchedWidth || haveHeight < stretchedHeight)
                _mStretchedQuad.reset(orThrow(
                    SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                      std::max(stretchedWidth, haveWidth), std::max(stretchedHeight, haveHeight)),
                    "make room to stretch a picture"));
            stretch(renderer, quad,
                    {across.firstTexel, down.firstTexel, across.endTexel - across.firstTexel,
                     down.endTexel - down.firstTexel},
                    *_mStretchedQuad, stretchedWidth, stretchedHeight);
            _mStretched = &quad;
        }
        if (_mStretchedAt.clippedTo(piece.box) == piece.box) {
            copyStretched(renderer, piece, *_mStretchedQuad, _mStretchedAt, flip);
            return;
        }
    }
    stretchesOver(piece.box.left, piece.box.right, toScreen.origin.x, scaleAcross, _mPixelSize, frameLeft, frameRight,
                  _mAcross);
    stretchesOver(piece.box.top, piece.box.bottom, toScreen.origin.y, scaleDown, _mPixelSize, frameTop, frameBottom,
                  _mDown);
    const bool isWithin =
        std::ranges::all_of(_mAcross,
                            [&](const Stretch& across) {
                                return across.firstPixel >= piece.box.left && across.endPixel <= piece.box.right;
                            }) &&
        std::ranges::all_of(_mDown, [&](const Stretch& down) {
            return down.firstPixel >= piece.box.top && down.endPixel <= piece.box.bottom;
        });
    clipTo(renderer, isWithin ? _mView : piece.box);
    SDL_SetTextureBlendMode(quad.texture, mode);
    SDL_SetTextureColorMod(quad.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(quad.texture, color.a);
    for (const Stretch& across : _mAcross)
        for (const Stretch& down : _mDown) {
            const SDL_Rect texels{across.firstTexel, down.firstTexel, across.endTexel - across.firstTexel,
                                  down.endTexel - down.firstTexel};
            const SDL_Rect pixels{across.firstPixel, down.firstPixel, across.endPixel - across.firstPixel,
                                  down.endPixel - down.firstPixel};
            if (flip == SDL_FLIP_NONE)
                SDL_RenderCopy(&renderer, quad.texture, &texels, &pixels);
            else
                SDL_RenderCopyEx(&renderer, quad.texture, &texels, &pixels, 0, nullptr,
                                 static_cast<SDL_RendererFlip>(flip));
        }
}

void DrawList::stretch(SDL_Renderer& renderer, const Quad& quad, const SDL_Rect& texels, SDL_Texture& target, int width,
                       int height) {
    SDL_Texture* const drawnOn = SDL_GetRenderTarget(&renderer);
    SDL_SetRenderTarget(&renderer, &target);
    // The texels as they are; the piece's own colour and blending come as it is copied onto the pass.
    SDL_SetTextureBlendMode(quad.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(quad.texture, 0xFF, 0xFF, 0xFF);
    SDL_SetTextureAlphaMod(quad.texture, SDL_ALPHA_OPAQUE);
    // A mirrored copy would cost the software renderer a mask and three passes more, the whole stretch over.
    const SDL_Rect pixels{0, 0, width, height};
    SDL_RenderCopy(&renderer, quad.texture, &texels, &pixels);
    SDL_SetRenderTarget(&renderer, drawnOn);
    // A change of target leaves the clip of the pass unknown.
    _mClip = {};
}

SDL_Texture* DrawList::keptStretch(SDL_Renderer& renderer, const Quad& quad, const SDL_Rect& texels, int width,
                                   int height) {
    const std::uintptr_t picture = serialOf(*quad.texture);
    auto kept = std::ranges::find_if(_mKept, [&](const KeptStretch& stretched) {
        return stretched.picture == picture && stretched.width == width && stretched.height == height &&
               SDL_RectEquals(&stretched.texels, &texels);
    });
    if (kept == _mKept.end()) {
        // Only noted at first: a picture that grows or shrinks from frame to frame would cost a texture each frame.
        _mKept.push_back({picture, texels, width, height, nullptr, _mFrame});
        return nullptr;
    }
    if (!kept->pixels && kept->lastDrawn != _mFrame && _mStretchesKept < MOST_STRETCHES_KEPT_A_FRAME) {
        ++_mStretchesKept;
        kept->pixels.reset(
            orThrow(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height),
                    "keep a stretched picture"));
        stretch(renderer, quad, texels, *kept->pixels, width, height);
    }
    kept->lastDrawn = _mFrame;
    return kept->pixels.get();
}

void DrawList::copyStretched(SDL_Renderer& renderer, const Piece& piece, SDL_Texture& stretched, const PixelBox& at,
                             int flip) {
    const Quad& quad = *piece.quad;
    clipTo(renderer, _mView);
    SDL_SetTextureBlendMode(&stretched, quad.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(&stretched, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(&stretched, quad.color.a);
    // The stretch is unmirrored: a mirrored piece is copied from the far side of it.
    const SDL_Rect from{(flip & SDL_FLIP_HORIZONTAL) ? at.right - piece.box.right : piece.box.left - at.left,
                        (flip & SDL_FLIP_VERTICAL) ? at.bottom - piece.box.bottom : piece.box.top - at.top,
                        piece.box.width(), piece.box.height()};
    const SDL_Rect to = toRect(piece.box);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(&renderer, &stretched, &from, &to);
    else
        SDL_RenderCopyEx(&renderer, &stretched, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void DrawList::findVisiblePieces(const std::vector<Quad>& quads) {
    _mCovers.clear();
    _mPieces.clear();
    for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
        const PixelBox box = PixelBox::within(quad->toScreen.apply(quad->area)).clippedTo(_mView);
        const std::size_t piecesBefore = _mPieces.size();
        forUncovered(box, 0, [&](const PixelBox& piece) { _mPieces.push_back({&*quad, piece}); });
        if (_mPieces.size() == piecesBefore)
            continue;
        if (!keepsAxes(quad->toScreen)) {
            _mPieces.resize(piecesBefore);
            _mPieces.push_back({&*quad, box});
        } else if (quad->isOpaque && box.area() >= SMALLEST_COVER) {
            _mCovers.push_back(box);
        }
    }
}

template <class Take>
void DrawList::forUncovered(const PixelBox& box, std::size_t firstCover, const Take& take) const {
    if (box.isEmpty())
        return;
    for (std::size_t index = firstCover; index < _mCovers.size(); ++index) {
        const PixelBox hidden = box.clippedTo(_mCovers[index]);
        if (hidden.isEmpty())
            continue;
        forUncovered({box.left, box.top, box.right, hidden.top}, index + 1, take);
        forUncovered({box.left, hidden.top, hidden.left, hidden.bottom}, index + 1, take);
        forUncovered({hidden.right, hidden.top, box.right, hidden.bottom}, index + 1, take);
        forUncovered({box.left, hidden.bottom, box.right, box.bottom}, index + 1, take);
        return;
    }
    take(box);
}

void DrawList::clearUncovered(SDL_Renderer& renderer, Counters& counters) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    _mBlanks.clear();
    forUncovered({0, 0, width, height}, 0, [&](const PixelBox& blank) {
        _mBlanks.push_back(toRect(blank));
        counters.pixelsCleared += blank.area();
    });
    SDL_RenderSetClipRect(&renderer, nullptr);
    _mClip = {};
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(&renderer, _mBlanks.data(), static_cast<int>(_mBlanks.size()));
}

void DrawList::addTriangles(const Piece& piece) {
    const Quad& quad = *piece.quad;
    const bool isCut = keepsAxes(quad.toScreen);
    const auto vertexAt = [&](Vec2 corner) -> SDL_Vertex {
        const Vec2 read = isCut ? quad.toScreen.unapply(corner).value_or(Vec2{}) : corner;
        return {toPoint(isCut ? corner : quad.toScreen.apply(corner)), quad.color,
                toPoint({std::clamp(read.x, quad.readable.xMin, quad.readable.xMax),
                         std::clamp(read.y, quad.readable.yMin, quad.readable.yMax)})};
    };
    const Bounds edges = isCut ? piece.box.bounds() : quad.area;
    const SDL_Vertex topLeft = vertexAt({edges.xMin, edges.yMin});
    const SDL_Vertex topRight = vertexAt({edges.xMax, edges.yMin});
    const SDL_Vertex bottomRight = vertexAt({edges.xMax, edges.yMax});
    const SDL_Vertex bottomLeft = vertexAt({edges.xMin, edges.yMax});
    // The software renderer blits two triangles that make an upright rectangle as one, and then reads the texture
    // the wrong way round if it was turned by a right angle. A fan round the middle is never taken for a rectangle.
    const Vec2 xAxis = quad.toScreen.xAxis;
    if (isCut && std::abs(xAxis.x) < std::abs(xAxis.y)) {
        const SDL_Vertex middle = vertexAt({(edges.xMin + edges.xMax) / 2, (edges.yMin + edges.yMax) / 2});
        _mVertices.insert(_mVertices.end(), {middle, topLeft, topRight, middle, topRight, bottomRight, middle,
                                             bottomRight, bottomLeft, middle, bottomLeft, topLeft});
        return;
    }
    if (!isCut) {
        _mVertices.insert(_mVertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
        return;
    }
    // Beyond the centres of the frame's outermost texels each side shows its edge texel alone, as a texture's own edge
    // does, and within them the frame keeps its scale; holding the corners' coordinates to the centres instead would
    // squeeze the whole frame by a texel.
    const auto cutsAlong = [](double from, double to, double origin, double scale, double low, double high) {
        std::array<double, 4> cuts{from, origin + scale * low, origin + scale * high, to};
        std::sort(cuts.begin() + 1, cuts.begin() + 3);
        for (double& cut : cuts)
            cut = std::clamp(cut, from, to);
        return cuts;
    };
    const Transform& toScreen = quad.toScreen;
    const auto across =
        cutsAlong(edges.xMin, edges.xMax, toScreen.origin.x, toScreen.xAxis.x, quad.readable.xMin, quad.readable.xMax);
    const auto down =
        cutsAlong(edges.yMin, edges.yMax, toScreen.origin.y, toScreen.yAxis.y, quad.readable.yMin, quad.readable.yMax);
    for (std::size_t row = 0; row + 1 < down.size(); ++row)
        for (std::size_t column = 0; column + 1 < across.size(); ++column) {
            if (down[row] >= down[row + 1] || across[column] >= across[column + 1])
                continue;
            const SDL_Vertex cellTopLeft = vertexAt({across[column], down[row]});
            const SDL_Vertex cellTopRight = vertexAt({across[column + 1], down[row]});
            const SDL_Vertex cellBottomRight = vertexAt({across[column + 1], down[row + 1]});
            const SDL_Vertex cellBottomLeft = vertexAt({across[column], down[row + 1]});
            _mVertices.insert(_mVertices.end(), {cellTopLeft, cellTopRight, cellBottomRight, cellTopLeft,
                                                 cellBottomRight, cellBottomLeft});
        }
}

void DrawList::flush(SDL_Renderer& renderer, const Quad& material) {
    clipTo(renderer, _mView);
    const SDL_BlendMode mode = material.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (material.texture) {
        SDL_SetTextureBlendMode(material.texture, mode);
        // The vertices carry the colour; a copy may have left its own on the texture.
        SDL_SetTextureColorMod(material.texture, 0xFF, 0xFF, 0xFF);
        SDL_SetTextureAlphaMod(material.texture, SDL_ALPHA_OPAQUE);
    } else
        SDL_SetRenderDrawBlendMode(&renderer, mode);
    SDL_RenderGeometry(&renderer, material.texture, _mVertices.data(), static_cast<int>(_mVertices.size()), nullptr, 0);
    _mVertices.clear();
}

} // namespace platform
