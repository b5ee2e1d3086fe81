/*
 * Turns body geometry into dress, from hair and beads to trousers and knots. Helpers that return a
 * `Shape` or `Panel` only describe geometry, while the paint functions draw straight onto the
 * canvas, so the order of calls decides what covers what. Positions come from the limb, trunk or
 * skeleton passed in, which lets a piece follow the pose. Apron and tails take their spines from
 * `Skeleton::trail`, so they also answer to wind and phase.
 */
#include "tools/art/fighters/body/Ornaments.h"

namespace art::fighters {
namespace {

constexpr Colour HAIR_SHEEN = rgb(0xd8b4c0);

} // namespace

void paintHair(Canvas& canvas, const Shape& hair, Colour colour, const Drawing& details) {
    CelStyle style = solid(4, 2);
    style.rim = 0.2;
    style.rimColour = HAIR_SHEEN;
    cel(canvas, hair, colour, style, details);
}

const Shape& scalp() {
    static const Shape SCALP = path("M-23 -4 C-25 -22 -13 -32 2 -32 C13 -32 20 -27 21.6 -19 Q10 -22 1 -18.5 L-1 -12 "
                                    "L-4.4 -9 L-4.6 1 L-8 1 L-11 10 C-18 9 -22 4 -23 -4 Z");
    return SCALP;
}

// `share.x` runs from the front of the head at 0 to the back at 1, and `share.y` from the upper
// edge to the lower. The band ends 6 units lower behind than in front.
Panel headband(double y, double depth) {
    return {{62, depth}, [=](Vec2 share) {
                const Vec2 round = polar(24 + share.y, mix(0, 180, share.x));
                const double sink = 6 * share.x * share.x - 0.05 * round.y;
                return Vec2{round.x - 0.8, y + sink - depth * (1 - share.y)};
            }};
}

void paintBeads(Canvas& canvas, const Shape& string, int count, double radius, const std::vector<Colour>& colours) {
    std::size_t index = 0;
    // Colours repeat in order along the string: with three of them, the fourth bead takes the
    // first again. The list needs at least one entry.
    for (const Vec2 centre : string.spaced(count))
        bead(canvas, centre, radius, colours[index++ % colours.size()]);
}

Shape necklace(const Trunk& trunk, double level) {
    constexpr double NAPE = 103;
    Points string;
    // The front hangs at `level` and the sides climb to the nape. Bearing 0 gives a share of 0, 50
    // about 0.59, and 85 already 1, so everything further round stays at 103.
    for (const double bearing : {-85.0, -50.0, -25.0, 0.0, 25.0, 50.0, 85.0, 130.0, 180.0})
        string.push_back(
            trunk.at(bearing, mix(level, NAPE, smoothStep(0, 1.6, std::pow(std::abs(bearing) / 55, 1.2))), 2));
    return curve(string);
}

void paintDisc(Canvas& canvas, Vec2 centre, double radius, Colour rim, Colour boss) {
    cel(canvas, circle(centre, radius), rim, solid(radius / 4),
        [&] { canvas.fill(star(centre, 8, 0.85 * radius, 0.5 * radius), shaded(rim, 0.3)); });
    bead(canvas, centre, 0.34 * radius, boss);
}

void paintFeather(Canvas& canvas, const Points& spine, double width, Colour vane, Colour tip) {
    // The closing width of 0 brings the feather to a point.
    const Shape feather = ribbon(spine, {0.25 * width, 0.7 * width, width, width, 0.75 * width, 0});
    cel(canvas, feather, LinearGradient{spine.front(), spine.back(), {{0.45, vane}, {0.75, tip}}},
        solid(width / 4, 2.4), [&] { canvas.stroke(curve(spine), INK.withAlpha(0.35), 0.9); });
}

void paintLock(Canvas& canvas, const Points& spine, double width, Colour colour) {
    const Shape lock = ribbon(spine, {width, width, width, 0.9 * width, 0.6 * width});
    // The outline goes first, so that the fill covers its inner half.
    canvas.stroke(lock, INK, 2.4);
    canvas.fill(lock, colour);
    const Points twists = curve(spine).spaced(13);
    // Each twist needs the point after it for its direction, so both ends of the lock stay bare.
    // Adding to `twist` rather than subtracting from the unsigned size keeps a short list from
    // wrapping round.
    for (std::size_t twist = 1; twist + 1 < twists.size(); ++twist) {
        const Vec2 slant = polar(0.42 * width, heading(twists[twist + 1] - twists[twist]) + 42);
        canvas.fill(brushStroke({twists[twist] - slant, twists[twist] + slant}, 0.34 * width),
                    mix(colour, HAIR_SHEEN, 0.3));
    }
}

void paintSandal(Canvas& canvas, const Limb& leg, Colour strap) {
    static const Shape SOLE = path("M-12 11 L10 11 L22 11 L37 11 L37 14 L22 14 L10 14 L-12 14 Z");
    static const Shape STRAPS =
        path("M15 1.4 L20.5 3.4 L16 11 L10 11 Z M-9.5 0 L8.5 -3.6 L10.6 0 L-2 4 L-3 11 L-7 11 L-7 5 "
             "L-11 5 Z");
    cel(canvas, onFoot(leg, SOLE), LEATHER, solid(0, 2));
    cel(canvas, onFoot(leg, STRAPS), strap, solid(1.5, 2));
}

void paintBracer(Canvas& canvas, const Limb& arm, double from, const Fabric& fabric) {
    // The first width depends on where the bracer starts: `from` 0.5 gives 10.6, halfway between
    // 13.6 and 7.6.
    paintCloth(canvas, tube(arm.lower, from, 0.96, {mix(13.6, 7.6, from), 8}), fabric);
}

void paintArmlet(Canvas& canvas, const Limb& arm, const Fabric& fabric) {
    paintCloth(canvas, tube(arm.upper, 0.42, 0.6, {13.8, 14.2}), fabric);
}

void paintAnklet(Canvas& canvas, const Limb& leg, double from, const Fabric& fabric) {
    paintCloth(canvas, tube(leg.lower, from, 0.93, {mix(17, 7, from), 8.4}), fabric);
}

void paintBelt(Canvas& canvas, const Trunk& trunk, const Fabric& fabric) {
    paintCloth(canvas, wrap(trunk, {29}, {15}, 3.5), fabric);
}

void paintTrouserLeg(Canvas& canvas, const Limb& leg, double cuff, double fullness, const Fabric& fabric) {
    // Thigh and shin run past the knee, to 1.14 and from -0.1, so that they overlap there when the
    // leg bends.
    const Panel thigh =
        tube(leg.upper, -0.22, 1.14, {10, 21, 22 + fullness, 22 + fullness, 19 + fullness, 16 + fullness, 7});
    const Panel shin = tube(leg.lower, -0.1, cuff, {11, 15 + fullness, 16 + fullness, 14 + fullness, mix(18, 8, cuff)});
    paintCloth(canvas, {thigh, shin}, fabric);
}

void paintSeat(Canvas& canvas, const Trunk& trunk, const Fabric& fabric) {
    // Only the ground and the print are handed on; anything else the fabric carries stays off the
    // seat.
    paintCloth(canvas, wrap(trunk, {24}, {-16}, 2), {fabric.ground, fabric.print});
}

Panel apron(const Skeleton& skeleton, double drop, const std::vector<double>& widths) {
    // Adding the two unit vectors gives the direction midway between the thighs. With one hanging
    // and one level ahead, the apron falls at 45 degrees between them.
    const Vec2 thighs = unit(skeleton.nearLeg.upper.to - skeleton.nearLeg.upper.from) +
                        unit(skeleton.farLeg.upper.to - skeleton.farLeg.upper.from);
    return strip(skeleton.trail(skeleton.trunk.at(4, 20, 1), unit(thighs) * drop, 0.3, 0.75), widths);
}

void paintTails(Canvas& canvas, const Skeleton& skeleton, Vec2 root, double reach, double width, const Fabric& fabric) {
    const std::vector<double> widths{0.5 * width, 0.85 * width, width, width};
    paintCloth(canvas, strip(skeleton.trail(root, polar(reach, 172), 0, 0.25), widths), fabric);
    // The second tail is shorter, hangs more steeply and has a lag of 0.3, so the two ripple out
    // of step.
    paintCloth(canvas, strip(skeleton.trail(root, polar(0.85 * reach, 130), 0.3), widths), fabric);
}

} // namespace art::fighters
