/*
 * Puts a sitter together from back to front: what hangs behind, the body, the ornaments, then the
 * head with its markings, headwear and features. What belongs to the head goes through onNeck and
 * so tilts and grows as one, while the body and the ornaments stay upright. A sitter's painters
 * may be left empty. The other functions give those painters common lines to follow and ways to
 * set beads, bands and locks along them.
 */
#include "tools/art/ui/portraits/Sitter.h"

#include <array>

namespace art::ui {
namespace {

constexpr int LINE_SAMPLES = 16;

// Takes the points to be evenly spaced, so that one gap times 15 is the length.
double lengthOf(const Shape& line) {
    const Points points = line.spaced(LINE_SAMPLES);
    return length(points[1] - points[0]) * (LINE_SAMPLES - 1);
}

void paintIfAny(Canvas& canvas, const Painter& painter) {
    if (painter)
        painter(canvas);
}

void muscles(Canvas& canvas) {
    canvas.fill(
        path("M-108 176 C-124 220 -150 250 -196 262 L-196 280 Q-156 274 -140 262 L-138 380 L-108 380 L-112 304 "
             "Q-50 326 4 294 Q60 322 108 298 L104 380 L124 380 L122 256 C118 226 106 196 96 178 "
             "C108 220 112 250 108 276 Q60 304 8 278 L4 190 L-2 278 Q-60 306 -116 274 C-122 240 -114 206 -108 176 Z") +
            path("M-104 160 Q-70 140 -46 124 Q-40 150 -22 166 Z M92 162 Q66 146 46 128 Q42 150 28 166 Z"),
        SHADE.withAlpha(0.26));
    canvas.fill(brushStroke({{-176, 206}, {-158, 176}, {-128, 166}}, 15) +
                    brushStroke({{112, 170}, {136, 186}, {146, 214}}, 11) +
                    brushStroke({{-88, 200}, {-52, 192}, {-16, 202}}, 17) +
                    brushStroke({{24, 202}, {56, 194}, {88, 204}}, 15),
                SUNLIGHT.withAlpha(0.16));
    canvas.fill(
        brushStroke({{-38, 104}, {-24, 138}, {-6, 162}}, 3.4) + brushStroke({{34, 116}, {26, 142}, {12, 162}}, 3) +
            brushStroke({{-116, 158}, {-60, 164}, {-10, 172}}, 4.4) +
            brushStroke({{16, 172}, {54, 164}, {100, 162}}, 4) +
            brushStroke({{-108, 180}, {-126, 250}, {-130, 400}}, 6) +
            brushStroke({{96, 182}, {114, 250}, {116, 400}}, 6) + brushStroke({{-120, 272}, {-58, 292}, {2, 278}}, 5) +
            brushStroke({{6, 278}, {60, 290}, {112, 274}}, 5) + brushStroke({{-194, 260}, {-156, 248}, {-124, 214}}, 4),
        INK.withAlpha(0.7));
}

void body(Canvas& canvas, const Sitter& sitter) {
    // Scales by the neck above y 110 and by the shoulders below 155, with a smooth change between.
    // With 0.86 and 0.92, a point at y 132.5 is scaled by 0.89.
    const auto built = [&](const Shape& shape) {
        return shape.mapped([&](Vec2 point) {
            return Vec2{point.x * mix(sitter.neck, sitter.shoulders, smoothStep(110, 155, point.y)), point.y};
        });
    };
    const Shape trunk = path("M-50 40 C-48 86 -50 104 -62 116 C-86 134 -108 144 -128 150 C-170 148 -198 178 -198 222 "
                             "Q-198 244 -193 260 C-204 290 -208 330 -204 380 L168 380 C170 330 166 290 157 262 "
                             "Q162 244 161 224 C160 184 140 156 108 154 C90 148 70 136 53 118 C42 106 42 86 44 40 Z");
    cel(canvas, built(trunk), sitter.features.skin, {.depth = 17, .ink = 6, .shadow = 0.36, .rim = 0.3}, [&] {
        canvas.fill(path("M-70 40 L70 40 L60 104 Q20 142 -6 134 Q-40 122 -70 84 Z"), SHADE.withAlpha(0.42));
        canvas.layer(sitter.features.creases, Blend::Over, [&] {
            // The trunk is scaled by the shoulders alone from y 155 down, so the same stretch
            // keeps the muscles in step with it there.
            canvas.stretched({}, {sitter.shoulders, 1}, [&] { muscles(canvas); });
        });
        paintIfAny(canvas, sitter.cloth);
    });
}

/// Tilts and sizes the head about the top of the neck.
void onNeck(Canvas& canvas, const Sitter& sitter, const Drawing& drawing) {
    constexpr Vec2 PIVOT{0, 70};
    // The offset undoes the scaling at the pivot: for a height of 1.04 it is -72.8, and y 70 is
    // scaled to 72.8, so the joint with the neck stays put.
    canvas.placed({PIVOT, sitter.tilt}, [&] {
        canvas.stretched({0, -PIVOT.y * sitter.headSize.y}, sitter.headSize, drawing);
    });
}

} // namespace

Sitter sitterOf(zorvane::FighterId playable) {
    // The order has to match FighterId, with the first playable value at 1. at() throws for an id
    // past the end, and for 0 as well, since the subtraction wraps round to a huge index.
    constexpr std::array SITTERS{wembaraSitter, tesonaSitter, lorunSitter, sekhoranSitter, tuvoSitter, safariSitter};
    return SITTERS.at(static_cast<std::size_t>(playable) - 1)();
}

void paintSitter(Canvas& canvas, const Sitter& sitter) {
    onNeck(canvas, sitter, [&] { paintIfAny(canvas, sitter.behind); });
    body(canvas, sitter);
    paintIfAny(canvas, sitter.ornaments);
    paintSitterHead(canvas, sitter);
}

// Headwear goes between skull and features, so that a beard lies on the skin and the mouth on top
// of the beard. Called alone, this paints the head just where paintSitter does.
void paintSitterHead(Canvas& canvas, const Sitter& sitter) {
    onNeck(canvas, sitter, [&] {
        paintSkull(canvas, sitter.features, [&] { paintIfAny(canvas, sitter.markings); });
        paintIfAny(canvas, sitter.headwear);
        paintFeatures(canvas, sitter.features, sitter.expression);
    });
}

// A larger drop moves the line down and outwards, fastest downwards in the middle: from y 146 at 0
// to 238 at 92. A negative one lifts it.
Shape neckline(double drop) {
    return curve({{-52 - 0.95 * drop, 110 + 0.45 * drop},
                  {-38 - 0.75 * drop, 134 + 0.8 * drop},
                  {2, 146 + drop},
                  {36 + 0.62 * drop, 134 + 0.8 * drop},
                  {46 + 0.8 * drop, 110 + 0.5 * drop}});
}

Shape browline(double y) {
    return onHead(curve({{-79, y + 15}, {-44, y + 3}, {0, y}, {44, y + 3}, {74, y + 14}}));
}

// Goes over the crown and back along the hairline. Only the hairline depends on y: at -64 it lies
// at -64 in the middle and -59 towards the temples.
Shape scalp(double y) {
    return onHead(blob({{-70, 4},
                        {-70, 4},
                        {-80, -30},
                        {-70, -80},
                        {-36, -105},
                        {0, -110},
                        {36, -104},
                        {66, -78},
                        {75, -34},
                        {71, -8},
                        {71, -8},
                        {62, -40},
                        {50, y + 5},
                        {0, y},
                        {-48, y + 5},
                        {-60, -36}}));
}

void beadRow(Canvas& canvas, const Shape& line, double radius, const std::vector<Colour>& colours) {
    // Counts the whole beads that fit into the length and adds one for the far end, so the gaps
    // are no smaller than a bead. colours must not be empty, as the loop takes a remainder by its
    // size.
    const Points places = line.spaced(1 + static_cast<int>(lengthOf(line) / (2 * radius)));
    for (std::size_t i = 0; i < places.size(); ++i)
        bead(canvas, places[i], radius, colours[i % colours.size()]);
}

void band(Canvas& canvas, const Shape& line, double width, Colour colour, const Drawing& details) {
    cel(canvas, ribbon(line.spaced(LINE_SAMPLES), {width, width}), colour, TRINKET_STYLE, details);
}

void lock(Canvas& canvas, const Points& spine, double width, Colour colour) {
    const Shape strand = ribbon(spine, {width, width, width, 0.75 * width}) + circle(spine.front(), width / 2) +
                         circle(spine.back(), 0.37 * width);
    cel(canvas, strand, colour, {.depth = 0.3 * width, .ink = 4, .rim = 0.3}, [&] {
        const Shape line = curve(spine);
        // Marks lie less than 0.75 widths apart: a lock 100 long and 20 wide gets 8 points. The
        // loop skips the first, as a heading needs the point before.
        const Points twists = line.spaced(2 + static_cast<int>(lengthOf(line) / (0.75 * width)));
        for (std::size_t i = 1; i < twists.size(); ++i) {
            const Placement twist{twists[i], heading(twists[i] - twists[i - 1]), width};
            canvas.fill(brushStroke({{-0.35, -0.5}, {0.05, -0.05}, {0.15, 0.5}}, 0.13).placed(twist),
                        INK.withAlpha(0.6));
        }
    });
}

} // namespace art::ui
