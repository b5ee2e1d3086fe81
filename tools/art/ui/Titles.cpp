/*
 * Paints the game's title, the maker's logo, the screens' headers and the game-over picture, and
 * addTitleJobs binds them to their frames. The title's word is put together from the outlines in
 * TITLE_LETTERS and bent by `arched`, while the other texts go through raisedText. header and
 * onItsSide return painters, so one can wrap the other, as for the instructions. Layers are
 * painted from back to front, so the order of the calls decides what covers what.
 */
#include "tools/art/ui/Titles.h"

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Lettering.h"
#include "tools/art/paint/Noise.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/ui/Emblems.h"
#include "tools/art/ui/GlobalFrames.h"
#include "tools/art/ui/Materials.h"

namespace art::ui {
namespace {

/// A chiselled capital, 100 high.
struct Letter {
    // How far the pen moves on to the next letter. An outline may overrun it: one reaches from -4
    // to 94 with an advance of 76.
    double advance = 0;
    const char* outline = nullptr;
    const char* counter = "";
};

constexpr Letter TITLE_LETTERS[]{
    {92, "M4 0 84 0 84 17 37 76 66 76 84 63 80 100 0 100 0 83 47 24 20 24 1 37 Z"},
    {92, "M24 0 60 0 84 24 84 76 60 100 24 100 0 76 0 24 Z", "M42 19 59 50 42 81 25 50 Z"},
    {88, "M-3 0 56 0 78 18 78 44 60 58 92 108 56 100 36 64 29 64 29 88 34 100 -3 100 3 88 3 12 Z",
     "M29 18 57 32 29 47 Z"},
    {76, "M-4 0 33 0 30 10 45 58 60 10 57 0 94 0 86 12 45 116 4 12 Z"},
    {101, "M44 -12 85 88 92 100 57 100 59 91 56 83 32 83 29 91 31 100 -4 100 3 88 Z", "M44 37 54 64 34 64 Z"},
    {94, "M-3 0 28 0 56 50 56 12 51 0 86 0 81 12 81 100 58 100 28 47 28 88 33 100 -3 100 3 88 3 12 Z"},
    {76, "M-3 0 72 0 75 33 60 22 29 22 29 39 52 39 63 50 52 61 29 61 29 78 60 78 76 66 72 100 -3 100 3 88 3 12 Z"},
};

/// Bends a point of the word, which is centred on x 0, so that the word arches and grows towards both ends.
Vec2 arched(Vec2 point) {
    // 0 in the middle and 1 at x 310, just past the word's end at 309.5, half the sum of the
    // advances. Heights 0 to 100 become -68 to 68 in the middle and about -71 to 115 at the ends.
    const double outwards = std::pow(point.x / 310, 2);
    return {point.x * 1.19, (point.y - 50) * (1.36 + 0.5 * outwards) + 22 * outwards};
}

Shape titleWord() {
    Shape word;
    double pen = 0;
    for (const Letter& letter : TITLE_LETTERS) {
        word += path(letter.outline).withHole(path(letter.counter)).moved({pen, 0});
        pen += letter.advance;
    }
    // Centring has to come before the bend, which is symmetrical about x 0.
    return word.moved({-pen / 2, 0}).mapped(arched);
}

void sunWheel(Canvas& canvas) {
    canvas.fill(circle({}, 285), halo({}, 285, rgb(0xff9a3a, 0.9)));
    // The 24 points are 15 degrees apart, so a turn of 7.5 sets the back star's points between
    // those of the brass one.
    cel(canvas, star({}, 24, 246, 190).placed({.angle = 7.5}), rgb(0xc2401c), {.depth = 0});
    brassPiece(canvas, star({}, 24, 232, 186), 2.4);
    canvas.fill(circle({}, 198), INK);
    constexpr int TRIANGLES = 48;
    const Colour threads[]{GOLD, RED, IVORY, GREEN};
    for (int i = 0; i < TRIANGLES; ++i) {
        const double angle = 360.0 * i / TRIANGLES;
        // Even triangles point outwards and odd ones inwards, 7.5 degrees apart, so that they
        // interlock. 48 is a multiple of the four colours, so the sequence closes without a seam.
        const auto [tip, foot] = i % 2 == 0 ? std::pair{189.0, 165.0} : std::pair{167.0, 191.0};
        canvas.fill(polygon({polar(tip, angle), polar(foot, angle - 6.2), polar(foot, angle + 6.2)}), threads[i % 4]);
    }
    canvas.fill(circle({}, 160), RadialGradient{{}, 160, evenly({rgb(0xfff2b0), rgb(0xffc04a), rgb(0xe8561e)})});
    sunburst(canvas, {}, 160, 18, WHITE.withAlpha(0.7));
    brassRim(canvas, circle({}, 160), 5);
    brassRim(canvas, circle({}, 196), 5);
}

void gameTitle(Canvas& canvas) {
    canvas.placed({{canvas.centre().x, 288}}, [&] {
        sunWheel(canvas);
        for (const bool mirrored : {false, true})
            canvas.placed({.mirrored = mirrored}, [&] {
                canvas.placed({{238, -246}, -46, 1.5}, [&] { spear(canvas, 420); });
            });
        canvas.placed({.origin = {0, -18}, .scale = 1.95}, [&] { shield(canvas); });
    });
    canvas.placed({{canvas.centre().x, 312}}, [&] {
        const Shape word = titleWord();
        // The ribbon fills the gaps between the letters, and the same bend keeps it behind them.
        const Shape banner = word + ribbon({{-290, 50}, {290, 50}}, {98, 98}).mapped(arched);
        canvas.blurred(7, [&] { canvas.stroke(banner.moved({0, 18}), INK.withAlpha(0.75), 34); });
        // Painting the outline at 0 and again 11 lower gives the banner its thickness. The
        // lacquer's stroke of 28 over the ink's 36 leaves an ink border of 4.
        for (const double drop : {0.0, 11.0})
            canvas.stroke(banner.moved({0, drop}), INK, 36);
        const Paint lacquer = wash(-90, 130, {rgb(0xe2472a), rgb(0x8f1a1a)});
        for (const double drop : {11.0, 0.0})
            canvas.stroke(banner.moved({0, drop}), lacquer, 28);
        canvas.fill(banner, lacquer);
        raised(canvas, word, goldRelief(), 10, [&] {
            canvas.stroke(zigzag({-330, 58, 330, 68}, 17).mapped(arched), rgb(0xa83a12, 0.8), 3.2);
            canvas.fill(path("M-330 -20 L330 -20 L330 46 L0 46 L-330 46 Z").mapped(arched), WHITE.withAlpha(0.14));
        });
        sparkle(canvas, {-262, -66}, 30);
        sparkle(canvas, {212, -62}, 19);
    });
}

// Adds a limb 30 * scale long and splits in two until `forks` is 0, so it has to start at 0 or
// more. With 2 forks a call adds 1 + 2 + 4 = 7 limbs; from scale 1.08 they are about 32, 20 and 12
// long. The factor 0.8 bends branches back towards upright. The limbs share one Dice, so an extra
// draw changes those that follow.
void baobabBranch(Shape& tree, Dice& dice, const Placement& root, int forks) {
    const Vec2 end = root({0, -30});
    tree += ribbon({root.origin, root({dice.between(-3, 3), -15}), end}, {13 * root.scale, 8 * root.scale});
    if (forks == 0) {
        tree += oval(end, 11, 4);
        return;
    }
    for (const double side : {-1.0, 1.0})
        baobabBranch(tree, dice, {end, root.angle * 0.8 + side * dice.between(22, 38), root.scale * 0.62}, forks - 1);
}

void makerLogo(Canvas& canvas) {
    const Vec2 centre{canvas.centre().x, 172};
    canvas.flood(RadialGradient{centre, 430, evenly({rgb(0x3b2050), rgb(0x1c1030), rgb(0x0b0712)})});
    sunburst(canvas, centre, 400, 28, rgb(0xffb060, 0.14));
    canvas.placed({centre}, [&] {
        const Shape sun = circle({}, 92);
        glow(canvas, sun, rgb(0xff8a30, 0.7), 36);
        Shape tree = path("M-100 72 Q0 52 100 72 L100 100 L-100 100 Z") +
                     path("M-30 66 C-17 50 -24 20 -15 -6 L15 -6 C24 20 17 50 30 66 Z");
        Dice dice(4);
        for (const double angle : {-68.0, -30.0, 2.0, 32.0, 66.0})
            baobabBranch(tree, dice, {{angle * 0.16, 2}, angle, 1.08}, 2);
        canvas.clipped(sun, [&] {
            canvas.flood(wash(-92, 70, {rgb(0xe8501e), rgb(0xffa83a), rgb(0xfff0b0)}));
            canvas.fill(tree, INK);
        });
        brassRim(canvas, sun, 6);
    });
    raisedText(canvas, "Vandrel", {210, 272, 590, 382}, ivoryRelief(), 4);
    // The row fades from its middle: with the centre at x 400, its ends are at most 90 away and
    // keep about 1 - 90 / 115 = 0.22. Farther out than 115 the alpha would turn negative.
    for (const Vec2 dot : polyline({{310, 398}, {490, 398}}).spaced(9))
        canvas.fill(diamond(dot, 6, 4), GOLD.withAlpha(1 - std::abs(dot.x - centre.x) / 115));
}

/// Gold lettering that rests on a spear, with its baseline's left end at `start`.
Painter header(std::string_view text, Vec2 start, double size) {
    constexpr double DRAWN_SIZE = 67;
    constexpr double SPEAR_SCALE = 0.7;
    // The painter keeps a view of the text and not a copy, so the text has to outlive the job; the
    // callers below pass string literals.
    return [=](Canvas& canvas) {
        const double scale = size / DRAWN_SIZE;
        const Bounds word = lettering(text, DRAWN_SIZE, TRACKING).bounds();
        // The spear passes the word by 64 unless that brings it closer than 8 to the canvas's
        // right edge. Size 84 from x 24 on a canvas 400 wide allows 368 / 1.254 = 293.5.
        const double reach = std::min(word.xMax + 64, (canvas.width() - start.x - 8) / scale);
        canvas.placed({.origin = start, .scale = scale}, [&] {
            canvas.placed({.origin = {reach, 16}, .scale = SPEAR_SCALE},
                          [&] { spear(canvas, reach / SPEAR_SCALE + 4); });
            raisedText(canvas, text, {word.xMin - 5, word.yMin - 5, word.xMax + 5, word.yMax + 9}, goldRelief(), 4);
        });
    };
}

/// Paints a frame that lies on its side: `drawing` is given the canvas as the game shows it.
Painter onItsSide(const Painter& drawing) {
    // The capture copies `drawing` itself, although it is a reference, so the painter outlives the
    // temporary passed in.
    return [=](Canvas& canvas) {
        // Width and height change places: for a frame of 100 by 300 the drawing gets a canvas of
        // 300 by 100.
        Canvas upright(canvas.height(), canvas.width());
        drawing(upright);
        canvas.placed({canvas.centre(), -frames::TURNED_FRAME_ROTATION},
                      [&] { canvas.draw(upright, -upright.centre()); });
    };
}

void gameOver(Canvas& canvas) {
    const Vec2 centre = canvas.centre();
    canvas.stretched(centre, {1.7, 1}, [&] { canvas.flood(halo({}, 88, rgb(0xb01818, 0.75))); });
    const Shape crack = path("M4 -130 L-9 -70 L10 -40 L-8 0 L9 44 L-7 78 L2 130 L200 130 L200 -130 Z");
    const Shape rest = box(-210, -140, 210, 140).withHole(crack);
    // The same shield is painted twice, clipped to either side of the crack. The halves move 13
    // outwards and turn 9 degrees in opposite ways, which opens a gap between them.
    for (const auto& [half, side] : {std::pair{rest, -1.0}, {crack, 1.0}})
        canvas.placed({centre + Vec2{side * 13, 0}, side * 9, 0.66},
                      [&] { canvas.outlined(INK, 3, [&] { canvas.clipped(half, [&] { shield(canvas); }); }); });
    // Atop tints just what is already painted and leaves empty ground clear. It has to come before
    // the lettering, or the letters would darken too.
    canvas.layer(0.3, Blend::Atop, [&] { canvas.flood(INK); });
    raisedText(canvas, "Game Over", {3, 50, 310, 134}, ivoryRelief(), 4);
}

} // namespace

void addTitleJobs(Jobs& jobs) {
    addGlobalFrame(jobs, frames::GAME_TITLE, gameTitle);
    addGlobalFrame(jobs, frames::MAKER_LOGO, makerLogo);
    addGlobalFrame(jobs, frames::GAME_OVER, onItsSide(gameOver));
    // The screens scale their headers differently; at these sizes the letters come out about alike.
    addGlobalFrame(jobs, frames::SETTINGS_HEADER, header("Settings", {24, 94}, 84));
    addGlobalFrame(jobs, frames::SELECT_HEADER, header("Choose your fighter", {24, 94}, 77));
    addGlobalFrame(jobs, frames::PAUSE_HEADER, header("Paused", {24, 86}, 84));
    addGlobalFrame(jobs, frames::INSTRUCTIONS_HEADER,
                   onItsSide(header("Instructions", {frames::INSTRUCTIONS_HEADER_MARGIN + 15, 66}, 56)));
}

} // namespace art::ui
