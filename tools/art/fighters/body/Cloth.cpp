/*
 * Bends flat rectangles of cloth on to the body and paints them. `wrap`, `tube`, `skirt` and
 * `strip` each build a panel, whose function takes shares of the flat size to points on the
 * figure. `paintCloth` samples that function for the outline, the print, the border and the folds
 * alike, so they all follow the same bend. The flat size sets how often a print repeats and how
 * finely an edge is cut up, so it should stay near the size at which the cloth is seen.
 */
#include "tools/art/fighters/body/Cloth.h"

namespace art::fighters {
namespace {

/// The cloth that goes once round the trunk.
constexpr double GIRTH = 180;
/// Edges are bent in pieces of about this length.
constexpr double STITCH = 4;

// A smooth curve through values at even steps, as a cubic whose slope at an inner value is half
// the difference of its two neighbours. It meets every value but may overshoot between them: 0,
// 10, 10 at the share 0.75 gives 10.625. Shares outside 0 to 1 give the end values, a single value
// is constant, and the list must not be empty.
template <typename Value>
Value along(const std::vector<Value>& values, double share) {
    const int last = static_cast<int>(values.size()) - 1;
    const double position = std::clamp(share, 0.0, 1.0) * last;
    const int index = static_cast<int>(position);
    const double rest = position - index;
    const auto at = [&](int offset) { return values[std::clamp(index + offset, 0, last)]; };
    // At either end the missing neighbour is clamped to the end value itself, so the difference
    // spans one step instead of two and is not halved.
    const Value leaving = (at(1) - at(-1)) * (index == 0 ? 1 : 0.5);
    const Value arriving = (at(2) - at(0)) * (index + 1 >= last ? 1 : 0.5);
    return mix(at(0), at(1), smoothStep(0, 1, rest)) + (leaving * (1 - rest) - arriving * rest) * (rest * (1 - rest));
}

/// The part of a panel from the share `top` down to its hem.
Shape lowerPart(const Panel& panel, double top, double fringe) {
    // An even count, because odd steps of the hem are cut in by the fringe: both corners then keep
    // their full length. A width of 84 gives 20 steps.
    const int across = 2 * std::max(2, static_cast<int>(panel.size.x / STITCH / 2));
    const int down = std::max(1, static_cast<int>(panel.size.y / STITCH));
    Points edge;
    // The edge runs along the top, down the far side, back along the hem and up the first side.
    // Each loop leaves its last corner to the next one, so no point comes twice.
    for (int step = 0; step < across; ++step)
        edge.push_back(panel.bend({1.0 * step / across, top}));
    for (int step = 0; step < down; ++step)
        edge.push_back(panel.bend({1, mix(top, 1, 1.0 * step / down)}));
    for (int step = across; step > 0; --step)
        edge.push_back(panel.bend({1.0 * step / across, 1 - step % 2 * fringe / panel.size.y}));
    for (int step = down; step > 0; --step)
        edge.push_back(panel.bend({0, mix(top, 1, 1.0 * step / down)}));
    return polygon(edge);
}

void paintPrint(Canvas& canvas, const Panel& panel, const Print& print) {
    for (const auto& [shape, colour] : print.motif) {
        // All repeats of one dye are filled together, so a later dye lies over an earlier one
        // everywhere. The pitch must be above 0 both ways, or the loops would not advance.
        Shape repeats;
        for (double y = 0; y < panel.size.y; y += print.pitch.y)
            for (double x = 0; x < panel.size.x; x += print.pitch.x)
                repeats += shape.mapped([&](Vec2 point) {
                    // The last repeat may overhang the cloth; what does is pressed flat on to its
                    // edge.
                    return panel.bend({std::clamp((x + point.x) / panel.size.x, 0.0, 1.0),
                                       std::clamp((y + point.y) / panel.size.y, 0.0, 1.0)});
                });
        canvas.fill(repeats, colour);
    }
}

void paintBorder(Canvas& canvas, const Panel& panel, const std::vector<Stripe>& border) {
    double depth = 0;
    for (const Stripe& stripe : border)
        depth += stripe.depth;
    // Starts with the topmost stripe and fills down to the hem each time, so the next one covers
    // all but the stripe's own depth. Depths of 3 and 2 from the hem fill 5 in the second colour,
    // then 3 in the first.
    for (auto stripe = border.rbegin(); stripe != border.rend(); ++stripe) {
        canvas.fill(lowerPart(panel, 1 - depth / panel.size.y, 0), stripe->colour);
        depth -= stripe->depth;
    }
}

void paintFolds(Canvas& canvas, const Panel& panel, int count) {
    for (int fold = 0; fold < count; ++fold) {
        // Spaces the folds evenly about the middle: three lie at 0.1875, 0.5 and 0.8125. Their
        // upper ends are drawn a fifth of the way inwards, so they fan out towards the hem.
        const double across = (fold + 0.6) / (count + 0.2);
        const double top = fold % 2 == 0 ? 0.08 : 0.34;
        const Points crease{panel.bend({mix(across, 0.5, 0.2), top}), panel.bend({across, 0.65}),
                            panel.bend({across, 1})};
        canvas.fill(ribbon(crease, {0, 2.6, 4.4}), SHADE.withAlpha(0.26));
    }
}

double levelOf(const Hem& hem, double bearing) {
    const Vec2 round = polar(1, bearing);
    // A level of 20 with a tilt of 3 and a dip of 2 gives 18 at bearing 0, 17 at 90 and 23 at -90.
    return hem.level - hem.tilt * round.y - hem.dip * round.x * round.x;
}

} // namespace

void paintCloth(Canvas& canvas, const std::vector<Panel>& panels, const Fabric& fabric) {
    Shape garment;
    for (const Panel& panel : panels)
        garment += lowerPart(panel, 0, fabric.fringe);
    // The first panel sets the depth of shade for the whole garment, so the list must not be
    // empty.
    const Vec2 size = panels.front().size;
    const double depth = std::clamp(0.2 * std::min(size.x, size.y), 2.2, 8.0);
    cel(canvas, garment, fabric.ground, solid(depth), [&] {
        for (const Panel& panel : panels) {
            // The fresh ground hides the print and folds of earlier panels where this one overlaps
            // them. The last panel is therefore on top, and it alone gets the border.
            canvas.fill(lowerPart(panel, 0, 0), fabric.ground);
            paintPrint(canvas, panel, fabric.print);
            if (&panel == &panels.back())
                paintBorder(canvas, panel, fabric.border);
            paintFolds(canvas, panel, fabric.folds);
        }
    });
}

void paintCloth(Canvas& canvas, const Panel& panel, const Fabric& fabric) {
    paintCloth(canvas, std::vector{panel}, fabric);
}

Panel wrap(const Trunk& trunk, Hem top, Hem bottom, double swell) {
    const double middle = (top.level + bottom.level) / 2;
    const double front = trunk.inView(FIRST_BEARING, middle);
    const double back = trunk.inView(LAST_BEARING, middle);
    // The trunk is held by reference, so it must outlive the panel. Bearings beyond the visible
    // edge, measured half way down, are clamped to it, which gathers the hidden cloth there.
    return {{GIRTH, top.level - bottom.level + (bottom.dip - top.dip) / 2}, [=, &trunk](Vec2 share) {
                const double bearing = std::clamp(mix(FIRST_BEARING, LAST_BEARING, share.x), front, back);
                return trunk.at(bearing, mix(levelOf(top, bearing), levelOf(bottom, bearing), share.y), swell);
            }};
}

Panel tube(const Bone& bone, double from, double to, const std::vector<double>& radii) {
    constexpr double RIM_CURVE = 0.2;
    const double boneLength = length(bone.to - bone.from);
    // The flat width of 2.6 radii lies between the 2 that are seen and the 3.14 of a true half
    // round.
    const Vec2 size{2.6 * std::ranges::max(radii) * bone.girth, std::abs(to - from) * boneLength};
    return {size, [=](Vec2 share) {
                // Going from 180 to 0 degrees crosses the bone from side to side, and the sine
                // bows the rims along it. A radius of 10 on a bone 50 long moves the middle by 2,
                // which is a share of 0.04.
                const Vec2 round = polar(along(radii, share.y), mix(180, 0, share.x));
                return bone({mix(from, to, share.y) + RIM_CURVE * round.y / boneLength, round.x});
            }};
}

Panel skirt(const Skeleton& skeleton, double share, double flare) {
    constexpr double WAIST_LEVEL = 22;
    const Trunk& trunk = skeleton.trunk;
    const Vec2 hips = trunk.joint(0, 0);
    const auto swing = [&](const Bone& thigh) {
        // Angles are measured from straight down the trunk, so the comparison still finds the
        // leading thigh when the body leans.
        return heading(turned(thigh({share, 0}) - hips, -90 - trunk.leanAt(0)));
    };
    const bool nearLeads = swing(skeleton.nearLeg.upper) < swing(skeleton.farLeg.upper);
    const Bone& front = (nearLeads ? skeleton.nearLeg : skeleton.farLeg).upper;
    const Bone& rear = (nearLeads ? skeleton.farLeg : skeleton.nearLeg).upper;

    const Vec2 between = unit(unit(front.to - front.from) + unit(rear.to - rear.from));
    const double drop = share * length(front.to - front.from);
    // The sine returns to its start after one whole phase, so a looping animation does not jump.
    // The two foremost points of the hem take no sway and stay on the leading thigh.
    const Vec2 sway =
        Vec2{std::clamp(skeleton.wind.x, -1.0, 1.0) * 6 + 1.5 * std::sin(radians(360 * skeleton.phase)), 0};
    const Points hem{front({share, -21 - flare}), front({share + 0.05, 0}), hips + between * (drop + 3) + sway,
                     rear({share + 0.05, 0}) + sway, rear({share, 21 + flare}) + sway};
    const Points seat{mix(trunk.at(FIRST_BEARING, 0, 5), front({0.25, -24}), 0.75), hips + between * (0.2 * drop),
                      mix(trunk.at(LAST_BEARING, -4, 5), rear({0.15, 24}), 0.45)};
    const Points waist{trunk.at(FIRST_BEARING, WAIST_LEVEL, 2), trunk.joint(WAIST_LEVEL - 3, 0),
                       trunk.at(LAST_BEARING, WAIST_LEVEL, 2)};
    // Takes the same share across on waist, seat and hem, then runs a curve down through those
    // three points. The points are copied, so the panel does not depend on the skeleton
    // afterwards. Height 0 is the ground, which the cloth may not pass.
    return {{84, WAIST_LEVEL + drop}, [=](Vec2 place) {
                Vec2 point = along(Points{along(waist, place.x), along(seat, place.x), along(hem, place.x)}, place.y);
                point.y = std::min(point.y, 0.0);
                return point;
            }};
}

Panel strip(const Points& spine, const std::vector<double>& widths) {
    double reach = 0;
    for (std::size_t link = 1; link < spine.size(); ++link)
        reach += length(spine[link] - spine[link - 1]);
    return {{std::ranges::max(widths), reach}, [=](Vec2 share) {
                // Cloth that lies on the ground is seen from its edge.
                constexpr double EDGE_ON = 0.35;
                constexpr Vec2 LYING{-22, -9}; // Between these heights of its spine.
                const Vec2 middle = along(spine, share.y);
                // At the ends `along` clamps one of the two samples, so the direction there comes
                // from the other side alone.
                const Vec2 direction = unit(along(spine, share.y + 0.12) - along(spine, share.y - 0.12));
                // Full width at 22 or more above the ground and 0.35 of it within 9: a width of 40
                // shrinks to 14.
                const double width = along(widths, share.y) * mix(1, EDGE_ON, smoothStep(LYING.x, LYING.y, middle.y));
                // The folds of a broad cloth scallop its hem, and its corners hang back.
                const double scallop = share.y * share.y * width *
                                       (0.045 * std::cos(radians(900 * share.x)) - 0.4 * std::pow(share.x - 0.5, 2));
                Vec2 point = middle + turned(direction, 90) * (width * (share.x - 0.5)) + direction * scallop;
                point.y = std::min(point.y, 0.0);
                return point;
            }};
}

double capeBearing(const Trunk& trunk, double degrees) {
    // As far forwards as a stance leans.
    constexpr double MOST_LEAN = 8;
    // For 10 degrees, a lean of 20 gives 18 and a lean of -60 gives -50.
    return degrees + std::min(trunk.leanAt(90), MOST_LEAN);
}

Skeleton weighedDown(const Skeleton& skeleton, double share) {
    Skeleton weighed = skeleton;
    weighed.wind = skeleton.wind * share;
    return weighed;
}

std::vector<double> capeWidths(const Trunk& trunk, std::vector<double> widths) {
    constexpr double EDGE_ON = 0.3;
    // A back that leans 45 backwards still shows the full width, 65 shows 0.65 of it, and 85 or
    // more shows 0.3.
    const double lyingBack = smoothStep(45, 85, -trunk.leanAt(90));
    for (double& width : widths)
        width *= mix(1, EDGE_ON, lyingBack);
    return widths;
}

Print bars(double width, const std::vector<Colour>& colours) {
    constexpr double PIECE = 12;
    Print print{{width * static_cast<double>(colours.size()), PIECE}};
    // The bars already in the motif give the place of the next. Two colours of width 6 stand at 0
    // and 6 and repeat every 12.
    for (const Colour colour : colours)
        print.motif.push_back(
            {box(0, 0, width, PIECE).moved({width * static_cast<double>(print.motif.size()), 0}), colour});
    return print;
}

Print bands(double depth, const std::vector<Colour>& colours) {
    Print print = bars(depth, colours);
    // Bands are bars with x and y exchanged, so the pitch has to be exchanged along with the
    // shapes.
    std::swap(print.pitch.x, print.pitch.y);
    for (Dye& dye : print.motif)
        dye.shape = dye.shape.mapped([](Vec2 point) { return Vec2{point.y, point.x}; });
    return print;
}

Print teeth(Vec2 size, const std::vector<Colour>& colours) {
    Print print{{size.x * static_cast<double>(colours.size()), size.y}};
    for (const Colour colour : colours) {
        const Shape tooth = polygon({{0, size.y}, {size.x / 2, 0}, size});
        print.motif.push_back({tooth.moved({size.x * static_cast<double>(print.motif.size()), 0}), colour});
    }
    return print;
}

Print checks(double pitch, Colour bar, Colour thread) {
    const double width = 0.3 * pitch;
    // At a pitch of 10 the bars cover 0 to 3 and the thread 6.2 to 7, both ways. The bars are two
    // dyes and are filled one after the other, so a translucent colour would double where they
    // cross; the thread is one shape.
    return {{pitch, pitch},
            {{box(0, 0, width, pitch), bar},
             {box(0, 0, pitch, width), bar},
             {box(0.62 * pitch, 0, 0.7 * pitch, pitch) + box(0, 0.62 * pitch, pitch, 0.7 * pitch), thread}}};
}

} // namespace art::fighters
