/*
 * Draws a head from the front and turns it by passing shapes through onHead, which changes x only.
 * paintSkull lays down the ears and the shaded head, and paintFeatures adds brows, eyes, mouth and
 * nose, so a caller can paint hair or a beard between the two calls. Features stretch and shift
 * the standard shapes before the turn, and Expression moves brows, lids, irises and lips.
 * Mirroring must come before the turn too, since a turned head is no longer symmetrical.
 */
#include "tools/art/ui/portraits/Face.h"

namespace art::ui {
namespace {

/// The middle of the face moves this far to the right as the head turns, and its edges stay where they are.
constexpr double TURN = 16;
constexpr double HEAD_RADIUS = 76;
/// The tip of the nose stands out from the face, so it moves farther.
constexpr double NOSE_TURN = 5;
constexpr double NOSE_LENGTH = 46;
constexpr Vec2 EYE_MIDDLE{33, -2};

constexpr Colour MOUTH_INSIDE = rgb(0x4a0e16);
constexpr Colour TONGUE = rgb(0xc8505a);
constexpr Colour EYE_WHITE = rgb(0xfdf6ea);

Colour shadowOn(Colour skin) {
    return mix(skin, rgb(0x2c0c22), 0.42);
}

Colour lightOn(Colour skin) {
    return mix(skin, rgb(0xffc890), 0.36);
}

// The jaw widens in proportion to x, from nothing at y 5 to the full amount at y 70, so the skull
// above keeps its shape. With a jaw of 6, a point at x 60 low on the face goes to x 66 before the
// turn.
Shape outline(double jaw) {
    const Shape head = path("M0 -104 C44 -104 71 -78 71 -34 C71 -18 68 -8 72 10 C73 30 65 48 59 68 C52 84 38 97 27 106 "
                            "Q0 117 -27 106 C-42 97 -56 84 -62 66 C-68 48 -72 30 -72 10 C-74 -8 -76 -18 -76 -34 "
                            "C-76 -78 -44 -104 0 -104 Z");
    return onHead(head.mapped([jaw](Vec2 point) {
        return Vec2{point.x * (1 + jaw / 60 * smoothStep(5, 70, point.y)), point.y};
    }));
}

void ear(Canvas& canvas, Colour skin, const Placement& placement) {
    canvas.placed(placement, [&] {
        cel(canvas, path("M6 -8 C0 -22 -18 -20 -18 -2 C-18 12 -12 20 -9 30 C-5 40 8 36 8 24 Z"), skin, TRINKET_STYLE,
            [&] { canvas.fill(path("M2 0 C-4 -12 -12 -8 -11 2 C-10 10 -5 12 -3 21 Q3 14 -1 9 Z"), shadowOn(skin)); });
    });
}

// Floods the canvas and shades past the head's edge, so it has to be called from within the head's
// cel, as paintSkull does.
void modelSkin(Canvas& canvas, Colour skin) {
    canvas.flood(halo({30, -10}, 100, lightOn(skin).withAlpha(0.45)));
    canvas.fill(
        onHead("M-30 -110 C-52 -80 -56 -50 -56 -24 C-62 -8 -63 8 -58 22 C-52 34 -44 40 -44 56 C-44 76 -34 96 -14 104 "
               "Q10 108 30 100 L30 130 L-100 130 L-100 -110 Z"),
        shadowOn(skin).withAlpha(0.75));
    canvas.fill(onHead("M72 24 C60 34 48 44 47 62 C52 52 62 46 70 42 Z"), shadowOn(skin).withAlpha(0.5));
    const Colour light = lightOn(skin).withAlpha(0.6);
    canvas.fill(onHead("M-14 -58 Q18 -74 46 -56 Q52 -42 40 -40 Q16 -46 -14 -44 Q-24 -50 -14 -58 Z"), light);
    canvas.fill(onHead(brushStroke({{28, 22}, {46, 23}, {63, 13}}, 10) +
                       brushStroke({{-26, 21}, {-38, 22}, {-50, 16}}, 7) + oval({5, 96}, 12, 4.5)),
                light);
}

/// Carries what is drawn for the ordinary eye on the right of the picture to one of this face's eyes.
using EyeFitting = std::function<Shape(const Shape&)>;

// The returned function keeps its own copy of the features. Size and slant work about EYE_MIDDLE,
// then come the spread, the mirroring and the turn. Without slant, an eyeSize.x of 1.04 and a
// spread of 2 take x 53 to 33 + 2 + 20.8 = 55.8.
EyeFitting eyeFitting(const Features& features, bool mirrored) {
    return [=](const Shape& shape) {
        const Shape fitted = shape.mapped([&](Vec2 point) {
            const Vec2 offset = point - EYE_MIDDLE;
            return EYE_MIDDLE + Vec2{features.eyeSpread, 0} +
                   turned({offset.x * features.eyeSize.x, offset.y * features.eyeSize.y}, -features.eyeSlant);
        });
        return onHead(fitted.placed({.mirrored = mirrored}));
    };
}

/// With the shadow under it.
void brow(Canvas& canvas, const Features& features, const Expression& expression, const EyeFitting& fitted) {
    // y grows downwards, so a frown lowers the inner end and slightly raises the outer one: at 1
    // they go from y -20 to -11 and -23. The arch counts in full at the peak and by half at the
    // point before it.
    const double frown = expression.frown;
    const double lift = expression.browLift;
    const Points line{{10, -20 + 9 * frown - lift},
                      {28, -26 + 3 * frown - lift - features.browArch / 2},
                      {47, -29 - frown - lift - features.browArch},
                      {62, -20 - 3 * frown - lift}};
    canvas.fill(fitted(blob({line[0], line[1], line[2], {58, -8}, {50, 4}, {30, 0}, {13, 6}})),
                shadowOn(features.skin).withAlpha(0.6));
    const double width = features.browWidth;
    const Shape hair = fitted(ribbon(line, {0.8 * width, width, 0.85 * width, 1}));
    // Stroked before it is filled, so the fill hides the inner half of the ink and a rim of 1
    // remains outside the hair.
    canvas.stroke(hair, INK, 2);
    canvas.fill(hair, features.brows);
}

void iris(Canvas& canvas, Vec2 centre, Colour colour) {
    canvas.fill(circle(centre, 9.4), INK);
    canvas.fill(circle(centre, 8), wash(centre.y - 6, centre.y + 8, {shaded(colour, 0.7), colour, lit(colour, 0.3)}));
    canvas.fill(circle(centre, 4.2), INK);
    canvas.fill(circle(centre + Vec2{3.4, -1.6}, 2.3), WHITE);
}

void eye(Canvas& canvas, const Features& features, const Expression& expression, const EyeFitting& fitted) {
    const double open = expression.eyes;
    const bool beaming = expression.mouth == Mouth::Laugh || expression.mouth == Mouth::Smile;
    const double shutY = beaming ? -7 : 7;
    const Vec2 inner{16, 3};
    const Vec2 outer{53, -1 - 2 * expression.frown};
    // The two middle points run from shut to raised as the eye opens. At 0.85 open with a frown of
    // 0.75, the first lies at y -4.7, between 7 and -6.75.
    const Points upperLid{
        inner, {26, mix(shutY, -9 + 3 * expression.frown, open)}, {42, mix(shutY - 1, -11, open)}, outer};
    if (open > 0) {
        const double lowerY = beaming ? 4 : 7;
        const Shape white =
            fitted(blob({inner, inner, upperLid[1], upperLid[2], outer, outer, {43, lowerY}, {27, lowerY}}));
        canvas.stroke(white, INK, 2.6);
        canvas.clipped(white, [&] {
            canvas.flood(EYE_WHITE);
            canvas.stroke(fitted(curve(upperLid)), SHADE.withAlpha(0.25), 9);
            // fitted takes only shapes, so a tiny circle finds where the middle of the eye lands:
            // usually about x 46 on the right and -20 on the left. The gaze is added afterwards,
            // unmirrored, so both eyes look the same way.
            iris(canvas, fitted(circle(EYE_MIDDLE, 1)).bounds().center() + expression.gaze, features.iris);
        });
    }
    Points lashes = upperLid;
    // One more point carries the line past the corner, to match the five widths below. A liner of
    // 13 puts it 17 out and 5.5 up.
    lashes.push_back(outer + Vec2{4 + features.liner, 1 - features.liner / 2});
    canvas.fill(fitted(ribbon(lashes, {2, 4.4, 5.4, 4.6 + features.liner / 4, 0.5})), INK);
    canvas.fill(fitted(brushStroke({{21, 11}, {35, 14}, {50, 9}}, 2.4)),
                shadowOn(features.skin).withAlpha(features.creases));
}

void nose(Canvas& canvas, const Features& features) {
    const auto shaped = [&](const Shape& shape) {
        return onHead(shape.mapped([&](Vec2 point) {
            // Strongest low down and near the middle, and nothing above y 0 or beyond 24 to the
            // side. A point at x 0, y 40 moves by 5, and onHead then takes it to about x 20.9.
            const double standingOut = smoothStep(0, 34, point.y) * (1 - smoothStep(4, 24, std::abs(point.x)));
            return Vec2{point.x * features.nose + NOSE_TURN * standingOut, point.y * features.noseLength};
        }));
    };
    const Colour shadow = shadowOn(features.skin);
    canvas.fill(
        shaped(path("M-11 -8 C-5 4 -5 16 -9 28 Q-9 38 0 40 Q10 40 20 36 Q22 45 12 46 Q0 54 -12 50 Q-26 48 -23 36 "
                    "C-19 24 -13 14 -11 -8 Z")),
        shadow.withAlpha(0.8));
    canvas.fill(shaped(brushStroke({{3, -4}, {3, 14}, {3, 28}}, 5.5) + oval({3, 31}, 6.5, 4.2)),
                lightOn(features.skin));
    canvas.fill(shaped(brushStroke({{17, 28}, {23, 38}, {17, 45}}, 3.4).withMirrorImage() +
                       brushStroke({{4, 45}, {10, 41.5}, {17, 44}}, 5).withMirrorImage() +
                       brushStroke({{-7, 44}, {0, 47.5}, {7, 44}}, 2.6)),
                INK);
    canvas.fill(shaped(brushStroke({{10, 2}, {11, 16}, {16, 29}}, 2.4)), INK.withAlpha(0.6 * features.creases));
}

// In front-view units, before mouthWidth and the turn. The inside of the mouth is painted only
// when bottom is greater than top.
struct MouthShape {
    Vec2 left; ///< The corners.
    Vec2 right;
    double top = 0; ///< The y of the opening's upper and lower edges, which are the same when it is shut.
    double bottom = 0;
    double teeth = 0; ///< How far down the opening they show.
};

MouthShape shapeOf(Mouth mouth) {
    switch (mouth) {
    case Mouth::Smirk:
        return {{-25, 69}, {31, 62}, 69, 69};
    case Mouth::Speaking:
        return {{-25, 66}, {25, 66}, 64, 80, 5};
    case Mouth::Smile:
        return {{-33, 60}, {33, 60}, 65, 78, 9};
    case Mouth::Laugh:
        return {{-33, 59}, {33, 59}, 63, 91, 8};
    case Mouth::Sorry:
        return {{-25, 75}, {25, 75}, 67, 67};
    case Mouth::Firm:
        break;
    }
    // Firm ends up here, as would a value outside the enum. Without a default case, compilers can
    // warn when a new Mouth is left out.
    return {{-28, 70}, {28, 70}, 67.5, 67.5};
}

void mouthCorner(Canvas& canvas, const Features& features, Vec2 corner) {
    const double out = corner.x > 0 ? 1 : -1;
    canvas.fill(
        onHead(brushStroke({corner + Vec2{-out, -6}, corner + Vec2{2.5 * out, -1}, corner + Vec2{2 * out, 6}}, 2.4)),
        INK.withAlpha(0.7));
    canvas.fill(onHead(brushStroke({{25 * out, 37}, {corner.x + 4 * out, 48}, {corner.x + 9 * out, corner.y}}, 3)),
                shadowOn(features.skin).withAlpha(0.8 * features.creases));
}

void mouth(Canvas& canvas, const Features& features, const MouthShape& shape) {
    const Colour skin = features.skin;
    const double full = features.lips;
    const auto [left, right, top, bottom, teeth] = shape;
    // The tint's opacity becomes its share in the mix, and the lip itself is opaque.
    const Colour lip = mix(skin, features.lipTint.withAlpha(1), features.lipTint.a);
    const Points upperEdge{
        left, {-12, mix(top, left.y, 0.1) - 0.6}, {0, top + 0.6}, {12, mix(top, right.y, 0.1) - 0.6}, right};
    const Vec2 lowLeft{-16, mix(bottom, left.y, 0.18)};
    const Vec2 lowRight{16, mix(bottom, right.y, 0.18)};

    canvas.fill(onHead(brushStroke({{-19, bottom + 11}, {-1, bottom + 16}, {17, bottom + 11}}, 8)),
                shadowOn(skin).withAlpha(0.8));
    // The lower lip reaches up to top, so the upper lip and the opening have to be painted after
    // it.
    canvas.fill(onHead(blob({left,
                             left,
                             {0, top},
                             right,
                             right,
                             lowRight + Vec2{1, 9 * full},
                             {0, bottom + 12.5 * full},
                             lowLeft + Vec2{-1, 9 * full}})),
                lip);
    canvas.fill(onHead(brushStroke({{-7, bottom + 6}, {4, bottom + 6.5}, {14, bottom + 4}}, 4)),
                lightOn(lit(lip, 0.12)));
    canvas.fill(onHead(blob({left,
                             left,
                             {-9, top - 8.5 * full},
                             {0, top - 6.5 * full},
                             {9, top - 8.5 * full},
                             right,
                             right,
                             {0, top + 2}})),
                shadowOn(lip));
    if (bottom > top) {
        const Shape opening =
            onHead(blob({left, left, upperEdge[1], upperEdge[3], right, right, lowRight, {0, bottom}, lowLeft}));
        cel(canvas, opening, MOUTH_INSIDE, {.depth = 0, .ink = 4}, [&] {
            canvas.fill(onHead(oval({0, bottom + 1}, 17, 9)), TONGUE);
            // The 12 cancels out and the oval ends at top + teeth. In a smile that is 65 + 9 = 74,
            // over part of the tongue, while the opening goes on to 78.
            canvas.fill(onHead(oval({0, top - 12}, 46, 12 + teeth)), EYE_WHITE);
        });
    }
    canvas.fill(onHead(ribbon(upperEdge, {2.4, 3.4, 3.6, 3.4, 2.4})), INK);
    for (const Vec2 corner : {left, right})
        mouthCorner(canvas, features, corner);
}

} // namespace

// The shift is 16 at x 0, 12 at x 38 and nothing from x 76 on, where the max keeps points from
// being pulled to the left. It changes more slowly than x does, so points keep their order from
// left to right.
Shape onHead(const Shape& frontView) {
    return frontView.mapped([](Vec2 point) {
        return Vec2{point.x + TURN * std::max(0.0, 1 - std::pow(point.x / HEAD_RADIUS, 2)), point.y};
    });
}

Shape onHead(std::string_view notation) {
    return onHead(path(notation));
}

// Mirrors first and turns second, so the halves come out uneven: x 62 goes to 67.4 and -62 to
// -56.6.
Shape pairOnHead(std::string_view notation) {
    return onHead(path(notation).withMirrorImage());
}

// The far ear is darker and goes behind the head; the near one is painted last, over the head's
// edge.
void paintSkull(Canvas& canvas, const Features& features, const Drawing& markings) {
    ear(canvas, shadowOn(features.skin), {.origin = {63, 2}, .scale = 0.92, .mirrored = true});
    const Shape head = outline(features.jaw);
    cel(canvas, head, features.skin, {.depth = 0, .ink = PORTRAIT_STYLE.ink}, [&] {
        modelSkin(canvas, features.skin);
        if (markings)
            markings();
    });
    crescent(canvas, head, {-3.5, 1}, SUNLIGHT.withAlpha(0.45));
    ear(canvas, mix(features.skin, shadowOn(features.skin), 0.25), {{-73, 3}});
}

void paintFeatures(Canvas& canvas, const Features& features, const Expression& expression) {
    for (const bool mirrored : {true, false}) {
        const EyeFitting fitted = eyeFitting(features, mirrored);
        brow(canvas, features, expression, fitted);
        eye(canvas, features, expression, fitted);
    }
    // Strong anger and strong sorrow both wrinkle the skin between the brows.
    if (std::abs(expression.frown) > 0.5)
        canvas.fill(onHead(brushStroke({{6, -32}, {4, -22}, {5, -11}}, 2.6).withMirrorImage()), INK.withAlpha(0.6));
    MouthShape lips = shapeOf(expression.mouth);
    lips.left.x *= features.mouthWidth;
    lips.right.x *= features.mouthWidth;
    // The mouth follows the nose part of the way.
    canvas.placed({{0, NOSE_LENGTH * 0.7 * (features.noseLength - 1)}}, [&] { mouth(canvas, features, lips); });
    nose(canvas, features);
}

} // namespace art::ui
