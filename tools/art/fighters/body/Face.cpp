/*
 * Paints a head turned partly towards the viewer, in its own measures with x towards the face and
 * y downwards. `paint` lays down the skin, then any growth, then the features, so that hair on the
 * skin never hides an eye or the mouth. Outline, planes, nose and mouth go through `fitted`, which
 * gives them the character's jaw and length and opens the jaw, and so they move together. Eyes and
 * brows are placed from their inner corners instead, and the ear is fixed. The expression picks
 * the variant of each feature.
 */
#include "tools/art/fighters/body/Face.h"

namespace art::fighters {
namespace {

constexpr Colour EYE_WHITE = rgb(0xfffaf0);
constexpr Colour THROAT = rgb(0x4a0c18);
constexpr Colour TONGUE = rgb(0xc8484c);
constexpr double JAW_DROP = 4;

/// The inner corners of the eyes. The near one runs backwards from its corner, and the far one is foreshortened.
constexpr Vec2 NEAR_EYE{10.6, -1};
constexpr Vec2 FAR_EYE{16.8, -1};
// The negative width mirrors the eye, so its outer corner lies at 10.6 - 12.4 = -1.8, while the
// far one ends at 22.8. The painting code also tells the near eye by this sign.
constexpr double NEAR_EYE_WIDTH = -12.4;
constexpr double FAR_EYE_WIDTH = 6;

// Both the drop of the jaw and the choice of mouth ask this, so an open mouth always comes with a
// lowered chin.
bool gapes(Expression expression) {
    return expression == Expression::Shout || expression == Expression::Hurt;
}

/// Eyes and brows are drawn from x 0 at the inner corner to x 12 at the outer one.
Shape aboutEye(const Shape& shape, Vec2 innerCorner, double width, double height = 1) {
    return shape.mapped([=](Vec2 point) { return innerCorner + Vec2{point.x * width / 12, point.y * height}; });
}

} // namespace

Face::Face(const Features& features, const Flesh& flesh, Expression expression)
    : _mFeatures(features), _mFlesh(flesh), _mExpression(expression) {}

void Face::paint(Canvas& canvas, const Drawing& growth) const {
    cel(canvas, outline(), _mFlesh.colour, solid(4), [&] { paintPlanes(canvas); });
    // The growth is optional; an empty one is skipped.
    if (growth)
        growth();
    // The far eye ends close to the edge of the face and its lid runs on beyond the corner, so the
    // eyes are cut off at the outline. The brows are not, and may stand out past it.
    canvas.clipped(outline(), [&] {
        paintEye(canvas, NEAR_EYE, NEAR_EYE_WIDTH);
        paintEye(canvas, FAR_EYE, FAR_EYE_WIDTH);
    });
    paintBrow(canvas, NEAR_EYE, NEAR_EYE_WIDTH);
    paintBrow(canvas, FAR_EYE, FAR_EYE_WIDTH);
    paintMouth(canvas);
    paintNose(canvas);
    paintEar(canvas);
}

Shape Face::fitted(const Shape& shape) const {
    const double drop = gapes(_mExpression) ? JAW_DROP : 0;
    return shape.mapped([&](Vec2 point) {
        // The jaw factor works about x 14 and fades in from y 2 to 20, and the length acts below
        // 0, so the forehead keeps its shape. With a jaw of 1.2, a length of 1.1 and an open
        // mouth, the point {4, 24} goes to x 2 and y 26.4 + 4 = 30.4.
        const double breadth = mix(1, _mFeatures.jaw, smoothStep(2, 20, point.y));
        const double y = point.y > 0 ? point.y * _mFeatures.length : point.y;
        return Vec2{mix(14, point.x, breadth), y + drop * smoothStep(14, 24, point.y)};
    });
}

Shape Face::outline() const {
    static const Shape HEAD = path("M-22 -5 C-23 -21 -12 -30 2 -30 C14 -30 21 -23 22.2 -13 L23.4 -7 Q22 -3 22.8 0 "
                                   "Q24.4 4 23.4 8 C23 14 22 18 20.6 22 Q20 28 13.5 28 C7 28 -2 23.5 -6.5 18 "
                                   "Q-9 14 -10 10 C-17 9 -21 3 -22 -5 Z");
    return fitted(HEAD);
}

void Face::paintPlanes(Canvas& canvas) const {
    static const Shape HOLLOWS = path("M-8 -14 Q-2 -8 -4 0 Q-3 8 4 11 Q1 17 7 28 L-24 28 L-24 -14 Z "
                                      "M-3 -7 Q5 -9 13 -4 L13 4 Q10 0 5 0 Q0 0 -3 -7 Z M16 -4 L24 -8 L24 0 L17 0 Z");
    static const Shape SHEEN = path("M3 -17 Q11 -22 18 -17 Q20 -12 14 -9.5 Q7 -11 3 -17 Z "
                                    "M0 4 Q5 2.6 9.5 4.4 Q7 8 3 7.4 Z M11 23.6 Q15 22.4 18.4 23.4 Q16 27 11 23.6 Z");
    canvas.fill(fitted(HOLLOWS), _mFlesh.shadow().withAlpha(0.42));
    canvas.fill(fitted(SHEEN), _mFlesh.highlight().withAlpha(0.85));
}

void Face::paintEye(Canvas& canvas, Vec2 innerCorner, double width) const {
    static const Shape OPENING = path("M0 0.4 Q3 -4.6 8 -4.4 Q10.6 -4 12 -2 Q10 2.2 5.6 2 Q2.6 1.8 0 0.4 Z");
    const auto place = [&](const Shape& shape) { return aboutEye(shape, innerCorner, width, _mFeatures.eyes); };
    // These two expressions draw a shut eye as a single line and leave before the eyeball.
    if (_mExpression == Expression::Hurt) {
        canvas.stroke(place(path("M11 -4 L1 -0.6 L11 1")), INK, 1.9);
        return;
    }
    if (_mExpression == Expression::Out) {
        canvas.stroke(place(path("M0.5 -0.6 Q6 2.6 12 -1")), INK, 1.9);
        return;
    }
    canvas.clipped(place(OPENING), [&] {
        canvas.flood(EYE_WHITE);
        const bool near = width < 0;
        // The iris is placed in the measures of the head and not through `place`, so the eye's
        // width and height do not distort it. The far one is narrowed by hand to 0.68, and the
        // clip cuts off what the lids cover.
        const Vec2 centre = innerCorner + Vec2{near ? -4.2 : 3.6, -1.4};
        // A smaller iris shows more white round it, which widens the stare of a shout.
        const double radius = _mExpression == Expression::Shout ? 2.3 : 2.9;
        const double halfWidth = near ? radius : 0.68 * radius;
        canvas.fill(oval(centre, halfWidth, radius), _mFeatures.iris);
        canvas.fill(oval(centre, 0.55 * halfWidth, 0.55 * radius), INK);
        // The glint is shifted the same way in both eyes, unmirrored, because they share one
        // light.
        canvas.fill(circle(centre + Vec2{0.9, -1}, 0.65), WHITE);
    });
    canvas.stroke(place(OPENING), INK.withAlpha(0.55), 0.6);
    // Just the near eye carries the liner: 2 takes the tip of its lid from 12.8 to 14.8 and lifts
    // it by 0.6.
    const double liner = width < 0 ? _mFeatures.liner : 0;
    const Points lid{{-0.4, 0.6}, {3.4, -3.6}, {8, -4.8}, {12, -2.6}, {12.8 + liner, -2 - 0.3 * liner}};
    canvas.fill(place(ribbon(lid, {0.7, 1.5, 1.8, 1.8 + 0.15 * liner, 0.5})), INK);
}

void Face::paintBrow(Canvas& canvas, Vec2 innerCorner, double width) const {
    const bool slack = _mExpression == Expression::Hurt || _mExpression == Expression::Out;
    // A positive value lowers the inner end of the brow into a frown and a negative one raises it.
    // A scowl of 1 gives 3.4 while shouting, which puts that end at -3.2; when hurt, the scowl is
    // ignored and the end rises to -9.2.
    const double knit = slack ? -2.6 : _mFeatures.scowl * 1.6 + (_mExpression == Expression::Calm ? 0 : 1.8);
    const Points spine{{-1.6, -6.6 + knit}, {4, -8 + 0.45 * knit}, {10, -9.2}, {14.4, -7.2}};
    const double thickness = 3 * _mFeatures.brows;
    canvas.fill(aboutEye(ribbon(spine, {thickness, thickness, 0.8 * thickness, 0.5}), innerCorner, width), INK);
}

void Face::paintNose(Canvas& canvas) const {
    static const Shape NOSE = path("M14 -3 L16.4 -3 Q18 2 21.4 5 Q23.4 8 20.6 10 Q17 11.4 14.6 10 Q10.4 10.4 10.8 7.4 "
                                   "Q13.6 4 14 -3 Z");
    const auto place = [&](const Shape& shape) {
        // The breadth of the nose is scaled about x 16 first, and the result is then fitted with
        // the rest of the face.
        return fitted(shape.mapped([&](Vec2 point) { return Vec2{mix(16, point.x, _mFeatures.nose), point.y}; }));
    };
    canvas.fill(place(NOSE).moved({-1.1, 1.3}), _mFlesh.shadow().withAlpha(0.75));
    // Covers the shifted shadow except for a rim behind and below the nose, so it has to follow
    // it.
    canvas.fill(place(NOSE), _mFlesh.colour);
    canvas.fill(place(brushStroke({{15.2, -3}, {17, 3}, {20, 7.6}}, 2.8)), _mFlesh.highlight());
    canvas.fill(place(brushStroke({{17, -1}, {21.6, 4.8}, {22.4, 8.2}, {18.6, 10.8}}, 1.3)), INK);
    canvas.fill(place(brushStroke({{12, 5.4}, {10.6, 8.4}, {13, 10.2}}, 1.1) + oval({15.8, 9.6}, 2, 1)),
                INK.withAlpha(0.85));
}

void Face::paintMouth(Canvas& canvas) const {
    // The alpha of the tint is its strength: 0 leaves the colour of the skin and 1 gives the pure
    // tint. It is made opaque before mixing so that it does not also thin the lip.
    const Colour lip = mix(_mFlesh.colour, _mFeatures.lipTint.withAlpha(1), _mFeatures.lipTint.a);
    if (_mExpression == Expression::Calm || _mExpression == Expression::Out) {
        // A smile of 2 lifts the near corner from 17.2 to 15.2, and the far one goes half as far,
        // to 15.8. Out ignores the smile and sags to 18.2.
        const double corner = 17.2 - (_mExpression == Expression::Calm ? _mFeatures.smile : -1);
        const double full = _mFeatures.lips;
        const Points parting{{7, corner}, {11.5, 16.4}, {16, 16.5}, {21.4, mix(16.4, corner, 0.5)}};
        canvas.fill(fitted(oval({15.4, 18.6 + 2 * full}, 4.6, 1.5)), _mFlesh.shadow().withAlpha(0.7));
        canvas.fill(
            fitted(blob({parting[0], {14.5, 16.4 - 2.8 * full}, {18.8, 16.4 - 2.7 * full}, parting[3], {15, 17}})),
            shaded(lip, 0.3));
        canvas.fill(fitted(blob({{8.6, 17}, {15, 16.4}, {21, 16.6}, {19, 17 + 2.8 * full}, {13, 17 + 2.9 * full}})),
                    lit(lip, 0.16));
        // The parting comes last, as it covers the seam between the dark upper lip and the light
        // lower one.
        canvas.fill(fitted(ribbon(parting, {1, 1.4, 1.3, 0.7})), INK);
        return;
    }
    static const Shape GRITTED =
        path("M7.4 19.4 Q8.4 14.6 14 14.8 L20.4 15 Q21.2 17 20.6 18.8 L14.6 18.4 Q10.6 18.4 7.4 19.4 Z");
    static const Shape GAPING = path("M7.4 17 Q9 13.6 15 13.6 L21 13.8 Q21 18 19 21.4 Q14 23 9.4 21.4 Q7 20 7.4 17 Z");
    const Shape opening = fitted(gapes(_mExpression) ? GAPING : GRITTED);
    // The opening is filled over the inner half of this stroke, so the lips show 1.6 wide for a
    // factor of 1.
    canvas.stroke(opening, lip, 3.2 * _mFeatures.lips);
    cel(canvas, opening, gapes(_mExpression) ? THROAT : EYE_WHITE, solid(0, 1.7), [&] {
        if (gapes(_mExpression)) {
            canvas.fill(fitted(oval({13.4, 22}, 5, 2.6)), TONGUE);
            // The teeth lie over the tongue. At their height the jaw has hardly dropped, so they
            // stay with the upper lip while the tongue sinks with the chin.
            canvas.fill(fitted(box(6, 12, 23, 16)), EYE_WHITE);
        } else {
            canvas.stroke(fitted(path("M7 17.8 Q13 16.2 22 16.8")), INK.withAlpha(0.5), 0.7);
        }
    });
}

void Face::paintEar(Canvas& canvas) const {
    static const Shape EAR = path("M-6.6 -2 Q-9 -7 -13 -5 Q-15.6 -2 -13.6 3.6 Q-12 9 -8 9 Q-6 6 -6.6 -2 Z");
    // The path is left open towards the cheek, so no line parts the ear from the face. The fill
    // then covers the inner half of the ink.
    canvas.stroke(path("M-7.4 -3.4 Q-9.4 -7 -13 -5 Q-15.6 -2 -13.6 3.6 Q-12 9 -8 9"), INK, 2);
    canvas.fill(EAR, _mFlesh.colour);
    canvas.fill(brushStroke({{-8.4, -1}, {-11.4, -2.4}, {-11.4, 2.6}, {-8.6, 5.4}}, 2), _mFlesh.shadow());
}

} // namespace art::fighters
