/*
 * Queues the storyteller's frames, one job for each face that a mood lists. A job holds an
 * Attitude: the expression, head position and gesture that set its frame apart, while staff and
 * robe come out the same in all of them. qel paints from back to front: staff, robe, head, then
 * the raised arm. It draws at SCALE around HEAD_PLACE, so the wrists in the tables are measured
 * from the head and not from the frame's corner.
 */
#include "tools/art/ui/Narrator.h"

#include "code/sheets/NarratorSheet.h"
#include "tools/art/paint/Noise.h"
#include "tools/art/paint/Weave.h"
#include "tools/art/ui/Emblems.h"
#include "tools/art/ui/Materials.h"
#include "tools/art/ui/portraits/Face.h"

namespace art::ui {
namespace {

constexpr Features QEL{.skin = rgb(0x8c5636), .brows = rgb(0xf2eee6), .jaw = -2, .nose = 1.08, .browWidth = 13};
constexpr Colour WHITE_HAIR = rgb(0xeee9e2);
constexpr Colour ROBE = rgb(0x1f6f78);

/// Where his head is in a frame. The board's text begins 287 pixels from the frame's left edge and ends 200 from its
/// top, so only a low hand may reach farther to the right.
constexpr Vec2 HEAD_PLACE{178, 124};
constexpr double SCALE = 0.8;

enum class Hand { Open, Pointing, Fist };

struct Gesture {
    Hand hand = Hand::Open;
    Vec2 wrist;
    double angle = 0; ///< Of the hand; at 0 the fingers point upwards.
};

struct Attitude {
    Expression expression;
    double tilt = 0; ///< Of the head.
    // How far the neck, and the head with it, sinks; a negative value raises it.
    double droop = 0;
    Gesture gesture;
};

// The rows have to stand in the order of zorvane::narratorFaces for the same mood, since
// addNarratorJobs pairs them by index. A mood other than Loss or Story gets the delighted rows.
const std::vector<Attitude>& attitudes(zorvane::NarratorMood mood) {
    static const std::vector<Attitude> sorry{
        {{.mouth = Mouth::Sorry, .frown = -1.5, .browLift = -2, .eyes = 0.75}, -5, 4, {Hand::Open, {196, 226}, 66}},
        {{.mouth = Mouth::Sorry, .frown = -1.3, .browLift = -4, .eyes = 0}, 9, 12, {Hand::Fist, {84, 236}, -40}},
    };
    static const std::vector<Attitude> telling{
        {{.mouth = Mouth::Speaking, .frown = -0.5, .browLift = 6, .eyes = 1.05},
         -3,
         0,
         {Hand::Pointing, {150, 216}, -4}},
    };
    static const std::vector<Attitude> delighted{
        {{.mouth = Mouth::Laugh, .frown = -0.4, .browLift = 7, .eyes = 0}, -9, -2, {Hand::Fist, {160, 200}, 6}},
        {{.mouth = Mouth::Smile, .frown = -0.3, .browLift = 5, .eyes = 0.9}, 4, 0, {Hand::Open, {176, 226}, 52}},
        {{.mouth = Mouth::Laugh, .frown = -0.2, .browLift = 11, .eyes = 1.15}, -2, -3, {Hand::Open, {146, 220}, 6}},
    };
    return mood == zorvane::NarratorMood::Loss ? sorry : mood == zorvane::NarratorMood::Story ? telling : delighted;
}

void staff(Canvas& canvas) {
    canvas.placed({{-152, -30}, -4}, [&] {
        cel(canvas, ribbon({{0, 0}, {3, 100}, {-2, 200}, {2, 330}}, {19, 22}), MAHOGANY, PORTRAIT_STYLE, [&] {
            for (const double top : {56.0, 70.0})
                canvas.stroke(zigzag({-14, top, 14, top + 8}, 10), GOLD, 2.4);
        });
        // A bird that looks back over its shoulder: the sign for learning from the past.
        const Shape bird =
            path("M-4 0 C-30 -2 -36 -22 -42 -44 C-30 -36 -20 -32 -6 -33 C8 -33 17 -42 14 -54 C12 -62 4 -62 0 -56 "
                 "L-14 -44 L-10 -62 C-4 -82 26 -80 29 -54 C32 -30 24 -4 4 0 Z");
        brassPiece(canvas, bird, 2.2);
        canvas.fill(circle({2, -67}, 2.4) + brushStroke({{-22, -22}, {-4, -13}, {14, -26}}, 3.4), INK);
        brassPiece(canvas, roundedBox(-16, -2, 16, 12, 5), 2);
        cel(canvas, roundedBox(-13, 20, 14, 40, 4), RED, TRINKET_STYLE);
        canvas.placed({{-17, 56}, 14, 0.6}, [&] { cowrie(canvas); });
    });
}

void robe(Canvas& canvas) {
    cel(canvas,
        path("M-44 84 C-70 112 -136 120 -166 152 C-194 184 -204 240 -208 290 L160 290 C158 230 150 178 126 152 "
             "C104 128 66 116 48 90 Z"),
        ROBE, {.depth = 20, .ink = 6, .shadow = 0.36, .rim = 0.25}, [&] {
            // The folds fan out towards the hem: the one for x -200 starts at -140 and ends at
            // -200.
            for (double x = -200; x < 170; x += 26)
                canvas.stroke(curve({{x * 0.7, 90}, {x * 0.93, 180}, {x, 290}}), IVORY.withAlpha(0.14), 5);
            canvas.fill(brushStroke({{-140, 190}, {-134, 240}, {-140, 300}}, 7), INK.withAlpha(0.6));
        });
    // Turned by nearly a right angle, so that the 220 units of length run down the robe.
    for (const Placement& band : {Placement{{-50, 92}, 97}, Placement{{86, 104}, 85}})
        canvas.placed(band, [&] {
            cel(canvas, roundedBox(0, 0, 220, 42, 8), INK, {.depth = 7, .ink = 5}, [&] {
                wovenStrip(canvas, {0, 0, 220, 42});
            });
        });
    for (const Vec2 place : curve({{-48, 120}, {-36, 200}, {6, 240}, {40, 200}, {48, 120}}).spaced(15))
        bead(canvas, place, 8.5, rgb(0xf08a1e));
}

void wrinkles(Canvas& canvas, double browLift) {
    Shape lines;
    // The forehead lines follow the brows at half their lift: a browLift of 11 raises them by 5.5.
    for (const double y : {-43.0, -52.0})
        lines +=
            brushStroke({{-44, y + 3}, {-22, y - 2}, {0, y}, {22, y - 2}, {46, y + 3}}, 2.6).moved({0, -browLift / 2});
    for (const double drop : {-6.0, 3.0, 11.0})
        lines += brushStroke({{57, 2}, {63, 2 + drop / 2}, {68, 2 + drop}}, 2.2).withMirrorImage();
    lines += brushStroke({{20, 15}, {34, 22}, {52, 16}}, 2.4).withMirrorImage();
    canvas.fill(onHead(lines), INK.withAlpha(0.5));
}

void beard(Canvas& canvas) {
    const Shape edge = curve({{-69, 22}, {-72, 70}, {-52, 122}, {0, 166}, {50, 122}, {68, 70}, {70, 26}});
    Shape mass =
        path("M-70 4 C-62 36 -50 48 -36 52 Q0 40 36 52 C52 48 64 36 71 8 L68 70 L50 122 L0 166 L-52 122 L-72 70 Z");
    // Circles strung along the edge give the beard a curly outline. Above y 40 they are smaller,
    // which keeps the sides of the face narrow.
    for (const Vec2 place : edge.spaced(21))
        mass += circle(place, place.y < 40 ? 5 : 11);
    cel(canvas, onHead(mass), WHITE_HAIR, {.depth = 13, .ink = 5.5, .shadow = 0.24}, [&] {
        Dice dice(5);
        for (int curl = 0; curl < 70; ++curl) {
            // Braces fix the order of the two draws, place before angle. As arguments in
            // parentheses they could be drawn in either order, and the curls would move with the
            // compiler.
            const Placement place{dice.within({-66, 60, 76, 170}), dice.between(-40, 40)};
            canvas.fill(brushStroke({{-6, -3}, {0, 3}, {6, -3}}, 2.2).placed(place), SHADE.withAlpha(0.3));
        }
        canvas.fill(onHead(oval({0, 74}, 33, 19)), shaded(QEL.skin, 0.1));
    });
}

void moustache(Canvas& canvas, Mouth mouth) {
    // The tips hang at y 72 + drop: 84 when sorry, 76 when speaking, 67 when smiling or laughing.
    const double drop = mouth == Mouth::Sorry ? 12 : mouth == Mouth::Speaking ? 4 : -5;
    cel(canvas,
        onHead(ribbon({{1, 54}, {20, 54 + drop / 5}, {36, 60 + drop / 2}, {46, 72 + drop}}, {9, 13, 12, 1})
                   .withMirrorImage()),
        WHITE_HAIR, {.depth = 3, .ink = 3.5, .shadow = 0.22});
}

void cap(Canvas& canvas) {
    const Shape tufts = circle({73, -44}, 11) + circle({75, -30}, 9) + circle({71, -18}, 6.5);
    cel(canvas, onHead(tufts.withMirrorImage(-2)), WHITE_HAIR, TRINKET_STYLE);
    const Shape crown = onHead("M-80 -48 L-74 -112 C-50 -142 50 -142 70 -112 L76 -48 C40 -70 -40 -70 -80 -48 Z");
    cel(canvas, crown, rgb(0x2f2c6e), {.depth = 14, .ink = 6, .shadow = 0.34}, [&] {
        for (const double y : {-58.0, -104.0})
            canvas.stroke(onHead(curve({{-84, y + 4}, {-40, y - 11}, {0, y - 14}, {40, y - 11}, {80, y + 4}})), GOLD,
                          6);
        for (const Vec2 place : curve({{-70, -82}, {-36, -92}, {0, -95}, {36, -92}, {68, -82}}).spaced(6)) {
            canvas.fill(onHead(diamond(place, 13, 15)), IVORY);
            canvas.fill(onHead(diamond(place, 6, 7.5)), RED);
        }
    });
}

Shape finger(const Points& joints, double width) {
    return ribbon(joints, {width * 1.15, width}) + circle(joints.back(), width / 2);
}

/// With its wrist at the origin.
void hand(Canvas& canvas, Hand kind) {
    const Colour palm = lit(QEL.skin, 0.16);
    Shape flesh = path("M-19 24 L-20 -4 C-32 -20 -30 -44 -26 -58 L28 -52 C32 -30 28 -14 19 -2 L19 24 Z");
    if (kind == Hand::Open) {
        flesh += finger({{-19, -54}, {-25, -82}, {-26, -104}}, 13) + finger({{-4, -54}, {-5, -88}, {-2, -113}}, 13) +
                 finger({{10, -52}, {15, -83}, {20, -105}}, 12.5) + finger({{22, -48}, {32, -70}, {40, -85}}, 11) +
                 finger({{-16, -14}, {-40, -32}, {-54, -56}}, 15);
        cel(canvas, flesh, palm, {.depth = 5, .ink = 5.5, .shadow = 0.3}, [&] {
            canvas.fill(brushStroke({{-22, -42}, {-6, -28}, {-4, -6}}, 2.6) +
                            brushStroke({{-12, -48}, {8, -42}, {25, -40}}, 2.4),
                        INK.withAlpha(0.5));
        });
        return;
    }
    if (kind == Hand::Pointing)
        flesh += finger({{-19, -52}, {-21, -84}, {-20, -112}}, 14);
    cel(canvas, flesh, QEL.skin, {.depth = 5, .ink = 5.5, .shadow = 0.3});
    // Folded fingers, painted from right to left so that the left ones overlap. Pointing stops at
    // 1 and leaves out the finger between x -28 and -13.5, where the stretched one rises instead;
    // a fist has all four.
    for (int i = 3; i >= (kind == Hand::Pointing ? 1 : 0); --i) {
        const double x = -28 + 14.5 * i;
        const double top = -72 + 1.4 * i * i;
        cel(canvas, roundedBox(x, top, x + 14.5, top + 39, 7), palm, TRINKET_STYLE);
    }
    // The thumb comes last because it lies across the folded fingers.
    cel(canvas, finger({{-24, -14}, {-26, -34}, {-2, -42}}, 15), palm, TRINKET_STYLE);
}

void arm(Canvas& canvas, const Gesture& gesture) {
    // The elbow sits opposite to the hand's lean: for the wrist {196, 226} at 66 degrees its x is
    // 196 - 59.4 - 10 = 126.6. The wrists in the tables stay well above y 330, so there is a
    // distance from which to take the direction below.
    const Vec2 elbow{gesture.wrist.x - 0.9 * gesture.angle - 10, 330};
    const Vec2 along = unit(gesture.wrist - elbow);
    const Vec2 cuff = gesture.wrist - along * 26;
    cel(canvas, ribbon({elbow, gesture.wrist}, {46, 36}), QEL.skin, PORTRAIT_STYLE);
    canvas.placed({gesture.wrist, gesture.angle}, [&] {
        hand(canvas, gesture.hand);
        brassPiece(canvas, roundedBox(-23, 8, 23, 24, 6), 2);
    });
    // The sleeve goes over the forearm and ends 26 short of the wrist, which leaves the bracelet,
    // 8 to 24 from it, in view.
    cel(canvas, ribbon({elbow, cuff}, {104, 68}), ROBE, PORTRAIT_STYLE, [&] {
        // Of this outline just the back edge, 9 behind the cuff, crosses the sleeve as a gold hem.
        // The front edge lies 30 beyond the cuff and the sides 100 out.
        canvas.stroke(ribbon({cuff + along * 30, cuff - along * 9}, {200, 200}), GOLD, 7);
    });
}

void qel(Canvas& canvas, const Attitude& attitude) {
    constexpr Vec2 NECK{0, 90};
    canvas.placed({HEAD_PLACE, 0, SCALE}, [&] {
        staff(canvas);
        robe(canvas);
        // Moving to the neck, turning and then moving back by NECK makes the head tilt about the
        // neck instead of about its own origin.
        canvas.placed({NECK + Vec2{0, attitude.droop}, attitude.tilt}, [&] {
            canvas.placed({-NECK}, [&] {
                paintSkull(canvas, QEL, [&] { wrinkles(canvas, attitude.expression.browLift); });
                cap(canvas);
                // The beard has to come before the features, or it would cover the mouth; the
                // moustache then goes over both.
                beard(canvas);
                paintFeatures(canvas, QEL, attitude.expression);
                moustache(canvas, attitude.expression.mouth);
            });
        });
        arm(canvas, attitude.gesture);
    });
}

} // namespace

void addNarratorJobs(Jobs& jobs) {
    using enum zorvane::NarratorMood;
    for (const zorvane::NarratorMood mood : {Loss, Story, Win}) {
        const std::vector<int> faces = zorvane::narratorFaces(mood);
        // at() throws if a mood lists more faces than attitudes() has rows for it. The lambda
        // captures a copy of the row.
        for (std::size_t i = 0; i < faces.size(); ++i)
            jobs.push_back({&zorvane::NarratorSheetOptions, faces[i],
                            [attitude = attitudes(mood).at(i)](Canvas& canvas) { qel(canvas, attitude); }});
    }
}

} // namespace art::ui
