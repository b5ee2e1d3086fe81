// A picture being painted. It starts transparent, with its origin at the top-left corner and one unit to a pixel.
// Placements, clips and layers last for the function that is handed to them, so none can be left open.
#pragma once

#include "tools/art/paint/Colour.h"
#include "tools/art/paint/Shape.h"

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace art {

using Drawing = std::function<void()>;

enum class Blend {
    Over,
    Atop,   ///< Only where something has been painted already.
    Behind, ///< Under what has been painted already.
    Keep,   ///< What has been painted stays only where the layer covers it.
};

class Canvas {
public:
    Canvas(int width, int height);

    int width() const;
    int height() const;
    Vec2 centre() const { return {width() / 2.0, height() / 2.0}; }

    /// Covers everything inside the current clip.
    void flood(const Paint& paint);
    void fill(const Shape& shape, const Paint& paint);
    /// With round joins and ends.
    void stroke(const Shape& shape, const Paint& paint, double lineWidth);
    void erase(const Shape& shape);
    /// Lays another picture on this one, its top-left corner at `position`.
    void draw(const Canvas& picture, Vec2 position = {}, double alpha = 1);

    void placed(const Placement& placement, const Drawing& drawing);
    void stretched(Vec2 origin, Vec2 scale, const Drawing& drawing);
    void clipped(const Shape& shape, const Drawing& drawing);
    /// Paints on a fresh transparent layer, which is then laid on the picture as a whole.
    void layer(double alpha, Blend blend, const Drawing& drawing);
    /// A layer that is blurred by `radius` of the current units before it is laid on: glows and soft shadows.
    void blurred(double radius, const Drawing& drawing, Blend blend = Blend::Over);
    /// A layer with a line of `lineWidth` around the whole of what was painted on it.
    void outlined(Colour colour, double lineWidth, const Drawing& drawing);
    /// A layer that throws its shadow, moved by `fall`, on what has been painted already.
    void casting(Colour shadow, Vec2 fall, const Drawing& drawing);

    /// Premultiplied 0xAARRGGBB, row after row.
    std::span<std::uint32_t> pixels();
    std::span<const std::uint32_t> pixels() const;
    /// From 0 to 255.
    int alphaAt(int x, int y) const;

    /// For what the operations above do not offer.
    cairo_t* context() { return _mContext.get(); }

private:
    void trace(const Shape& shape);
    void use(const Paint& paint);
    void layDown(double alpha, Blend blend);

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> _mSurface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _mContext;
};

} // namespace art
