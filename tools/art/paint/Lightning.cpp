/*
 * A bolt is a jagged trunk with thinner forks, all gathered into one core shape that is then
 * painted as glow, rim and white filling. One set of dice runs through trunk and forks in turn, so
 * an added or removed roll changes everything drawn after it.
 */
#include "tools/art/paint/Lightning.h"

#include "tools/art/paint/Cel.h"
#include "tools/art/paint/Noise.h"

namespace art {
namespace {

constexpr double SHORTEST_LEG = 9;
/// How far the middle of a leg may be knocked aside, as a share of its length.
constexpr double JAGGEDNESS = 0.17;

// Splits the way from the last point to `to` at a displaced middle, then does the same to both
// halves. The first call leaves that middle at the back of `course`, where the second starts. A
// half is at most about 76% of its parent's length, so the recursion ends.
void addLegs(Points& course, Dice& dice, Vec2 to) {
    const Vec2 span = to - course.back();
    if (length(span) < SHORTEST_LEG) {
        course.push_back(to);
        return;
    }
    const Vec2 middle = course.back() + span * dice.between(0.35, 0.65);
    const double aside = dice.between(-1, 1) * (JAGGEDNESS + 2 / length(span));
    addLegs(course, dice, middle + turned(span, 90) * aside);
    addLegs(course, dice, to);
}

Points jagged(Dice& dice, Vec2 from, Vec2 to) {
    Points course{from};
    addLegs(course, dice, to);
    return course;
}

Shape tapering(const Points& course, double width) {
    Shape shape;
    for (std::size_t i = 1; i < course.size(); ++i) {
        const double here = width * (1 - 0.8 * static_cast<double>(i) / static_cast<double>(course.size()));
        // The circle closes the notch where two straight legs meet at an angle.
        shape += ribbon({course[i - 1], course[i]}, {here}) + circle(course[i], here / 2);
    }
    return shape;
}

} // namespace

void lightningBolt(Canvas& canvas, const Bolt& bolt) {
    Dice dice(bolt.seed);
    const Points trunk = jagged(dice, bolt.from, bolt.to);
    Shape core = tapering(trunk, bolt.width);
    for (int fork = 0; fork < bolt.forks; ++fork) {
        // Forks spring from the first three quarters of the trunk's points, so none grows from its
        // tip.
        const Vec2 root = trunk[dice.below(static_cast<int>(trunk.size()) * 3 / 4)];
        const Vec2 outwards = turned(bolt.to - bolt.from, (fork % 2 ? 1 : -1) * dice.between(18, 42));
        core += tapering(jagged(dice, root, root + outwards * dice.between(0.12, 0.28)), 0.45 * bolt.width);
    }
    for (const double reach : {5.0, 2.5, 1.2})
        glow(canvas, core, bolt.colour, reach * bolt.width);
    canvas.stroke(core, mix(bolt.colour, WHITE, 0.25), 0.4 * bolt.width);
    canvas.fill(core, WHITE);
}

} // namespace art
