#include "tools/art/fighters/FighterPainter.h"

#include "tools/art/fighters/Flourishes.h"
#include "tools/art/fighters/cast/Character.h"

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
        const std::uint32_t alpha = channel(24, 0xff);
        return alpha << 24 | channel(16, alpha) << 16 | channel(8, alpha) << 8 | channel(0, alpha);
    });
    cairo_surface_mark_dirty(cairo_get_target(canvas.context()));
}

void paintFitted(Canvas& canvas, zorvane::FighterId id, const Moment& moment, const FrameSpace& space) {
    constexpr Vec2 CORNER{OVERHANG, OVERHANG};
    Canvas draft(canvas.width() + 2 * OVERHANG, canvas.height() + 2 * OVERHANG);
    draft.placed({CORNER},
                 [&] { draft.placed(space.toPixels, [&] { paintFighter(draft, id, moment.pose, moment.air); }); });

    const Bounds drawn = paintedBounds(draft);
    if (std::min({drawn.xMin, drawn.yMin, draft.width() - drawn.xMax, draft.height() - drawn.yMax}) <= 0)
        throw std::runtime_error(zorvane::fighterFigure(id).keyFrameKey +
                                 " has a pose that lies far outside its frame");
    const Bounds& free = space.free;
    const Fit across = fitted(drawn.xMin - OVERHANG, drawn.xMax - OVERHANG, free.xMin, free.xMax);
    const Fit down = fitted(drawn.yMin - OVERHANG, drawn.yMax - OVERHANG, free.yMin, free.yMax);
    canvas.clipped(boxOf(free), [&] {
        canvas.stretched({across.start, down.start}, {across.scale, down.scale}, [&] {
            canvas.draw(draft, {-drawn.xMin, -drawn.yMin});
        });
    });
}

/// Lets whatever has been painted fade out before the edge of `area`.
void fadeAtEdge(Canvas& canvas, const Bounds& area) {
    constexpr double SOFTNESS = 2;
    canvas.blurred(
        SOFTNESS, [&] { canvas.fill(boxOf(area, 2 * SOFTNESS), WHITE); }, Blend::Keep);
    canvas.layer(1, Blend::Keep, [&] { canvas.fill(boxOf(area), WHITE); });
}

} // namespace

void paintFighter(Canvas& canvas, zorvane::FighterId id, const Pose& pose, const Air& air) {
    const Character& character = characterOf(id);
    const Skeleton skeleton(character.looks().build, pose, air);
    const Placement pivot{.origin = {2 * skeleton.trunk.joint(0, 0).x, 0}, .mirrored = true};
    canvas.placed(pose.facingAway ? pivot : Placement{}, [&] { character.paint(canvas, skeleton); });
}

void paintMoment(Canvas& canvas, zorvane::FighterId id, const Moment& moment, const FrameSpace& space) {
    const Colour accent = characterOf(id).looks().accent;
    Canvas figure(canvas.width(), canvas.height());
    paintFitted(figure, id, moment, space);
    sharpen(figure);

    if (moment.pose.aura > 0)
        paintAura(canvas, figure, accent, moment.pose.aura);
    canvas.placed(space.toPixels, [&] { paintFlourishesBehind(canvas, moment, accent); });
    fadeAtEdge(canvas, space.free);
    canvas.draw(figure);
    canvas.layer(1, Blend::Over, [&] {
        canvas.placed(space.toPixels, [&] { paintFlourishesInFront(canvas, moment, accent); });
        fadeAtEdge(canvas, space.free);
    });
}

Bounds paintedBounds(const Canvas& canvas) {
    const int width = canvas.width();
    const std::span<const std::uint32_t> pixels = canvas.pixels();
    Bounds bounds{1.0 * width, 1.0 * canvas.height(), 0, 0};
    for (int y = 0; y * width < std::ssize(pixels); ++y)
        for (int x = 0; x < width; ++x)
            if (pixels[y * width + x] != 0)
                bounds = {std::min<double>(bounds.xMin, x), std::min<double>(bounds.yMin, y),
                          std::max(bounds.xMax, x + 1.0), std::max(bounds.yMax, y + 1.0)};
    return bounds;
}

} // namespace art::fighters
