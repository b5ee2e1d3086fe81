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

constexpr double MEDALLION_RADIUS = 71;
constexpr double HEAD_SCALE = 0.49;

void portrait(Canvas& canvas, zorvane::FighterId fighter) {
    const Sitter sitter = sitterOf(fighter);
    const double scale =
        std::min(canvas.height() / (PORTRAIT_BOTTOM - sitter.top), canvas.width() / (PORTRAIT_LEFT + sitter.right));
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

/// A medallion, out of whose top the hair may rise. A locked one is dark, because its price is written across it.
void head(Canvas& canvas, zorvane::FighterId fighter, bool locked) {
    const Vec2 centre{canvas.centre().x, 90};
    const Shape medallion = circle(centre, MEDALLION_RADIUS);
    const Colour colour = locked ? rgb(0x5a4a68) : colourOf(fighter);
    canvas.clipped(medallion, [&] {
        canvas.flood(RadialGradient{centre, MEDALLION_RADIUS, evenly({lit(colour, 0.7), lit(colour, 0.25), colour})});
        sunburst(canvas, centre, 2 * MEDALLION_RADIUS, 14, SUNLIGHT.withAlpha(0.35));
    });
    brassRim(canvas, medallion, 7);
    const Sitter sitter = sitterOf(fighter);
    const Placement placement{centre - Vec2{2, 0}, 0, HEAD_SCALE};
    canvas.layer(1, Blend::Over, [&] {
        canvas.clipped(circle(centre, MEDALLION_RADIUS - 4.5),
                       [&] { canvas.placed(placement, [&] { paintSitter(canvas, sitter); }); });
        canvas.clipped(box(0, 0, canvas.width(), centre.y),
                       [&] { canvas.placed(placement, [&] { paintSitterHead(canvas, sitter); }); });
        if (locked)
            canvas.layer(1, Blend::Atop, [&] {
                canvas.flood(wash(30, 120, {rgb(0x241830, 0.5), rgb(0x180f22, 0.82)}));
            });
    });
    if (locked)
        canvas.placed({centre + Vec2{48, -46}, 12}, [&] { padlock(canvas); });
}

} // namespace

void addPortraitJobs(Jobs& jobs) {
    for (const zorvane::FighterId fighter : zorvane::PLAYABLE_FIGHTERS) {
        jobs.push_back({&zorvane::LoadScreenSheetOptions, zorvane::LoadScreenFighterRows(fighter).portrait,
                        [=](Canvas& canvas) { portrait(canvas, fighter); }});
        addGlobalFrame(jobs, frames::head(fighter).unlocked, [=](Canvas& canvas) { head(canvas, fighter, false); });
        addGlobalFrame(jobs, frames::head(fighter).locked, [=](Canvas& canvas) { head(canvas, fighter, true); });
    }
}

} // namespace art::ui
