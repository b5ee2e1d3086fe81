#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// In pixels. Cutting round anything smaller would cost more than it saves.
constexpr std::int64_t SMALLEST_COVER = 3000;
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

/// Whole texels along one axis, and the pixels that they are copied to.
struct Stretch {
    int firstTexel;
    int endTexel;
    int firstPixel;
    int endPixel;
};

/// Along one axis of a copy of a texture that is scaled by `scale` and whose texel 0 lies at `origin`: the texels of
/// `frame` that the pixels from `first` to `end` show, with one more on either side for filtering where the copy is
/// scaled. A copy that is not scaled is moved to whole pixels instead.
Stretch stretchOver(int first, int end, double origin, double scale, int frameFirst, int frameEnd) {
    const bool isScaled = std::abs(std::abs(scale) - 1) > 1e-6;
    if (!isScaled)
        origin = toPixel(origin);
    const double near = (first - origin) / scale;
    const double far = (end - origin) / scale;
    const int margin = isScaled ? 1 : 0;
    const int firstTexel = std::max(static_cast<int>(std::floor(std::min(near, far) + 1e-6)) - margin, frameFirst);
    const int endTexel = std::min(static_cast<int>(std::ceil(std::max(near, far) - 1e-6)) + margin, frameEnd);
    const double from = origin + scale * firstTexel;
    const double to = origin + scale * endTexel;
    return {firstTexel, endTexel, toPixel(std::min(from, to)), toPixel(std::max(from, to))};
}

} // namespace

bool keepsAxes(const Transform& transform) {
    const auto isOnAnAxis = [](Vec2 v) { return std::abs(v.x * v.y) < 1e-9 * (v.x * v.x + v.y * v.y); };
    return isOnAnAxis(transform.xAxis) && isOnAnAxis(transform.yAxis);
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
    drawPass(renderer, _mBelow, {0, 0, width, height}, std::nullopt, counters);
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
    const Stretch across = stretchOver(piece.box.left, piece.box.right, toScreen.origin.x, toScreen.xAxis.x / width,
                                       texelAt(centres.xMin * width), texelAt(centres.xMax * width) + 1);
    const Stretch down = stretchOver(piece.box.top, piece.box.bottom, toScreen.origin.y, toScreen.yAxis.y / height,
                                     texelAt(centres.yMin * height), texelAt(centres.yMax * height) + 1);
    if (across.endTexel <= across.firstTexel || down.endTexel <= down.firstTexel)
        return;
    const PixelBox target{across.firstPixel, down.firstPixel, across.endPixel, down.endPixel};
    clipTo(renderer, target.clippedTo(piece.box) == target ? _mView : piece.box);

    SDL_SetTextureBlendMode(quad.texture, mode);
    SDL_SetTextureColorMod(quad.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(quad.texture, color.a);
    const SDL_Rect texels{across.firstTexel, down.firstTexel, across.endTexel - across.firstTexel,
                          down.endTexel - down.firstTexel};
    const SDL_Rect pixels = toRect(target);
    const int flip = (toScreen.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toScreen.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (flip == SDL_FLIP_NONE)
        SDL_RenderCopy(&renderer, quad.texture, &texels, &pixels);
    else
        SDL_RenderCopyEx(&renderer, quad.texture, &texels, &pixels, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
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
    counters.pixelsCleared = 0;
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
    _mVertices.insert(_mVertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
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
