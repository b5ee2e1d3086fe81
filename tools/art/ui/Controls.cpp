/*
 * Pairs frames of the shared sheet with painters; addControlJobs only queues these pairs, and
 * painting waits until a job runs. The icon shapes are drawn about the origin with y pointing
 * down, and a painter moves them to the middle of its own canvas. Painters lay down the wood and
 * rim first and then the icon, lettering or hand, because later paint covers earlier. The painters
 * built with settings hold copies of them, since they outlive the call that made them.
 */
#include "tools/art/ui/Controls.h"

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/ui/GlobalFrames.h"
#include "tools/art/ui/Materials.h"

namespace art::ui {
namespace {

constexpr Colour LACQUER_RED = rgb(0xb02a1e);
constexpr Colour LACQUER_BLUE = rgb(0x1f56a8);
// Passed to raised as its depth, so it sets an icon's ink line as well as its thickness.
constexpr double ICON_DEPTH = 3;

void buttonPlate(Canvas& canvas) {
    const Bounds area{9, 8, canvas.width() - 9.0, canvas.height() - 12.0};
    const Shape board = chamferedBox(area, 17);
    // These two lower outlines must come before the plaque, which covers all but the lip that
    // shows under the board.
    canvas.stroke(board.moved({0, 5}), INK, 11);
    canvas.stroke(board.moved({0, 4}), shaded(BRASS_DARK, 0.4), 7);
    plaque(canvas, board, MAHOGANY, 6, [&] {
        wovenStrip(canvas, {area.xMin, area.yMax - 17, area.xMax, area.yMax - 3});
        canvas.fill(box(area.xMin, area.yMin, area.xMax, area.yMin + 30),
                    wash(area.yMin, area.yMin + 30, {SUNLIGHT.withAlpha(0.25), SUNLIGHT.withAlpha(0)}));
    });
    // Painted after the plaque so that the studs lie over its rim instead of being covered by it.
    for (const double x : {area.xMin + 1, area.xMax - 1})
        brassPiece(canvas, diamond({x, area.center().y}, 6, 13), 1.2);
}

// The painter keeps the pointer and not the characters, so the text must outlive the jobs, as a
// string literal does.
Painter label(const char* text) {
    return [=](Canvas& canvas) { raisedText(canvas, text, inset(canvas, 1), goldRelief(), 3); };
}

Shape questionMark() {
    return ribbon({{-15, -11}, {-10, -22}, {3, -25}, {14, -16}, {10, -4}, {1, 3}, {0, 11}}, {9, 12, 12, 11, 9}) +
           circle({0, 23}, 6.5);
}

Shape trophy() {
    const Shape handle = ribbon({{16, -19}, {28, -18}, {25, -5}, {12, 1}}, {5, 5});
    return path("M-19 -26 L19 -26 C19 -6 14 4 4 8 L4 16 Q14 18 16 27 L-16 27 Q-14 18 -4 16 L-4 8 C-14 4 -19 -6 -19 -26 "
                "Z") +
           handle.withMirrorImage();
}

Shape lightningBolt() {
    return path("M-3 -30 L17 -30 L6 -8 L21 -8 L-11 32 L-3 4 L-18 4 Z");
}

// Four corners make a tooth, 28 degrees wide at radius 21 and 18 at radius 29. Teeth are 45
// degrees apart, so the first ends at 14 and the next starts at 31. The corners must stay in order
// of angle, or the outline would cross itself.
Shape cogwheel() {
    constexpr int TEETH = 8;
    Points corners;
    for (int tooth = 0; tooth < TEETH; ++tooth)
        for (const auto& [radius, angle] : {std::pair{21, -14}, {29, -9}, {29, 9}, {21, 14}})
            corners.push_back(polar(radius, 360.0 * tooth / TEETH + angle));
    return polygon(corners).withHole(circle({}, 10));
}

// The dark base stays put while the face moves. With the canvas centre at y 60 the base lies at
// 63; the face is at 58 when up, which bares the base below it, and at 63 when pressed, which
// hides that lip. The icon follows the face.
void roundButton(Canvas& canvas, const Shape& icon, bool pressed) {
    constexpr double RADIUS = 50;
    const Vec2 base = canvas.centre() + Vec2{0, 3};
    const Vec2 centre = base - Vec2{0, pressed ? 0.0 : 5.0};
    canvas.stroke(circle(base, RADIUS), INK, 10);
    canvas.stroke(circle(base, RADIUS), shaded(BRASS_DARK, 0.4), 6);
    plaque(canvas, circle(centre, RADIUS), pressed ? EBONY : MAHOGANY, 6, [&] {
        canvas.stroke(star(centre, 20, 47, 40), pressed ? GOLD : GOLD.withAlpha(0.45), 1.6);
        if (pressed)
            canvas.flood(halo(centre, RADIUS, rgb(0xff8a2a, 0.8)));
    });
    raised(canvas, icon.moved(centre - Vec2{0, 1}), pressed ? goldRelief() : ivoryRelief(), ICON_DEPTH);
}

// The two painters copy the icon, so a temporary shape may be passed.
void addRoundButton(Jobs& jobs, frames::Button button, const Shape& icon) {
    addGlobalFrame(jobs, button.up, [=](Canvas& canvas) { roundButton(canvas, icon, false); });
    addGlobalFrame(jobs, button.pressed, [=](Canvas& canvas) { roundButton(canvas, icon, true); });
}

/// A disc that fills the canvas.
void disc(Canvas& canvas, Colour wood) {
    // The 6 spared at the edge makes room for the rim's ink line, which is 9 wide and straddles
    // the circle.
    plaque(canvas, circle(canvas.centre(), std::min(canvas.width(), canvas.height()) / 2.0 - 6), wood, 5);
}

Painter iconDisc(Colour wood, const Shape& icon) {
    return [=](Canvas& canvas) {
        disc(canvas, wood);
        raised(canvas, icon.moved(canvas.centre() - Vec2{0, 1}), ivoryRelief(), ICON_DEPTH);
    };
}

Shape cross() {
    return (roundedBox(-20, -5, 20, 5, 2) + roundedBox(-5, -20, 5, 20, 2)).placed({.angle = 45});
}

// The corners average to about x -0.7, so the triangle looks centred although it spans -9 to 16.
Shape playTriangle() {
    return polygon({{-9, -15}, {16, 0}, {-9, 15}});
}

void skipButton(Canvas& canvas) {
    plaque(canvas, chamferedBox(inset(canvas, 5), 11), MAHOGANY, 4);
    // The text and triangles have fixed places while the plate follows the canvas, so a change of
    // frame size means changing these numbers too.
    raisedText(canvas, "SKIP", {12, 11, 102, 53}, ivoryRelief(), 2.4);
    for (const double x : {110.0, 123.0})
        raised(canvas, playTriangle().placed({.origin = {x, 30}, .scale = 0.62}), goldRelief(), 2);
}

// Both keys share one drawing that points right. The shapes are mirrored, not the canvas, so the
// thickness and the shading fall the same way on both.
Painter arrowKey(bool left) {
    return [=](Canvas& canvas) {
        const Placement placement{.origin = canvas.centre(), .mirrored = left};
        plaque(
            canvas,
            path("M-46 -40 L22 -40 L58 0 L22 40 L-46 40 Q-58 40 -58 28 L-58 -28 Q-58 -40 -46 -40 Z").placed(placement),
            EBONY, 5);
        raised(canvas, path("M-40 -13 L0 -13 L0 -29 L38 -1 L0 27 L0 11 L-40 11 Z").placed(placement), ivoryRelief(),
               ICON_DEPTH);
    };
}

void punchKey(Canvas& canvas) {
    disc(canvas, LACQUER_RED);
    // The parts overlap in painting order: the thumb comes last, over the lower ends of the
    // fingers.
    canvas.placed({.origin = canvas.centre(), .angle = 8}, [&] {
        const CelStyle style{.depth = 3, .ink = 5, .shadow = 0.22};
        cel(canvas, path("M-24 -8 L24 -8 C26 8 20 16 14 21 L14 31 L-14 31 L-14 21 C-22 16 -26 6 -24 -8 Z"), IVORY,
            style);
        cel(canvas, roundedBox(-16, 23, 16, 32, 2), GOLD, style);
        // Fingers are 11.5 wide and 13 apart. The gap of 1.5 is narrower than the ink line, so
        // neighbours share one dark line.
        for (const auto& [x, top] : {std::pair{14.0, -21.0}, {1.0, -26.0}, {-12.0, -29.0}, {-25.0, -26.0}})
            cel(canvas, roundedBox(x, top, x + 11.5, 1, 5.5), WHITE, style);
        cel(canvas, path("M-27 -4 C-22 -8 -8 -6 2 -4 C8 -2 7 7 1 7 L-11 7 Q-9 14 -15 17 C-24 14 -31 2 -27 -4 Z"), WHITE,
            style);
    });
}

void kickKey(Canvas& canvas) {
    disc(canvas, LACQUER_BLUE);
    canvas.placed({.origin = canvas.centre() + Vec2{1, -1}, .angle = -24}, [&] {
        const CelStyle style{.depth = 3, .ink = 5, .shadow = 0.22};
        const Shape foot = path("M-19 -31 L5 -31 C2 -20 0 -8 3 -1 C10 6 20 9 29 11 C36 13 35 23 28 23 L12 23 "
                                "Q0 18 -8 23 C-20 26 -24 18 -19 7 C-15 -2 -20 -18 -19 -31 Z");
        cel(canvas, foot, WHITE, style,
            [&] { canvas.stroke(path("M24 16 L26 23 M18 16 L20 23 M-11 4 Q-9 9 -5 7"), INK, 1.8); });
        cel(canvas, roundedBox(-20, -17, 4, -9, 2), GOLD, style);
    });
}

} // namespace

void addControlJobs(Jobs& jobs) {
    addGlobalFrame(jobs, frames::BUTTON_PLATE, buttonPlate);
    addGlobalFrame(jobs, frames::PLAY_LABEL, label("PLAY"));
    addGlobalFrame(jobs, frames::FIGHT_LABEL, label("FIGHT"));
    addGlobalFrame(jobs, frames::UNLOCK_LABEL, label("UNLOCK"));

    addRoundButton(jobs, frames::INSTRUCTIONS_BUTTON, questionMark());
    addRoundButton(jobs, frames::LEADERBOARD_BUTTON, trophy());
    addRoundButton(jobs, frames::POWER_UPS_BUTTON, lightningBolt());
    addRoundButton(jobs, frames::SETTINGS_BUTTON, cogwheel());

    addGlobalFrame(jobs, frames::CLOSE_BUTTON, iconDisc(LACQUER_RED, cross()));
    addGlobalFrame(jobs, frames::NEXT_BUTTON, iconDisc(GREEN, playTriangle()));
    // One bar from x 5 to 16 and its mirror image leave a gap of 10 between them.
    addGlobalFrame(jobs, frames::PAUSE_BUTTON, iconDisc(MAHOGANY, roundedBox(5, -18, 16, 18, 2).withMirrorImage()));
    addGlobalFrame(jobs, frames::SKIP_BUTTON, skipButton);

    addGlobalFrame(jobs, frames::LEFT_ARROW, arrowKey(true));
    addGlobalFrame(jobs, frames::RIGHT_ARROW, arrowKey(false));
    addGlobalFrame(jobs, frames::PUNCH_BUTTON, punchKey);
    addGlobalFrame(jobs, frames::KICK_BUTTON, kickKey);
}

} // namespace art::ui
