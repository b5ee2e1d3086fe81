#include "platform/sdl/DrawList.h"

#include <cmath>

namespace platform {

namespace {

/// In pixels. Cutting round anything smaller would cost more than it saves.
constexpr std::int64_t SMALLEST_COVER = 3000;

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

} // namespace

bool keepsAxes(const Transform& transform) {
    const auto isOnAnAxis = [](Vec2 v) { return std::abs(v.x * v.y) < 1e-9 * (v.x * v.x + v.y * v.y); };
    return isOnAnAxis(transform.xAxis) && isOnAnAxis(transform.yAxis);
}

void DrawList::begin(const PixelBox& view) {
    _mView = view;
    _mQuads.clear();
}

bool DrawList::isInView(const Bounds& pixels) const {
    return !PixelBox::within(pixels).clippedTo(_mView).isEmpty();
}

void DrawList::add(const Quad& quad) {
    if (quad.color.a != SDL_ALPHA_TRANSPARENT)
        _mQuads.push_back(quad);
}

void DrawList::draw(SDL_Renderer& renderer, Counters& counters) {
    findVisiblePieces();
    clearUncovered(renderer, counters);
    const SDL_Rect clip{_mView.left, _mView.top, _mView.width(), _mView.height()};
    SDL_RenderSetClipRect(&renderer, &clip);

    counters.pixelsFilled = counters.pixelsBlended = 0;
    for (auto piece = _mPieces.rbegin(); piece != _mPieces.rend(); ++piece) {
        const Quad& quad = *piece->quad;
        addTriangles(*piece);
        counters.pixelsFilled += piece->box.area();
        counters.pixelsBlended += quad.isOpaque ? 0 : piece->box.area();
        const auto next = piece + 1;
        if (next == _mPieces.rend() || next->quad->texture != quad.texture || next->quad->isOpaque != quad.isOpaque)
            flush(renderer, quad);
    }
}

void DrawList::findVisiblePieces() {
    _mCovers.clear();
    _mPieces.clear();
    // What the shades above let through.
    double light = 1;
    for (auto quad = _mQuads.rbegin(); quad != _mQuads.rend(); ++quad) {
        if (isShade(*quad, _mView)) {
            light *= 1 - quad->color.a / double{SDL_ALPHA_OPAQUE};
            continue;
        }
        if (light < 1)
            darken(quad->color, light);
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
        _mBlanks.push_back({blank.left, blank.top, blank.width(), blank.height()});
        counters.pixelsCleared += blank.area();
    });
    SDL_RenderSetClipRect(&renderer, nullptr);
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
    const SDL_BlendMode mode = material.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (material.texture)
        SDL_SetTextureBlendMode(material.texture, mode);
    else
        SDL_SetRenderDrawBlendMode(&renderer, mode);
    SDL_RenderGeometry(&renderer, material.texture, _mVertices.data(), static_cast<int>(_mVertices.size()), nullptr, 0);
    _mVertices.clear();
}

} // namespace platform
