#include "platform/sdl/DrawList.h"

#include "platform/sdl/PlainCopies.h"

#include <algorithm>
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

} // namespace

void DrawList::begin(const PixelBox& view, bool copiesRectangles, const Transform& contentToScreen) {
    _mView = view;
    _mCopiesRectangles = copiesRectangles;
    _mContentToScreen = contentToScreen;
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
    _mScaled.beginFrame();
    applyShades();
    const bool resamples = _mCopiesRectangles && _mResampled.begin(renderer, _mContentToScreen);
    CopyTarget target(renderer, _mView);
    findVisiblePieces();
    clearUncovered(target, counters);
    for (auto piece = _mPieces.rbegin(); piece != _mPieces.rend(); ++piece) {
        const Quad& quad = *piece->quad;
        counters.pixelsFilled += piece->box.area();
        counters.pixelsBlended += quad.isOpaque ? 0 : piece->box.area();
        if (!isCopied(quad)) {
            _mTriangles.add(*piece);
            const auto next = piece + 1;
            if (next == _mPieces.rend() || isCopied(*next->quad) || next->quad->texture != quad.texture ||
                next->quad->isOpaque != quad.isOpaque)
                _mTriangles.flush(target, quad);
        } else if (!quad.texture) {
            fill(target, *piece);
        } else if (resamples && _mResampled.takes(quad) && _mResampled.copy(renderer, _mView, *piece)) {
            continue;
        } else if (isAtItsOwnSize(quad)) {
            copyAtItsOwnSize(target, *piece);
        } else {
            _mScaled.copy(target, *piece);
        }
    }
    counters.stretchBytes = _mScaled.keptBytes();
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

void DrawList::findVisiblePieces() {
    _mCovers.clear();
    _mPieces.clear();
    for (auto quad = _mQuads.rbegin(); quad != _mQuads.rend(); ++quad) {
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

void DrawList::clearUncovered(CopyTarget& target, Counters& counters) {
    SDL_Renderer& renderer = target.renderer();
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    _mBlanks.clear();
    forUncovered({0, 0, width, height}, 0, [&](const PixelBox& blank) {
        _mBlanks.push_back(toRect(blank));
        counters.pixelsCleared += blank.area();
    });
    SDL_RenderSetClipRect(&renderer, nullptr);
    target.forgetClip();
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(&renderer, _mBlanks.data(), static_cast<int>(_mBlanks.size()));
}

bool DrawList::isCopied(const Quad& quad) const {
    const Vec2 xAxis = quad.toScreen.xAxis;
    return _mCopiesRectangles && keepsAxes(quad.toScreen) && (!quad.texture || std::abs(xAxis.x) >= std::abs(xAxis.y));
}

} // namespace platform
