/*
 * Turns a posed limb or trunk into painted flesh. Outlines and muscles are kept as plain points,
 * in the measures of a bone or in bearings and levels of the trunk, and are mapped on to the pose
 * just before they are filled. Trunk, limbs and hands go through `cel` with a style from `solid`,
 * so they share one direction of light, and their inner detail is painted in the callback. Hands
 * have a call of their own, while a foot is joined to its leg before the outline is drawn.
 */
#include "tools/art/fighters/body/Anatomy.h"

namespace art::fighters {
namespace {

// Points along positive x and up, since y grows downwards. It is about 1 long, so a factor on it
// is nearly a distance.
constexpr Vec2 TOWARDS_LIGHT{0.72, -0.7};

/// A part of a limb in its bone's measures: the outline, and the muscles that swell inside it.
struct Segment {
    // In each point x is a share of the bone's length and y a distance across it. The outlines run
    // past 0 and 1, as the upper arm does from -0.25 to 1.15, so that neighbouring parts overlap
    // at the joint and leave no gap when it bends.
    Points outline;
    std::vector<Points> muscles;
};

// clang-format off
const Segment UPPER_ARM{
    {{-0.25, -2}, {-0.13, -11.5}, {0.14, -15.5}, {0.4, -12}, {0.62, -13.2}, {0.86, -9.8}, {1.03, -7.5}, {1.15, 0},
     {1.04, 8}, {0.8, 9.8}, {0.54, 13.4}, {0.36, 12.6}, {0.1, 14.5}, {-0.15, 10}},
    {{{0.3, 3}, {0.55, 2}, {0.86, 6}, {0.6, 14}, {0.3, 13}},
     {{0.3, -6}, {0.45, -13}, {0.72, -13}, {0.93, -5}, {0.66, 0}},
     {{-0.26, 0}, {-0.12, -13}, {0.16, -16}, {0.38, -9}, {0.48, 0}, {0.3, 9}, {0.04, 14}, {-0.16, 10}}}};
const Segment FOREARM{
    {{-0.14, 0}, {0, -8.4}, {0.22, -11.6}, {0.5, -9.6}, {0.8, -6.9}, {1.04, -6.2}, {1.04, 6.2}, {0.76, 7}, {0.42, 9.8},
     {0.16, 10.4}, {-0.05, 8}},
    {{{0.02, -4}, {0.2, -12}, {0.5, -10}, {0.85, -3}, {0.4, 1}}}};
const Segment THIGH{
    {{-0.2, 0}, {-0.06, -16}, {0.25, -20.5}, {0.56, -19.4}, {0.85, -13.4}, {1.02, -11.4}, {1.13, -2}, {1.04, 10},
     {0.8, 12.4}, {0.5, 17.4}, {0.2, 20}, {-0.06, 18}},
    {{{0.05, -6}, {0.25, -21}, {0.6, -20}, {0.88, -9}, {0.72, 2}, {0.35, 5}},
     {{0.92, -5}, {0.98, -11}, {1.1, -7}, {1.06, 1}}}};
const Segment SHIN{
    {{-0.13, 0}, {-0.03, -10.4}, {0.13, -9.8}, {0.36, -9.8}, {0.7, -7.2}, {1, -6.6}, {1.06, 0}, {1, 7}, {0.78, 7},
     {0.54, 12.2}, {0.31, 15.6}, {0.08, 11}},
    {{{0.14, -7}, {0.4, -10}, {0.85, -5}, {0.45, -1}},
     {{0.1, 5}, {0.3, 0}, {0.58, 4}, {0.52, 13}, {0.28, 16}}}};

/// One side of the trunk as {bearing, level}, the lowest first; the other side mirrors it.
const std::vector<Points> FRONT_MUSCLES{
    {{2, 14}, {22, 15}, {25, 27}, {2, 27}},
    {{2, 30}, {25, 30}, {26, 41}, {2, 41}},
    {{2, 44}, {26, 44}, {25, 54}, {2, 55}},
    {{34, 26}, {70, 24}, {80, 50}, {40, 54}},
    {{2, 62}, {24, 57}, {56, 61}, {72, 76}, {48, 88}, {4, 87}}};
const std::vector<Points> BACK_MUSCLES{
    {{172, 26}, {125, 40}, {100, 66}, {140, 66}, {174, 56}},
    {{174, 64}, {135, 62}, {112, 80}, {140, 91}, {175, 92}}};
// clang-format on

/// A swelling: a shadow under it, and a sheen on the side of the light.
void paintMuscle(Canvas& canvas, const Shape& muscle, const Flesh& flesh) {
    constexpr double SHEEN_SIZE = 0.56;
    const Vec2 centre = muscle.bounds().center();
    // Shrinks the muscle towards the middle of its bounds: a point 10 away from there ends up 5.6
    // away.
    const Shape sheen = muscle.mapped([&](Vec2 point) { return mix(centre, point, SHEEN_SIZE); });
    canvas.fill(muscle.moved(Vec2{-1.3, 2.6}), flesh.shadow().withAlpha(flesh.definition));
    // The fill that follows covers the inner half of this stroke, so 0.8 of its 1.6 shows round
    // the muscle.
    canvas.stroke(muscle, flesh.shadow().withAlpha(0.5 * flesh.definition), 1.6);
    canvas.fill(muscle, flesh.colour);
    // At a definition of 0 the shadow and the line are gone, but the sheen keeps an opacity of
    // 0.35.
    canvas.fill(sheen.moved(TOWARDS_LIGHT * 2.6), flesh.highlight().withAlpha(mix(0.35, 0.85, flesh.definition)));
}

void paintLimb(Canvas& canvas, const Limb& limb, const Segment& upper, const Segment& lower, const Shape& end,
               const Flesh& flesh) {
    const Shape lowerShape = blob(lower.outline).mapped(limb.lower);
    const double girth = limb.upper.girth;
    const Shape whole = blob(upper.outline).mapped(limb.upper) + lowerShape + end;
    // The line fades where the limb grows out of the trunk.
    canvas.stroke(
        whole, RadialGradient{limb.upper({-0.1, -9}), 26 * girth, {{0.45, flesh.shadow().withAlpha(0.55)}, {1, INK}}},
        INNER_INK);
    // The ink is 0 because the fading stroke above already is the outline.
    cel(canvas, whole, flesh.colour, solid(6 * girth, 0), [&] {
        for (const Points& muscle : upper.muscles)
            paintMuscle(canvas, blob(muscle).mapped(limb.upper), flesh);
        // Where a folded limb lies over itself, a line parts its halves, but not across the joint or the wrist.
        const Shape shaft = box(0.24, -30, 0.9, 30).mapped(limb.lower);
        // The order matters: the upper muscles are down already, the line goes over them, and the
        // flesh then hides both within the lower half. Outside the shares 0.24 to 0.9 of the lower
        // bone nothing is redrawn, so the halves run into each other there.
        canvas.clipped(shaft, [&] {
            canvas.stroke(lowerShape, INK, INNER_INK);
            canvas.fill(lowerShape, flesh.colour);
        });
        // The clip keeps the shadows of these muscles, which are shifted downwards, off the upper
        // half.
        canvas.clipped(lowerShape, [&] {
            for (const Points& muscle : lower.muscles)
                paintMuscle(canvas, blob(muscle).mapped(limb.lower), flesh);
        });
    });
}

void paintFist(Canvas& canvas, const Placement& hand, const Flesh& flesh) {
    static const Shape FIST = path("M-2 -6.3 C3 -7.5 6 -11 12 -11.5 L20 -11.5 Q25 -11.5 25 -6.5 Q26.5 -1 25 3 "
                                   "Q25 10.5 19 11 L10 10.5 C5 10 2 7.5 -2 6.3 Z");
    static const Shape FINGERS = path("M18 -5.2 L25 -5.6 M15 0.4 L25.5 0.2 M14.5 5.6 L24 5.6");
    static const Shape THUMB = path("M2 -6 C5 -12 11 -14.5 15.5 -12.5 Q18.5 -9 17.5 -2.5 Q14.5 0 12.2 -2.8 L11.4 -6 "
                                    "Q7 -2 2 -6 Z");
    cel(canvas, (FIST + THUMB).placed(hand), flesh.colour, solid(4.5), [&] {
        canvas.fill(oval({21, -1}, 2.6, 9).placed(hand), flesh.highlight());
        canvas.stroke(FINGERS.placed(hand), INK.withAlpha(0.8), 1.4);
        // Fist and thumb share one outline, so the edge of the thumb that lies across the fingers
        // has to be drawn by itself.
        canvas.stroke(path("M16 -12 Q18.5 -9 17.5 -2.5 Q14.5 0 12.2 -2.8 L11.4 -6").placed(hand), INK, 1.5);
    });
}

// `spread` is the angle in degrees from one finger to the next. At 13 the fingers point to -25.5,
// -12.5, 0.5 and 13.5 and the thumb to about -61; at 0 the fingers are parallel at -6 and the
// thumb is at -32.
void paintOpenHand(Canvas& canvas, const Placement& hand, const Flesh& flesh, double spread) {
    static const Shape PALM = path("M-2 -6.2 Q8 -9 18 -8.2 L19 7.4 Q8 9.5 -2 6.2 Z");
    const auto finger = [](Vec2 root, double angle, double reach) {
        const Vec2 tip = root + polar(reach, angle + 8);
        return ribbon({root, root + polar(reach / 2, angle), tip}, {5.4, 4.8, 4}) + circle(tip, 2);
    };
    Shape shape = PALM + finger({5, -4}, -32 - 2.2 * spread, 16);
    Shape gaps;
    for (const double place : {-1.5, -0.5, 0.5, 1.5}) {
        shape += finger({16, 3.9 * place}, spread * place - 6, 18 - 2.4 * std::abs(place + 0.3));
        // Four fingers have three gaps, so the last finger adds none. At a spread of 0 these lines
        // are what tells the fingers apart inside the joined outline.
        if (place < 1)
            gaps += polyline(
                {{20, 3.9 * (place + 0.5)}, Vec2{20, 3.9 * (place + 0.5)} + polar(13, spread * (place + 0.5))});
    }
    cel(canvas, shape.placed(hand), flesh.colour, solid(3), [&] {
        canvas.fill(oval({11, -1}, 5.5, 4.5).placed(hand), flesh.highlight());
        canvas.stroke(gaps.placed(hand), INK.withAlpha(0.65), 1.1);
    });
}

} // namespace

Colour Flesh::shadow() const {
    return mix(colour, rgb(0x2c0c1c), 0.55);
}

Colour Flesh::highlight() const {
    constexpr double GAIN = 1.36;
    // Each channel is capped at 1 before the last lightening: 0.5 becomes 0.68, but 0.8 would
    // become 1.088 and stops at 1.
    return lit({std::min(1.0, colour.r * GAIN), std::min(1.0, colour.g * GAIN), std::min(1.0, colour.b * GAIN)}, 0.1);
}

CelStyle solid(double depth, double ink) {
    return {.depth = depth, .ink = ink, .light = TOWARDS_LIGHT * 1.2, .shadow = 0.36, .rim = 0.5};
}

// Muscles are listed for one side and mirrored about bearing 0 in front and 180 behind: 34 becomes
// -34, and 172 becomes 188. The mirrored one is painted first, so the listed one lies on top where
// a pair meets.
void paintTrunk(Canvas& canvas, const Trunk& trunk, const Flesh& flesh) {
    const auto paintPair = [&](const Points& places, double middle) {
        Points mirrored = places;
        for (Vec2& place : mirrored)
            place.x = 2 * middle - place.x;
        paintMuscle(canvas, trunk.patch(mirrored), flesh);
        paintMuscle(canvas, trunk.patch(places), flesh);
    };
    cel(canvas, trunk.outline(), flesh.colour, solid(9), [&] {
        for (const Points& muscle : BACK_MUSCLES)
            paintPair(muscle, 180);
        for (const Points& muscle : FRONT_MUSCLES)
            paintPair(muscle, 0);
        canvas.fill(trunk.patch({{-90, 122}, {-60, 100}, {10, 98}, {100, 108}, {150, 122}}), flesh.shadow());
    });
}

void paintArm(Canvas& canvas, const Limb& arm, const Flesh& flesh) {
    paintLimb(canvas, arm, UPPER_ARM, FOREARM, {}, flesh);
}

void paintHand(Canvas& canvas, const Limb& arm, const Flesh& flesh) {
    if (arm.grip == Grip::Fist)
        paintFist(canvas, arm.end, flesh);
    else
        paintOpenHand(canvas, arm.end, flesh, arm.grip == Grip::Blade ? 0 : 13);
}

void paintLeg(Canvas& canvas, const Limb& leg, const Flesh& flesh) {
    static const Shape FOOT = path("M-6.5 -5 L6.5 -6 C9 -1 15 2.5 22 4.5 C27 5.5 34 6 36 10 Q36.5 13 32 13 L22 13 "
                                   "Q11 11 3 12.6 L-7 13 Q-12.5 12.6 -11.5 7 Q-9.5 2 -6.5 -5 Z");
    static const Shape TOE_LINES = path("M25 9 Q27.5 10 27.5 12.6 M29 8.4 Q31.6 9.6 31.6 12.6");
    // The bent foot goes in as the limb's end to share its outline. Its highlight and toe lines
    // have to wait until the limb is painted, or the flesh would cover them.
    paintLimb(canvas, leg, THIGH, SHIN, onFoot(leg, FOOT), flesh);
    canvas.fill(onFoot(leg, brushStroke({{5, 0}, {14, 4.5}, {26, 7.5}}, 3.4)), flesh.highlight());
    canvas.stroke(onFoot(leg, TOE_LINES), INK.withAlpha(0.7 * flesh.definition), 1.2);
}

Shape onFoot(const Limb& leg, const Shape& shape) {
    return shape.mapped([&](Vec2 point) {
        // The bend grows from nothing to its whole over 8 units about the ball, so the sole curves
        // instead of breaking. With a toe bend of 30 the heel does not turn, a point level with
        // the ball turns by 15, and the toes turn by 30.
        const double bend = leg.toeBend * smoothStep(BALL_OF_FOOT.x - 4, BALL_OF_FOOT.x + 4, point.x);
        return leg.end(BALL_OF_FOOT + turned(point - BALL_OF_FOOT, -bend));
    });
}

} // namespace art::fighters
