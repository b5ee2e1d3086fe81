/*
 * Wood and stalks are tapering ribbons, blades come from `leaf`, and tones are looked up in the
 * plant's range of leaf colours. Dice are seeded from a plant's position and handed down to the
 * helpers, so the same call paints the same plant, and a draw that is added, dropped or moved
 * changes what is drawn after it. Painting runs from back to front: a tree's wood comes before its
 * foliage, and deep tones mostly come before bright ones.
 */
#include "tools/art/stages/scenery/Plants.h"

#include "tools/art/paint/Fields.h"
#include "tools/art/stages/scenery/Sky.h"

#include <span>

namespace art {
namespace {

// Angles are in degrees and y grows downwards, so straight up is -90.
constexpr double UPRIGHT = -90;
constexpr int LEAF_TONES = 6;

// The root spreads the points evenly over the area. A draw of 0.25 gives the distance 0.5, and the
// inner half of the radius does hold a quarter of the disc. Without it the points would crowd the
// centre.
Vec2 inUnitDisc(Dice& dice) {
    const double distance = std::sqrt(dice.between(0, 1));
    return polar(distance, dice.between(0, 360));
}

Vec2 scaledBy(Vec2 point, Vec2 radii) {
    return {point.x * radii.x, point.y * radii.y};
}

/// Limbs from `from` to all the `tips`, which are sorted by x. Each fork hands its girth on to two thinner limbs.
Shape limbs(Dice& dice, Vec2 from, std::span<const Vec2> tips, double girth, double shareToFork) {
    // `tips` must hold at least one point, or the recursion below would not end. A single tip is a
    // twig that runs all the way to it; several are approached only by `shareToFork` of the way to
    // their average.
    Vec2 middle;
    for (const Vec2 tip : tips)
        middle = middle + tip * (1.0 / static_cast<double>(tips.size()));
    const bool isTwig = tips.size() == 1;
    const Vec2 fork = isTwig ? middle : mix(from, middle, shareToFork);
    const Vec2 bend = mix(from, fork, 0.5) + inUnitDisc(dice) * (0.11 * length(fork - from));
    const double forkGirth = girth * (isTwig ? 0.4 : 0.82);
    // The circle rounds off the fork, so no notch shows where the next limbs set off at other
    // angles.
    Shape shape = ribbon({from, bend, fork}, {girth, forkGirth}) + circle(fork, forkGirth / 2);
    if (isTwig)
        return shape;
    // An even number splits in equal halves, and the odd tip falls to either side by chance: 3
    // tips give 1 and 2 or 2 and 1. Neither half is ever empty. Since the tips are sorted by x,
    // each half is a neighbouring group and the limbs seldom cross.
    const std::size_t half = (tips.size() + dice.below(2)) / 2;
    for (const auto side : {tips.first(half), tips.subspan(half)})
        shape += limbs(dice, fork, side, forkGirth * 0.78, dice.between(0.35, 0.55));
    return shape;
}

void paintWood(Canvas& canvas, const Shape& wood, double girth, const Greenery& greenery) {
    const Bounds area = wood.bounds();
    const Colour rim = colourAt(greenery.leaves, 1);
    // Only the sideways part of the light is kept, with a slight fixed lift, so that an upright
    // trunk is shaded along one side rather than from top to bottom.
    cel(canvas, wood, greenery.bark,
        {.depth = girth / 3.5, .ink = 0, .light = {greenery.light.x, -0.2}, .rim = 0.55, .rimColour = rim}, [&] {
            shadeArea(canvas, area, [](Vec2 point) {
                // The noise is stretched 34 to 4, which draws its blotches out into streaks along
                // an upright trunk.
                return SHADE.withAlpha(0.3 * smoothStep(0.1, 0.3, swell({point.x / 4, point.y / 34}, 2, 5)));
            });
        });
}

/// A stalk that sets out along `angle` and sags under its own weight.
Points arching(Vec2 root, double angle, double reach, double sag, int count) {
    Points spine;
    for (int i = 0; i < count; ++i) {
        // `count` must be at least 2, or this divides by zero. The drop grows with the square of
        // the share: with a reach of 100 and a sag of 0.38 the tip sinks by 38, but the middle by
        // only 9.5.
        const double share = static_cast<double>(i) / (count - 1);
        spine.push_back(root + polar(reach * share, angle) + Vec2{0, sag * reach * share * share});
    }
    return spine;
}

void frond(Canvas& canvas, Dice& dice, const Points& spine, double leafletLength, const Stops& tones, double tone) {
    Shape lower;
    Shape upper = ribbon(spine, {leafletLength / 11, 0.4});
    for (std::size_t i = 2; i < spine.size(); ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(spine.size());
        // The power moves the longest leaflets towards the root, to about 0.37 of the way along.
        // Towards the tip they shrink to about a third of that length.
        const double size = leafletLength * (0.35 + 0.65 * std::sin(std::numbers::pi * std::pow(share, 0.7)));
        const Vec2 forwards = unit(spine[i] - spine[i - 1]);
        for (const double side : {-1, 1}) {
            // The added downward pull lets the leaflets hang. A positive turn leads downwards on a
            // stalk that runs to the right and upwards on one that runs to the left, hence the
            // sign test that sorts them into the shaded and the lit half.
            const Vec2 outwards = unit(turned(forwards, side * dice.between(42, 60)) + Vec2{0, 0.55});
            (side * forwards.x > 0 ? lower : upper) +=
                leaf(spine[i], spine[i] + outwards * size, std::max(1.2, leafletLength / 9));
        }
    }
    canvas.fill(lower, colourAt(tones, tone - 0.2));
    canvas.fill(upper, colourAt(tones, tone));
}

/// Fronds all round `root` up to `spread` degrees from upright, the dark ones first.
void crownOfFronds(Canvas& canvas, Vec2 root, double size, double spread, int count, const Greenery& greenery) {
    Dice dice(seedOf(root));
    const int leaflets = std::clamp(static_cast<int>(size / 4), 9, 26);
    for (int i = 0; i < count; ++i) {
        // Steps of 0.618 of the range keep successive fronds far apart and still fill the fan
        // evenly. With a spread of 128 the first three lean by about -77, 81 and -16 degrees.
        const double angle = UPRIGHT + spread * (2 * std::fmod(i * 0.618 + 0.2, 1.0) - 1);
        const double tone = 0.15 + 0.6 * i / count + 0.2 * dot(polar(1, angle), unit(greenery.light));
        const Points spine = arching(root, angle, size * dice.between(0.8, 1.05), 0.38, leaflets);
        frond(canvas, dice, spine, size * 0.22, greenery.leaves, tone);
    }
}

void bananaLeaf(Canvas& canvas, Dice& dice, const Points& spine, double width, const Stops& tones, double tone) {
    const auto edge = [&](std::size_t i, double side) {
        const double share = static_cast<double>(i) / static_cast<double>(spine.size() - 1);
        // The blade has no width over the first fifth, which leaves a bare stalk, is widest at 0.6
        // and closes at the tip. `abs` keeps a sine that rounds to just below zero from turning
        // the root into NaN.
        const double swelling = std::pow(std::abs(std::sin(std::numbers::pi * std::max(0.0, share - 0.2) / 0.8)), 0.5);
        return spine[i] + turned(unit(spine[i] - spine[i - 1]), side * 72) * (width * swelling);
    };
    for (const double side : {-1, 1}) {
        const double sideTone = tone + (side * (spine.back().x - spine.front().x) > 0 ? -0.16 : 0.05);
        // Starts at 2 because `edge(i - 1, side)` itself looks one point further back.
        for (std::size_t i = 2; i < spine.size(); ++i) {
            // A torn strip has its outer corner drawn back by 0.45 towards the previous one, which
            // opens a wedge before the next strip.
            const double torn = dice.chance(0.22) ? 0.45 : 0;
            const Shape strip =
                polygon({spine[i - 1], edge(i - 1, side), mix(edge(i, side), edge(i - 1, side), torn), spine[i]});
            const Colour colour = colourAt(tones, sideTone + dice.between(-0.04, 0.04));
            canvas.fill(strip, colour);
            // A thin line in the strip's own colour closes the hairline seams that smoothed edges
            // would leave between neighbours.
            canvas.stroke(strip, colour, 0.8);
        }
    }
    canvas.fill(ribbon(spine, {width / 4, 0.6}), colourAt(tones, tone + 0.25));
}

} // namespace

// A quadratic curve reaches only half as far out as its control point. Each side therefore bulges
// by half of `width`, and the leaf is `width` across at its widest, a little nearer to the stem
// than to the tip.
Shape leaf(Vec2 stem, Vec2 tip, double width) {
    const Vec2 bulge = turned(unit(tip - stem), 90) * width;
    Contour outline{{stem}};
    outline.quadraticTo(mix(stem, tip, 0.4) - bulge, tip);
    outline.quadraticTo(mix(stem, tip, 0.4) + bulge, stem);
    return {{outline}};
}

void foliage(Canvas& canvas, Vec2 centre, Vec2 radii, double leafSize, const Greenery& greenery) {
    Dice dice(seedOf(centre));
    const Vec2 light = unit(greenery.light);
    // Keeps the density the same at any size: radii of 50 and 25 with leaves of 8 give 253 + 8 =
    // 261 tries, some of which are dropped at the ragged edge.
    const int count = static_cast<int>(13 * radii.x * radii.y / (leafSize * leafSize)) + 8;
    std::vector<Shape> byTone(LEAF_TONES);
    // A dark core behind the leaves, so that gaps between them look like depth and not like holes.
    byTone.front() = oval(centre, 0.8 * radii.x, 0.75 * radii.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 spot = inUnitDisc(dice);
        const Vec2 place = centre + scaledBy(spot, radii);
        const double clump = swell(place * (0.3 / leafSize), 1, 3);
        // The noise that makes clumps also frays the outline: a clump of -0.4 drops leaves beyond
        // 0.76 of the radius.
        if (length(spot) > 0.9 + 0.35 * clump)
            continue;
        const double tone = 0.42 + 0.45 * dot(spot, light) + 0.22 * clump + dice.between(-0.1, 0.1);
        // Leaves point outwards and down. The y here is at least 0.05, so the direction never has
        // zero length, even for a spot at the very top.
        const Vec2 half = turned(unit({spot.x, 0.45 + 0.4 * spot.y}), dice.between(-45, 45)) * (leafSize * 0.62);
        byTone[std::clamp(static_cast<int>(tone * LEAF_TONES), 0, LEAF_TONES - 1)] +=
            leaf(place - half, place + half, leafSize * 0.58);
    }
    // Leaves are gathered by tone and filled from dark to light, so the bright ones end up on top
    // whatever the order in which they were drawn by chance.
    for (int tone = 0; tone < LEAF_TONES; ++tone)
        canvas.fill(byTone[tone], colourAt(greenery.leaves, tone / (LEAF_TONES - 1.0)));
}

void bush(Canvas& canvas, Vec2 foot, Vec2 size, double leafSize, const Greenery& greenery) {
    Dice dice(seedOf(foot));
    // Shares of `size` measured from the foot, with the top mass first so that the lower ones
    // overlap it. The top reaches about 0.98 of the height, and the lowest masses dip slightly
    // below the foot.
    for (const Vec2 spot : Points{{0, -0.66}, {-0.24, -0.42}, {0.26, -0.4}, {-0.33, -0.2}, {0.34, -0.18}, {0, -0.24}})
        foliage(canvas, foot + scaledBy(spot + inUnitDisc(dice) * 0.06, size), scaledBy({0.24, 0.32}, size), leafSize,
                greenery);
}

void paintTree(Canvas& canvas, const Tree& tree, const Greenery& greenery) {
    Dice dice(seedOf(tree.foot));
    // Leaves room for the foliage around each tip, so that it stays about within the crown.
    const Vec2 reach = Vec2{tree.crown.width(), tree.crown.height()} * 0.5 - tree.boughRadii;
    Points tips;
    for (int i = 0; i < tree.boughs; ++i) {
        // Each bough has its own slot from left to right and keeps off the slot's ends, so the
        // tips come out sorted by x, as `limbs` needs them. `across` stays between -1 and 1, which
        // keeps the root below valid.
        const double across = 2 * (i + dice.between(0.2, 0.8)) / tree.boughs - 1;
        const double rise = std::sqrt(1 - across * across) * std::array{1.0, 0.25, 0.65}[i % 3] * dice.between(0.85, 1);
        tips.push_back(tree.crown.center() + scaledBy({across, 1 - 2 * rise}, reach));
    }
    // Drawn in units of the girth around the foot: 2.3 wide at the ground and 0.84 wide where it
    // meets the trunk.
    const Shape roots = path("M-1.1 0.1 Q-0.5 -0.2 -0.42 -1.4 L0.42 -1.4 Q0.5 -0.2 1.2 0.1 Z");
    paintWood(canvas,
              limbs(dice, tree.foot, tips, tree.girth, tree.bareTrunk) + roots.placed({tree.foot, 0, tree.girth}),
              tree.girth, greenery);
    // Sorting by height must wait until `limbs` has used the order by x. Higher masses are then
    // painted first and lower ones overlap them.
    std::ranges::sort(tips, {}, &Vec2::y);
    for (const Vec2 tip : tips)
        foliage(canvas, tip, tree.boughRadii * dice.between(0.8, 1), tree.leafSize, greenery);
}

void acacia(Canvas& canvas, Vec2 foot, double height, const Greenery& greenery) {
    const double middle = foot.x + 0.12 * height * noise(foot);
    // A height of 200 gives a crown 288 wide and 56 deep. Small trees get fewer, thicker masses,
    // and the least leaf size of 2.4 keeps the number of leaves from soaring.
    paintTree(canvas,
              {.foot = foot,
               .crown = {middle - 0.72 * height, foot.y - height, middle + 0.72 * height, foot.y - 0.72 * height},
               .girth = 0.065 * height,
               .boughs = height > 100 ? 22 : 8,
               .boughRadii = Vec2{0.2, height > 100 ? 0.04 : 0.07} * height,
               .leafSize = std::max(2.4, height / 65),
               .bareTrunk = 0.33},
              greenery);
}

void palm(Canvas& canvas, Vec2 foot, Vec2 top, double frondLength, const Greenery& greenery) {
    const double girth = frondLength / 8;
    // Half way up, the trunk has made only 0.3 of its sideways way, so it rises steeply and then
    // leans over.
    const Points spine{foot, {mix(foot.x, top.x, 0.3), mix(foot.y, top.y, 0.5)}, top};
    const Shape trunk = ribbon(spine, {1.4 * girth, girth, 0.85 * girth, 0.8 * girth});
    paintWood(canvas, trunk, girth, greenery);
    canvas.clipped(trunk, [&] {
        // Rings lie about 0.6 of the girth apart. They are drawn wider than the trunk, and the
        // clip trims them to its edge.
        for (const Vec2 ring : curve(spine).spaced(static_cast<int>(length(top - foot) / girth * 1.6)))
            canvas.stroke(curve({ring - Vec2{girth, 1}, ring + Vec2{0, 1}, ring + Vec2{girth, -1}}),
                          SHADE.withAlpha(0.3), girth / 9);
    });
    // The fronds hide the trunk's end, and the fruits below go over their roots. A spread beyond
    // 90 degrees makes the outer fronds hang.
    crownOfFronds(canvas, top, frondLength, 128, 14, greenery);
    for (const double side : {-0.5, 0.55, 0.0})
        canvas.fill(circle(top + Vec2{side, 0.7 - 0.5 * std::abs(side)} * girth, 0.4 * girth),
                    shaded(greenery.bark, 0.3 + side / 3));
}

void fern(Canvas& canvas, Vec2 foot, double size, const Greenery& greenery) {
    crownOfFronds(canvas, foot, size, 62, 9, greenery);
}

void bananaPlant(Canvas& canvas, Vec2 foot, double height, const Greenery& greenery) {
    Dice dice(seedOf(foot));
    const Vec2 top = foot + Vec2{dice.between(-0.05, 0.05), -0.48} * height;
    cel(canvas, ribbon({foot, top}, {height / 13, height / 24}),
        mix(greenery.bark, colourAt(greenery.leaves, 0.7), 0.6),
        {.depth = height / 45, .ink = 0, .light = greenery.light});
    double tone = 0.3;
    // The leans change sides so that the tone, which rises from 0.365 to 0.755, does not brighten
    // one side only. Leaves that lean further also sag more: 0.6 at 72 degrees against about 0.19
    // at 6.
    for (const double lean : {-22, 30, -68, 72, 6, -44, 50}) {
        const double angle = UPRIGHT + lean + dice.between(-8, 8);
        const Points spine = arching(top, angle, height * dice.between(0.55, 0.7), 0.15 + std::abs(lean) / 160, 20);
        bananaLeaf(canvas, dice, spine, height / 13, greenery.leaves, tone += 0.065);
    }
}

void rosette(Canvas& canvas, Vec2 centre, double size, double spread, const Greenery& greenery) {
    Dice dice(seedOf(centre));
    // Long dark leaves first, then shorter and brighter ones in front of them.
    for (const double ring : {1.0, 0.8, 0.55}) {
        for (double lean = -spread; lean <= spread; lean += dice.between(13, 22)) {
            const Vec2 outwards = polar(1, UPRIGHT + lean);
            const Vec2 tip = centre + outwards * (size * ring * dice.between(0.85, 1.05));
            const double tone = 1.05 - 0.75 * ring + 0.2 * dot(outwards, unit(greenery.light));
            canvas.fill(leaf(centre, tip, size / 6), colourAt(greenery.leaves, tone - 0.15));
            canvas.fill(leaf(mix(centre, tip, 0.25), tip, size / 13), colourAt(greenery.leaves, tone + 0.1));
        }
    }
}

void grass(Canvas& canvas, const Bounds& area, int count, double height, const Stops& tones) {
    Dice dice(seedOf({area.xMin, area.yMin}));
    for (int tuft = 0; tuft < count; ++tuft) {
        // Tufts go from the far edge to the near one, so nearer grass covers what is behind it.
        const double nearness = static_cast<double>(tuft) / count;
        const Vec2 root{dice.between(area.xMin, area.xMax), mix(area.yMin, area.yMax, nearness)};
        const double lushness = swell(root * (1.0 / 90), 2, 9);
        const double size = height * mix(0.7, 1, nearness) * (0.75 + 0.4 * lushness);
        const double tone = 0.45 + 0.25 * lushness + dice.between(-0.15, 0.15);
        Shape blades;
        for (int blade = 0; blade < 7; ++blade) {
            const double lean = dice.between(-1, 1);
            const Vec2 stem = root + Vec2{0.2 * size * lean, 0};
            const Vec2 tip = stem + Vec2{0.45 * lean + 0.15, -dice.between(0.55, 1.1)} * size;
            const double width = 0.6 + size / 28;
            Contour outline{{stem - Vec2{width, 0}}};
            // Both control points stand straight above the blade's foot, so it leaves the ground
            // upright and bends only towards its tip.
            outline.quadraticTo({stem.x - width, mix(stem.y, tip.y, 0.65)}, tip);
            outline.quadraticTo({stem.x + width, mix(stem.y, tip.y, 0.6)}, stem + Vec2{width, 0});
            blades.contours.push_back(outline);
        }
        // One fill for the whole tuft, so that all its blades share the same fade from bright tips
        // to dark roots.
        canvas.fill(blades, wash(root.y - size, root.y, {colourAt(tones, tone + 0.4), colourAt(tones, tone - 0.2)}));
    }
}

void blossoms(Canvas& canvas, Vec2 centre, Vec2 radii, int count, Colour colour) {
    Dice dice(seedOf(centre));
    for (int i = 0; i < count; ++i) {
        const Vec2 place = centre + scaledBy(inUnitDisc(dice), radii);
        const double size = dice.between(2, 3.6);
        canvas.fill(star(place, 6, size, 0.6 * size), lit(colour, dice.between(0, 0.35)));
        canvas.fill(circle(place, 0.28 * size), shaded(colour, 0.45));
    }
}

} // namespace art
