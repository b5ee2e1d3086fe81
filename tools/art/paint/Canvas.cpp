/*
 * Paints through one cairo context, whose path, source, operator and transform are shared by all
 * the methods. Filling, stroking and clipping first trace a shape as the current path and then use
 * it up. Layers redirect the context to a group, so the ordinary calls made by a drawing land
 * there until the group is popped and laid on what lies beneath. Groups and saved states must
 * therefore close in the reverse of the order in which they were opened.
 */
#include "tools/art/paint/Canvas.h"

#include "tools/art/paint/Blur.h"

#include <stdexcept>

namespace art {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Copies of the picture stand 22.5 degrees apart around it, close enough to merge into a line.
constexpr int OUTLINE_DIRECTIONS = 16;

Pattern owned(cairo_pattern_t* pattern) {
    return {pattern, cairo_pattern_destroy};
}

Pattern withStops(cairo_pattern_t* gradient, const Stops& stops) {
    for (const auto& [at, colour] : stops)
        cairo_pattern_add_color_stop_rgba(gradient, at, colour.r, colour.g, colour.b, colour.a);
    return owned(gradient);
}

Pattern patternOf(const Colour& colour) {
    return owned(cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a));
}

Pattern patternOf(const LinearGradient& gradient) {
    const auto& [from, to, stops] = gradient;
    return withStops(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

Pattern patternOf(const RadialGradient& gradient) {
    const auto& [centre, radius, stops] = gradient;
    return withStops(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
}

cairo_operator_t operatorOf(Blend blend) {
    switch (blend) {
    case Blend::Atop:
        return CAIRO_OPERATOR_ATOP;
    case Blend::Behind:
        return CAIRO_OPERATOR_DEST_OVER;
    case Blend::Keep:
        return CAIRO_OPERATOR_DEST_IN;
    case Blend::Over:
        break;
    }
    return CAIRO_OPERATOR_OVER;
}

/// Puts the context's transform, clip, source and operator back at the end of a scope.
class SavedState {
public:
    explicit SavedState(cairo_t* context) : _mContext(context) { cairo_save(context); }
    // A copy would restore the same saved state twice.
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState() { cairo_restore(_mContext); }

private:
    cairo_t* _mContext;
};

std::span<std::uint32_t> pixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const auto count = static_cast<std::size_t>(cairo_image_surface_get_width(surface)) *
                       static_cast<std::size_t>(cairo_image_surface_get_height(surface));
    // One span can cover the whole surface because ARGB32 rows, at four bytes a pixel, need no
    // padding.
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)), count};
}

} // namespace

Canvas::Canvas(int width, int height)
    : _mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      _mContext(cairo_create(_mSurface.get()), cairo_destroy) {
    // A context made for a failed surface takes over its error, so this one check covers both.
    if (const cairo_status_t status = cairo_status(context()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
}

int Canvas::width() const {
    return cairo_image_surface_get_width(_mSurface.get());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(_mSurface.get());
}

void Canvas::flood(const Paint& paint) {
    use(paint);
    cairo_paint(context());
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    trace(shape);
    use(paint);
    cairo_fill(context());
}

void Canvas::stroke(const Shape& shape, const Paint& paint, double lineWidth) {
    trace(shape);
    use(paint);
    cairo_set_line_width(context(), lineWidth);
    cairo_stroke(context());
}

void Canvas::erase(const Shape& shape) {
    const SavedState saved(context());
    // Clearing ignores the source, so no paint is chosen. The saved state brings the old operator
    // back for later calls.
    cairo_set_operator(context(), CAIRO_OPERATOR_CLEAR);
    trace(shape);
    cairo_fill(context());
}

void Canvas::draw(const Canvas& picture, Vec2 position, double alpha) {
    const SavedState saved(context());
    cairo_set_source_surface(context(), picture._mSurface.get(), position.x, position.y);
    cairo_paint_with_alpha(context(), alpha);
}

void Canvas::placed(const Placement& placement, const Drawing& drawing) {
    const SavedState saved(context());
    // The last transform set is the first to act on a point: it is scaled and mirrored, then
    // turned, then moved. With origin (10, 0), scale 2, no angle and mirroring, (3, 1) becomes
    // (-6, 2) and lands on (4, 2).
    cairo_translate(context(), placement.origin.x, placement.origin.y);
    cairo_rotate(context(), radians(placement.angle));
    cairo_scale(context(), placement.mirrored ? -placement.scale : placement.scale, placement.scale);
    drawing();
}

void Canvas::stretched(Vec2 origin, Vec2 scale, const Drawing& drawing) {
    const SavedState saved(context());
    cairo_translate(context(), origin.x, origin.y);
    cairo_scale(context(), scale.x, scale.y);
    drawing();
}

void Canvas::clipped(const Shape& shape, const Drawing& drawing) {
    const SavedState saved(context());
    trace(shape);
    // Narrows the clip already in force, so nested clips leave only what they have in common.
    cairo_clip(context());
    drawing();
}

void Canvas::layer(double alpha, Blend blend, const Drawing& drawing) {
    cairo_push_group(context());
    drawing();
    layDown(alpha, blend);
}

void Canvas::blurred(double radius, const Drawing& drawing, Blend blend) {
    Vec2 reach{radius, 0};
    // The blur counts in pixels but `radius` is in current units, so it goes through the
    // transform: 3 units at a scale of 2 are 6 pixels.
    cairo_user_to_device_distance(context(), &reach.x, &reach.y);
    cairo_push_group(context());
    drawing();
    // The group is no larger than the current clip needs, so a tight clip around the drawing makes
    // the blur cheaper.
    cairo_surface_t* group = cairo_get_group_target(context());
    blur(pixelsOf(group), cairo_image_surface_get_width(group), length(reach));
    cairo_surface_mark_dirty(group);
    layDown(1, blend);
}

void Canvas::outlined(Colour colour, double lineWidth, const Drawing& drawing) {
    cairo_push_group(context());
    drawing();
    const Pattern picture = owned(cairo_pop_group(context()));
    // The copies overlap, so they are stamped solid on a layer of their own and the colour's
    // opacity is applied once to the whole. Stamped directly, a translucent line would grow darker
    // where copies meet.
    layer(colour.a, Blend::Over, [&] {
        use(colour.withAlpha(1));
        for (int i = 0; i < OUTLINE_DIRECTIONS; ++i)
            placed({polar(lineWidth, 360.0 * i / OUTLINE_DIRECTIONS)}, [&] { cairo_mask(context(), picture.get()); });
    });
    cairo_set_source(context(), picture.get());
    cairo_paint(context());
}

void Canvas::casting(Colour shadow, Vec2 fall, const Drawing& drawing) {
    cairo_push_group(context());
    drawing();
    const Pattern picture = owned(cairo_pop_group(context()));
    placed({fall}, [&] {
        use(shadow);
        // Inside a layer, "painted already" means painted on that layer, so the shadow does not
        // reach the picture underneath.
        cairo_set_operator(context(), CAIRO_OPERATOR_ATOP);
        cairo_mask(context(), picture.get());
    });
    cairo_set_source(context(), picture.get());
    cairo_paint(context());
}

// This is the picture's own surface: what is painted in a layer still open does not show here.
// After writing to it, call cairo_surface_mark_dirty, as settleAlpha does.
std::span<std::uint32_t> Canvas::pixels() {
    return pixelsOf(_mSurface.get());
}

std::span<const std::uint32_t> Canvas::pixels() const {
    return pixelsOf(_mSurface.get());
}

// The position must lie inside the picture. Alpha is the top byte of a pixel.
int Canvas::alphaAt(int x, int y) const {
    return static_cast<int>(pixels()[y * width() + x] >> 24);
}

void Canvas::trace(const Shape& shape) {
    for (const auto& [points, closed] : shape.contours) {
        cairo_move_to(context(), points.front().x, points.front().y);
        // After the starting point, each curve takes three points: two controls and its end. Seven
        // points make two curves, from 1 and from 4, and a lone point makes none. Every contour
        // needs at least that first point.
        for (std::size_t i = 1; i + 2 < points.size(); i += 3)
            cairo_curve_to(context(), points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, points[i + 2].x,
                           points[i + 2].y);
        if (closed)
            cairo_close_path(context());
    }
}

void Canvas::use(const Paint& paint) {
    // The context keeps its own reference to the pattern, so ours may go at the end of the
    // statement. A gradient is fixed to the transform in force here, not to a later one.
    cairo_set_source(context(), std::visit([](const auto& kind) { return patternOf(kind); }, paint).get());
}

void Canvas::layDown(double alpha, Blend blend) {
    // The group has to be popped before the state is saved, because cairo refuses to pop a group
    // across an unmatched save.
    cairo_pop_group_to_source(context());
    const SavedState saved(context());
    cairo_set_operator(context(), operatorOf(blend));
    cairo_paint_with_alpha(context(), alpha);
}

} // namespace art
