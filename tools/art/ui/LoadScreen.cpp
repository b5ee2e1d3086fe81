#include "tools/art/ui/LoadScreen.h"

#include "code/sheets/LoadScreenSheet.h"

#include "tools/art/paint/Weave.h"
#include "tools/art/stages/ComposedStage.h"
#include "tools/art/ui/Materials.h"
#include "tools/art/ui/NamePlate.h"

namespace art::ui {
namespace {

/// A hanging of mud cloth, lit from behind the portrait.
void backdrop(Canvas& canvas) {
    constexpr Vec2 LIGHT{230, 300};
    constexpr double BAND_HEIGHT = 64;
    constexpr Colour RESIST = rgb(0xffd9a0, 0.1);
    const double width = canvas.width();
    canvas.flood(RadialGradient{LIGHT, 900, evenly({rgb(0xf09a38), rgb(0xa8341e), rgb(0x4c1626), rgb(0x24102a)})});
    for (int band = 0; band * BAND_HEIGHT < canvas.height(); ++band) {
        const double top = band * BAND_HEIGHT + 30;
        canvas.fill(box(0, top, width, top + 3) + box(0, top + 7, width, top + 10), RESIST);
        if (band % 2 == 0)
            diamondBand(canvas, {0, top + 16, width, top + 58}, 48, {RESIST, INK.withAlpha(0.16)});
        else
            canvas.stroke(zigzag({0, top + 22, width, top + 52}, 48), RESIST, 6);
    }
    sunburst(canvas, LIGHT, 760, 20, SUNLIGHT.withAlpha(0.3));
    canvas.fill(box(0, 30, width, 50), wash(30, 50, {INK.withAlpha(0.6), INK.withAlpha(0)}));
    wovenStrip(canvas, {0, 0, width, 30});
}

/// A view of the stage without the bare ground. It runs off the screen's right edge and under the loading bar, so it
/// is framed only at the top and along its slanting left side.
void stagePicture(Canvas& canvas, zorvane::StageId stage) {
    // The stage is seen down to STAGE_FOOT at the top of the bar, which crosses the picture at BAR_TOP.
    constexpr double STAGE_FOOT = 524;
    constexpr double BAR_TOP = 265;
    const double width = canvas.width();
    const double height = canvas.height();
    const Shape window = polygon({{84, 7}, {width + 20, 7}, {width + 20, height + 20}, {7, height + 20}});
    const double scale = width / STAGE_WINDOW.width();
    const double skipped = STAGE_FOOT * scale - BAR_TOP;
    canvas.clipped(window, [&] {
        canvas.placed({.origin = {0, -std::max(0.0, skipped)}, .scale = scale},
                      [&] { canvas.draw(ComposedStage(stage).view()); });
    });
    brassRim(canvas, window, 5);
    canvas.placed({{430, BAR_TOP - 19}, 0, 0.8}, [&] { paintCountryTag(canvas, bossOf(stage)); });
}

} // namespace

void addLoadScreenJobs(Jobs& jobs) {
    const platform::SheetLayout* sheet = &zorvane::LoadScreenSheetOptions;
    jobs.push_back({sheet, zorvane::LOAD_SCREEN_BACKDROP, backdrop});
    for (const zorvane::FighterId fighter : zorvane::PLAYABLE_FIGHTERS) {
        const zorvane::LoadScreenRow row = zorvane::LoadScreenFighterRows(fighter);
        jobs.push_back({sheet, row.stagePicture, [=](Canvas& canvas) { stagePicture(canvas, homeOf(fighter)); }});
        jobs.push_back({sheet, row.namePlate, [=](Canvas& canvas) { paintNamePlate(canvas, fighter); }});
    }
}

} // namespace art::ui
