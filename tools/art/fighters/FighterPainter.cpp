/*
 * Paints a fighter from its skeleton and turns it into a sheet frame that keeps to the frame's
 * free pixels. The figure is first drafted on a larger canvas, and the bounds of what was painted
 * there give the shift and squeeze with which the draft is drawn into place. The result is
 * sharpened and laid between the flourishes behind it and those in front. `fittingOf` repeats the
 * draft and the same sums, so it agrees with `paintMoment` on a canvas of the rect's size.
 */
#include "tools/art/fighters/FighterPainter.h"

#include "tools/art/fighters/Flourishes.h"

#include <stdexcept>

namespace art::fighters {
namespace {

/// Pixels round a frame into which a figure may stray before it is fitted.
constexpr int OVERHANG = 32;

/// Where the stretch from `low` to `high` lies once it is inside the limits: its new start, and by how much it shrank.
struct Fit {
    double start;
    double scale;
};

// Moves before it shrinks. Within 1 to 99, a stretch from -5 to 60 starts at 1 with a scale of 1,
// and one from -10 to 90 starts at 1 with a scale of 0.98. `high` must lie above `low`, as their
// difference is the divisor.
Fit fitted(double low, double high, double lowest, double highest) {
    const double size = std::min(high - low, highest - lowest);
    return {std::clamp(low, lowest, highest - size), size / (high - low)};
}

Shape boxOf(const Bounds& area, double inset = 0) {
    return box(area.xMin + inset, area.yMin + inset, area.xMax - inset, area.yMax - inset);
}

/// The game shows a frame at about twice its size, which softens it. Raising the contrast of its edges makes up for
/// that.
void sharpen(Canvas& canvas) {
    constexpr double RADIUS = 1;
    constexpr double AMOUNT = 0.45;
    Canvas soft(canvas.width(), canvas.height());
    soft.blurred(RADIUS, [&] { soft.draw(canvas); });
    const std::span<std::uint32_t> pixels = canvas.pixels();
    std::ranges::transform(pixels, soft.pixels(), pixels.begin(), [](std::uint32_t pixel, std::uint32_t surroundings) {
        const auto channel = [&](int shift, double highest) {
            const double value = mix(pixel >> shift & 0xff, surroundings >> shift & 0xff, -AMOUNT);
            return static_cast<std::uint32_t>(std::clamp(value, 0.0, highest));
        };
        // Cairo's pixels hold colours already multiplied by alpha, so no colour may exceed the
        // sharpened alpha.
        const std::uint32_t alpha = channel(24, 0xff);
        return alpha << 24 | channel(16, alpha) << 16 | channel(8, alpha) << 8 | channel(0, alpha);
    });
    // Cairo may go on using stale pixels unless it is told of direct writes.
    cairo_surface_mark_dirty(cairo_get_target(canvas.context()));
}

/// The figure painted with room to stray round the frame, and where it lies on that canvas.
struct Draft {
    Canvas canvas;
    Bounds drawn;
};

Draft drafted(zorvane::FighterId id, const Moment& moment, const FrameSpace& space, int width, int height) {
    constexpr Vec2 CORNER{OVERHANG, OVERHANG};
    Draft draft{Canvas(width + 2 * OVERHANG, height + 2 * OVERHANG), {}};
    Canvas& canvas = draft.canvas;
    canvas.placed({CORNER},
                  [&] { canvas.placed(space.toPixels, [&] { paintFighter(canvas, id, moment.pose, moment.air); }); });
    draft.drawn = paintedBounds(canvas);
    const Bounds& drawn = draft.drawn;
    // Paint on the outermost pixels may have been cut off there, which would make the bounds too
    // small to fit by.
    if (std::min({drawn.xMin, drawn.yMin, canvas.width() - drawn.xMax, canvas.height() - drawn.yMax}) <= 0)
        throw std::runtime_error(zorvane::fighterFigure(id).keyFrameKey +
                                 " has a pose that lies far outside its frame");
    return draft;
}

struct Fits {
    Fit across;
    Fit down;
};

// Takes the bounds from the draft's pixels to the frame's. Width and height are fitted apart, so
// one may be squeezed without the other.
Fits fitsOf(const Bounds& drawn, const FrameSpace& space) {
    const Bounds& free = space.free;
    return {fitted(drawn.xMin - OVERHANG, drawn.xMax - OVERHANG, free.xMin, free.xMax),
            fitted(drawn.yMin - OVERHANG, drawn.yMax - OVERHANG, free.yMin, free.yMax)};
}

void paintFitted(Canvas& canvas, zorvane::FighterId id, const Moment& moment, const FrameSpace& space) {
    const Draft draft = drafted(id, moment, space, canvas.width(), canvas.height());
    const auto [across, down] = fitsOf(draft.drawn, space);
    canvas.clipped(boxOf(space.free), [&] {
        canvas.stretched({across.start, down.start}, {across.scale, down.scale}, [&] {
            canvas.draw(draft.canvas, {-draft.drawn.xMin, -draft.drawn.yMin});
        });
    });
}

/// Lets whatever has been painted fade out before the edge of `area`.
void fadeAtEdge(Canvas& canvas, const Bounds& area) {
    constexpr double SOFTNESS = 2;
    canvas.blurred(
        SOFTNESS, [&] { canvas.fill(boxOf(area, 2 * SOFTNESS), WHITE); }, Blend::Keep);
    // The blur trails off gradually, so a hard mask removes what it still lets through outside
    // `area`.
    canvas.layer(1, Blend::Keep, [&] { canvas.fill(boxOf(area), WHITE); });
}

} // namespace

void paintFighter(Canvas& canvas, zorvane::FighterId id, const Pose& pose, const Air& air,
                  std::optional<Dressing> bare) {
    const Character& character = characterOf(id);
    const Skeleton skeleton(character.looks().build, pose, air);
    // Mirrors about the hips: with them at 10, a point at 30 goes to 2 * 10 - 30 = -10, as far off
    // on the other side.
    const Placement pivot{.origin = {2 * skeleton.trunk.joint(0, 0).x, 0}, .mirrored = true};
    canvas.placed(pose.facingAway ? pivot : Placement{}, [&] { character.paint(canvas, skeleton, bare); });
}

void paintMoment(Canvas& canvas, zorvane::FighterId id, const Moment& moment, const FrameSpace& space) {
    const Colour accent = characterOf(id).looks().accent;
    Canvas figure(canvas.width(), canvas.height());
    paintFitted(figure, id, moment, space);
    sharpen(figure);

    if (moment.pose.aura > 0)
        paintAura(canvas, figure, accent, moment.pose.aura);
    canvas.placed(space.toPixels, [&] { paintFlourishesBehind(canvas, moment, accent); });
    // Has to come before the figure is drawn, since it fades all that the canvas holds.
    fadeAtEdge(canvas, space.free);
    canvas.draw(figure);
    // A layer of their own lets these flourishes fade without the figure beneath them.
    canvas.layer(1, Blend::Over, [&] {
        canvas.placed(space.toPixels, [&] { paintFlourishesInFront(canvas, moment, accent); });
        fadeAtEdge(canvas, space.free);
    });
}

Fitting fittingOf(zorvane::FighterId id, const Moment& moment, const FrameSpace& space,
                  const platform::FrameRect& rect) {
    const Draft draft = drafted(id, moment, space, rect.width, rect.height);
    const auto [across, down] = fitsOf(draft.drawn, space);
    // The draft begins `OVERHANG` pixels before the frame. A figure painted from 27 lies at -5 in
    // the frame, so if it is to start at 1 it moves by 1 - 27 + 32 = 6.
    return {.shift =
                Vec2{across.start, down.start} - Vec2{draft.drawn.xMin, draft.drawn.yMin} + Vec2{OVERHANG, OVERHANG},
            .squeeze = {across.scale, down.scale}};
}

Bounds paintedBounds(const Canvas& canvas) {
    const int width = canvas.width();
    const std::span<const std::uint32_t> pixels = canvas.pixels();
    // Starts inside out, so that the first painted pixel sets all four edges; an empty canvas
    // leaves it so. The far edges lie past the pixel: a lone one at (3, 5) gives 3, 5, 4, 6.
    Bounds bounds{1.0 * width, 1.0 * canvas.height(), 0, 0};
    for (int y = 0; y * width < std::ssize(pixels); ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[y * width + x] != 0)
                bounds = {std::min<double>(bounds.xMin, x), std::min<double>(bounds.yMin, y),
                          std::max(bounds.xMax, x + 1.0), std::max(bounds.yMax, y + 1.0)};
    return bounds;
}

} // namespace art::fighters
