/*
 * Works out how a quad lies on the screen and which whole texels and pixels its frame covers. A
 * transform's axes span the whole texture, so dividing them by its size gives pixels to a texel.
 * The scale tests, `placeFrame` and `flipOf` read only `xAxis.x` and `yAxis.y`, and so mean
 * nothing for a quad turned by a right angle.
 */
#include "platform/sdl/Quad.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// Closer than this to one, or to a whole pixel, is as good as there: a trace of rounding in a transform.
constexpr double ONE_TO_ONE = 1e-6;

/// The texel whose centre this is.
int texelAt(double centre) {
    // Texel 3 has its centre at 3.5. Rounding still finds it from 3.4999, where cutting off the
    // fraction would give 2.
    return static_cast<int>(std::lround(centre - 0.5));
}

} // namespace

bool keepsAxes(const Transform& transform) {
    // Measured against the squared length, so the size of the quad does not matter. An axis of no
    // length fails.
    const auto isOnAnAxis = [](Vec2 v) { return std::abs(v.x * v.y) < 1e-9 * (v.x * v.x + v.y * v.y); };
    return isOnAnAxis(transform.xAxis) && isOnAnAxis(transform.yAxis);
}

bool isTurnedByARightAngle(const Transform& transform) {
    return keepsAxes(transform) && std::abs(transform.xAxis.x) < std::abs(transform.xAxis.y);
}

bool isOneToOne(double scale) {
    // The inner `abs` lets a mirrored scale of -1 pass.
    return std::abs(std::abs(scale) - 1) <= ONE_TO_ONE;
}

bool isATexelToAPixel(const Quad& quad) {
    return isATexelToAUnit(quad, 1);
}

bool isATexelToAUnit(const Quad& quad, double pixelsToAUnit) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(quad.texture, nullptr, nullptr, &width, &height);
    return isOneToOne(quad.toScreen.xAxis.x / width / pixelsToAUnit) &&
           isOneToOne(quad.toScreen.yAxis.y / height / pixelsToAUnit);
}

bool isOnWholePixels(const Quad& quad) {
    const auto isWhole = [](double place) { return std::abs(place - std::round(place)) <= ONE_TO_ONE; };
    return isWhole(quad.toScreen.origin.x) && isWhole(quad.toScreen.origin.y);
}

SDL_Rect frameTexels(const Quad& quad, int width, int height) {
    const Bounds& centres = quad.readable;
    const int left = std::max(texelAt(centres.xMin * width), 0);
    const int top = std::max(texelAt(centres.yMin * height), 0);
    // The last centre's texel is included, hence the one more: centres 8.5 to 15.5 give texels 8
    // to 16, the end excluded. With `readable` left at 0 to 1, a width of 64 gives -1 and 65,
    // which the limits bring back to 0 and 64.
    const int right = std::min(texelAt(centres.xMax * width) + 1, width);
    const int bottom = std::min(texelAt(centres.yMax * height) + 1, height);
    return {left, top, right - left, bottom - top};
}

FramePlacement placeFrame(const Quad& quad) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(quad.texture, nullptr, nullptr, &width, &height);
    const SDL_Rect frame = frameTexels(quad, width, height);
    const Transform& toScreen = quad.toScreen;
    const Vec2 scale{toScreen.xAxis.x / width, toScreen.yAxis.y / height};
    const Vec2 near{toScreen.origin.x + scale.x * frame.x, toScreen.origin.y + scale.y * frame.y};
    const Vec2 far{near.x + scale.x * frame.w, near.y + scale.y * frame.h};
    // Mirrored, `far` lies left of or above `near`, and unsorted edges would make an empty box.
    return {frame, scale, near,
            PixelBox::within(
                {std::min(near.x, far.x), std::min(near.y, far.y), std::max(near.x, far.x), std::max(near.y, far.y)})};
}

SDL_RendererFlip flipOf(const Quad& quad) {
    return static_cast<SDL_RendererFlip>((quad.toScreen.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                         (quad.toScreen.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0));
}

SDL_Rect toRect(const PixelBox& box) {
    return {box.left, box.top, box.width(), box.height()};
}

} // namespace platform
