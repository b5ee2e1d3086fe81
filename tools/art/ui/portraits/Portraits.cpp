#include "tools/art/ui/portraits/Portraits.h"

#include "code/sheets/LoadScreenSheet.h"
#include "tools/art/ui/GlobalFrames.h"
#include "tools/art/ui/Materials.h"
#include "tools/art/ui/NamePlate.h"
#include "tools/art/ui/portraits/Sitter.h"

namespace art::ui {
namespace {

/// A portrait reaches down to this y of its sitter. The loading screen's bar covers about the last 90 of that.
constexpr double PORTRAIT_BOTTOM = 310;
/// At least this much of a sitter shows to the left of the middle of the face.
constexpr double PORTRAIT_LEFT = 150;
/// In pixels. Enlarged by the loading screen, a taller one would touch the top of the display.
constexpr int TALLEST_PORTRAIT = 366;

constexpr double MEDALLION_Y = 90;
constexpr double MEDALLION_RADIUS = 71;
constexpr double HEAD_SCALE = 0.49;

void portrait(Canvas& canvas, zorvane::FighterId fighter) {
    const Sitter sitter = sitterOf(fighter);
    const double scale = std::min(std::min(canvas.height(), TALLEST_PORTRAIT) / (PORTRAIT_BOTTOM - sitter.top),
                                  canvas.width() / (PORTRAIT_LEFT + sitter.right));
    const Vec2 origin{canvas.width() - (sitter.right + 2) * scale, canvas.height() - (PORTRAIT_BOTTOM - 2) * scale};
    canvas.placed({origin, 0, scale}, [&] { canvas.outlined(SUNLIGHT, 2.4, [&] { paintSitter(canvas, sitter); }); });
}

void padlock(Canvas& canvas) {
    const Shape shackle = path("M-10 0 L-10 -9 C-10 -23 10 -23 10 -9 L10 0");
    canvas.stroke(shackle, INK, 10);
    canvas.stroke(shackle, rgb(0xd8d4e0), 5);
    brassPiece(canvas, roundedBox(-16, -4, 16, 21, 5), 1.8);
    canvas.fill(circle({0, 5}, 3.8) + polygon({{0, 4}, {3, 15}, {-3, 15}}), INK);
}

/// Turns the picture to a light grey, which takes a tint well.
void drainColour(Canvas& canvas) {
    constexpr double BRIGHTENING = 1.45;
    for (std::uint32_t& pixel : canvas.pixels()) {
        const std::uint32_t alpha = pixel >> 24;
        const double luminance = 0.3 * (pixel >> 16 & 0xff) + 0.59 * (pixel >> 8 & 0xff) + 0.11 * (pixel & 0xff);
        pixel = alpha << 24 | 0x010101 * std::min(alpha, static_cast<std::uint32_t>(BRIGHTENING * luminance));
    }
    cairo_surface_mark_dirty(cairo_get_target(canvas.context()));
}

/// A medallion, out of whose top the hair may rise.
void head(Canvas& canvas, zorvane::FighterId fighter) {
    const Vec2 centre{canvas.centre().x, MEDALLION_Y};
    const Shape medallion = circle(centre, MEDALLION_RADIUS);
    const Colour colour = colourOf(fighter);
    canvas.clipped(medallion, [&] {
        canvas.flood(RadialGradient{centre, MEDALLION_RADIUS, evenly({lit(colour, 0.7), lit(colour, 0.25), colour})});
        sunburst(canvas, centre, 2 * MEDALLION_RADIUS, 14, SUNLIGHT.withAlpha(0.35));
    });
    brassRim(canvas, medallion, 7);
    const Sitter sitter = sitterOf(fighter);
    const Placement placement{centre - Vec2{2, 0}, 0, HEAD_SCALE};
    canvas.clipped(circle(centre, MEDALLION_RADIUS - 4.5),
                   [&] { canvas.placed(placement, [&] { paintSitter(canvas, sitter); }); });
    canvas.clipped(box(0, 0, canvas.width(), centre.y),
                   [&] { canvas.placed(placement, [&] { paintSitterHead(canvas, sitter); }); });
}

/// Grey as stone, and dark below the eyes, where the price is written across it.
void lockedHead(Canvas& canvas, zorvane::FighterId fighter) {
    head(canvas, fighter);
    drainColour(canvas);
    const Vec2 centre{canvas.centre().x, MEDALLION_Y};
    canvas.fill(circle(centre, MEDALLION_RADIUS - 4.5),
                wash(centre.y - 10, centre.y + 24, {SHADE.withAlpha(0.12), SHADE.withAlpha(0.62)}));
    canvas.placed({centre + Vec2{48, -46}, 12}, [&] { padlock(canvas); });
}

} // namespace

void addPortraitJobs(Jobs& jobs) {
    for (const zorvane::FighterId fighter : zorvane::PLAYABLE_FIGHTERS) {
        jobs.push_back({&zorvane::LoadScreenSheetOptions, zorvane::LoadScreenFighterRows(fighter).portrait,
                        [=](Canvas& canvas) { portrait(canvas, fighter); }});
        addGlobalFrame(jobs, frames::head(fighter).unlocked, [=](Canvas& canvas) { head(canvas, fighter); });
        addGlobalFrame(jobs, frames::head(fighter).locked, [=](Canvas& canvas) { lockedHead(canvas, fighter); });
    }
}

} // namespace art::ui
