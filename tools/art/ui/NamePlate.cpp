/*
 * Paints a fighter's name in raised gold over a sweep of paint, with the country on a plaque
 * below. The texts, the colour and the reach on the select screen come from one table, read
 * through billingOf. Painting and the letters' outline share plateOn, which turns a canvas size
 * and a PlateRoom into a placement. Inside it the code works in plate units, 320 by 136 with the
 * origin in the middle.
 */
#include "tools/art/ui/NamePlate.h"

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Lettering.h"
#include "tools/art/paint/Noise.h"
#include "tools/art/ui/Materials.h"

#include <array>

namespace art::ui {
namespace {

struct Billing {
    const char* name = nullptr;
    const char* country = nullptr;
    Colour colour;
    /// Of the plate's frame on the select screen. A fighter whose head rises beside the end of the name leaves less.
    double selectReach = 1;
};

constexpr Vec2 PLATE_SIZE{320, 136};
/// Any larger, and the plate would hide the landmark of the loading screen's stage picture.
constexpr double LARGEST_SCALE = 0.75;
constexpr Bounds NAME_AREA{-146, -58, 146, 31};
constexpr double NAME_DEPTH = 4;

// Ids count from 1 in the order of the rows. An id of 0 would wrap round to a huge index, and at()
// throws for it as it does for one past the last row.
const Billing& billingOf(zorvane::FighterId playable) {
    static constexpr std::array<Billing, zorvane::PLAYABLE_FIGHTERS.size()> BILLINGS{{
        {"Wembara", "NIGERIA", rgb(0x1f9a58)},
        {"Tesona", "GHANA", rgb(0xd8481c)},
        {"Lorun", "KENYA", rgb(0xc01f3c), 0.8},
        {"Sekhoran", "EGYPT", rgb(0x2460c8), 0.68},
        {"Tuvo", "SOUTH AFRICA", rgb(0x129aa8)},
        {"Safari", "ETHIOPIA", rgb(0x7a3cc0)},
    }};
    return BILLINGS.at(static_cast<std::size_t>(playable) - 1);
}

/// One stroke of a broad, half-dry brush.
Shape sweep(std::uint32_t seed) {
    Dice dice(seed);
    Shape bristles;
    for (double y = -36; y <= 36; y += 4) {
        // The stroke narrows towards its upper and lower edges: 152 to either side at y 0, about
        // 126 at y 36.
        const double reach = 152 - y * y / 50;
        const double left = -reach + dice.between(0, 22);
        const double right = reach - dice.between(0, 26);
        bristles += ribbon({{left, y + 4}, {0, y - 2}, {right, y - 3}}, {0.5, 8, 9, 9, 9, 9, 9, 7, 0.5});
    }
    return bristles;
}

// The tightest of width, height and LARGEST_SCALE decides. A reach of 0.68 on a canvas of 300 by
// 150 gives a width of 204 and a scale of 204 / 320 = 0.64; flush left, the middle is then at x
// 102.
Placement plateOn(Vec2 size, const PlateRoom& room) {
    const double width = room.reach * size.x;
    const double scale = std::min({width / PLATE_SIZE.x, size.y / PLATE_SIZE.y, LARGEST_SCALE});
    const double middle = room.flushLeft ? scale * PLATE_SIZE.x / 2 : width / 2;
    return {{middle, scale * PLATE_SIZE.y / 2}, -3, scale};
}

} // namespace

Colour colourOf(zorvane::FighterId playable) {
    return billingOf(playable).colour;
}

PlateRoom selectPlateRoom(zorvane::FighterId playable) {
    return {.reach = billingOf(playable).selectReach, .flushLeft = true};
}

void paintCountryTag(Canvas& canvas, zorvane::FighterId playable) {
    const Shape caption = lettering(billingOf(playable).country, 21, 0.14);
    const double half = caption.bounds().width() / 2 + 18;
    plaque(canvas, chamferedBox({-half, -15, half, 15}, 8), EBONY, 2.5);
    const Shape letters = fitted(caption, {18 - half, -10, half - 18, 10});
    canvas.stroke(letters, IVORY, 0.6);
    canvas.fill(letters, IVORY);
}

// Has to use the same area, depth and placement as paintNamePlate, or the faces would not match
// the painted letters.
Shape namePlateLettering(zorvane::FighterId playable, Vec2 size, const PlateRoom& room) {
    return raisedLettering(billingOf(playable).name, NAME_AREA, NAME_DEPTH).placed(plateOn(size, room));
}

void paintNamePlate(Canvas& canvas, zorvane::FighterId playable, const PlateRoom& room) {
    const Colour colour = colourOf(playable);
    canvas.placed(plateOn({1.0 * canvas.width(), 1.0 * canvas.height()}, room), [&] {
        cel(canvas, sweep(static_cast<std::uint32_t>(playable)).moved({0, -6}),
            wash(-44, 36, {lit(colour, 0.12), colour, shaded(colour, 0.45)}), {.depth = 0, .ink = 4});
        canvas.placed({{0, 43}}, [&] { paintCountryTag(canvas, playable); });
        raised(canvas, raisedLettering(billingOf(playable).name, NAME_AREA, NAME_DEPTH), goldRelief(), NAME_DEPTH);
    });
}

} // namespace art::ui
