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

void DrawList::begin(const PixelBox& view, const Transform& contentToScreen, const Window& window) {
    _mView = view;
    _mIsSoftwarePath = window.path() == DrawingPath::Software;
    _mResamplesIntoTheWindow = _mIsSoftwarePath && _mIntoTheWindow.begin(contentToScreen, window.drawsIntoItsSurface());
    _mQuads.clear();
}

bool DrawList::isInView(const Bounds& pixels) const {
    return !PixelBox::within(pixels).clippedTo(_mView).isEmpty();
}

void DrawList::add(const Quad& quad) {
    if (quad.color.a != SDL_ALPHA_TRANSPARENT)
        _mQuads.push_back(quad);
}

/// The first of these that fits a quad is its way:
/// - On OpenGL every quad is filled as triangles, which it samples at each pixel's centre. The software renderer
///   samples triangles from the nearest texel, and fills them slowly, so there they are only what it can draw in no
///   other way: a quad turned by other than a right angle, and a picture turned by one, which it would copy the wrong
///   way round (pictures turned by a right angle come as upright copies of themselves turned already).
/// - Plain colour is filled.
/// - A picture at a texel to a unit of the content, where those are resampled into the window, is: the renderer's
///   own copy would put it on the nearest pixel, not where OpenGL puts it.
/// - A picture at a texel to a pixel, on whole pixels, is copied plain. One between pixels, as a picture turned by a
///   right angle at its own size may be, is not moved onto them: OpenGL draws it where it lies.
/// - Anything else, larger or smaller or between pixels, is copied from a resampling of its frame.
DrawList::Way DrawList::wayOf(const Quad& quad) const {
    if (!_mIsSoftwarePath || !keepsAxes(quad.toScreen) || (quad.texture && isTurnedByARightAngle(quad.toScreen)))
        return Way::AsTriangles;
    if (!quad.texture)
        return Way::Filled;
    if (_mResamplesIntoTheWindow && _mIntoTheWindow.takes(quad))
        return Way::ResampledIntoTheWindow;
    if (isATexelToAPixel(quad) && isOnWholePixels(quad))
        return Way::Plain;
    return Way::FromAKeptResampling;
}

void DrawList::draw(SDL_Renderer& renderer, Counters& counters) {
    counters.pixelsFilled = counters.pixelsBlended = counters.pixelsCleared = 0;
    _mKept.beginFrame();
    applyShades();
    findVisiblePieces();
    clearUncovered(renderer, counters);
    const SDL_Rect view = toRect(_mView);
    SDL_RenderSetClipRect(&renderer, &view);
    for (auto piece = _mPieces.rbegin(); piece != _mPieces.rend(); ++piece) {
        const Quad& quad = *piece->quad;
        counters.pixelsFilled += piece->box.area();
        counters.pixelsBlended += quad.isOpaque ? 0 : piece->box.area();
        switch (wayOf(quad)) {
        case Way::AsTriangles: {
            _mTriangles.add(*piece);
            // A run of pieces of one texture and one blending goes to the renderer at once.
            const auto next = piece + 1;
            if (next == _mPieces.rend() || wayOf(*next->quad) != Way::AsTriangles ||
                next->quad->texture != quad.texture || next->quad->isOpaque != quad.isOpaque)
                _mTriangles.flush(renderer, quad);
            break;
        }
        case Way::Filled:
            fill(renderer, *piece);
            break;
        case Way::Plain:
            copyPlain(renderer, *piece);
            break;
        case Way::FromAKeptResampling:
            _mKept.copy(renderer, *piece);
            break;
        case Way::ResampledIntoTheWindow:
            _mIntoTheWindow.copy(renderer, _mView, *piece);
            break;
        }
    }
    counters.keptResamplingBytes = _mKept.keptBytes();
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
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRects(&renderer, _mBlanks.data(), static_cast<int>(_mBlanks.size()));
}

} // namespace platform
