#include "code/sheets/SelectSheet.h"
#include "tools/art/Catalogue.h"
#include "tools/art/fighters/FighterJobs.h"
#include "tools/art/fighters/FighterPainter.h"
#include "tools/art/fighters/HitBoxes.h"
#include "tools/art/fighters/cast/Character.h"
#include "tools/art/fighters/motion/Repertoires.h"
#include "tools/art/ui/NamePlate.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <ranges>
#include <tuple>
#include <utility>

namespace art::fighters {
namespace {

using platform::FrameRect;
using platform::SheetLayout;
using zorvane::FighterAnimation;
using zorvane::FighterFigure;
using zorvane::FighterId;

/// A figure covers at least this share of its frame.
constexpr double LEAST_COVER = 0.04;
constexpr int SOLID = 200;
/// Egypt's sandstorm fills its frames to the edges.
constexpr double SCREEN_FILLING_SCALE = 10;

Canvas paintedFrame(const SheetLayout& sheet, int frame) {
    static const Jobs JOBS = catalogue();
    const auto job = std::ranges::find_if(
        JOBS, [&](const Job& candidate) { return candidate.sheet == &sheet && candidate.frame == frame; });
    return job == JOBS.end() ? Canvas(sheet.frame(frame).width, sheet.frame(frame).height) : paintFrame(*job);
}

int countPixels(const Canvas& picture, const Bounds& area, int leastAlpha) {
    int count = 0;
    for (int y = std::max(0, static_cast<int>(area.yMin)); y < std::min<double>(area.yMax, picture.height()); ++y)
        for (int x = std::max(0, static_cast<int>(area.xMin)); x < std::min<double>(area.xMax, picture.width()); ++x)
            count += picture.alphaAt(x, y) >= leastAlpha;
    return count;
}

void expectWhole(const Canvas& picture) {
    const Bounds drawn = paintedBounds(picture);
    EXPECT_GT(countPixels(picture, drawn, SOLID), LEAST_COVER * picture.width() * picture.height()) << "empty";
    EXPECT_TRUE(drawn.xMin > 0 && drawn.yMin > 0 && drawn.xMax < picture.width() && drawn.yMax < picture.height())
        << "cut off";
}

void expectClearOf(const FighterAnimation& neighbour, const Canvas& picture, const FrameRect& rect) {
    for (const int frame : neighbour.sequence.frames) {
        const FrameRect& other = neighbour.layout->frame(frame);
        const Vec2 corner{1.0 * other.x - rect.x, 1.0 * other.y - rect.y};
        if (other != rect) {
            EXPECT_EQ(countPixels(picture, {corner.x, corner.y, corner.x + other.width, corner.y + other.height}, 1), 0)
                << "shows in frame " << frame;
        }
    }
}

const FighterAnimation& animationOf(FighterId id, const std::string& name) {
    return *std::ranges::find(zorvane::fighterFigure(id).animations, name,
                              [](const FighterAnimation& animation) { return animation.sequence.name; });
}

/// How far above the fighter's position the figure reaches on a frame of its main sheet, in content units.
double heightOn(FighterId id, int frame) {
    const zorvane::FighterSheet& sheet = zorvane::fighterFigure(id).sheets.front();
    const Canvas picture = paintedFrame(*sheet.layout, frame);
    return (sheet.anchor.y * picture.height() - paintedBounds(picture).yMin) * sheet.scale;
}

/// The feet, as the game shows a frame of a sequence: the ball of each, or nothing for one in the air.
std::array<std::optional<Vec2>, 2> groundedFeet(FighterId id, const Performance& performance, int frame) {
    const auto index = std::ranges::find(performance.frames(), frame) - performance.frames().begin();
    const Moment moment = performance.moment(static_cast<int>(index));
    const Skeleton skeleton(characterOf(id).looks().build, moment.pose, moment.air);
    std::array<std::optional<Vec2>, 2> feet;
    for (int side = 0; side < 2; ++side) {
        const Vec2 ball = (side == 0 ? skeleton.nearLeg : skeleton.farLeg).end(BALL_OF_FOOT);
        if (ball.y > -1.5)
            feet[side] = ball;
    }
    return feet;
}

class FighterArt : public testing::TestWithParam<FighterId> {};

TEST_P(FighterArt, EveryPlayedFrameIsPaintedWholeAndShowsInNoOther) {
    const FighterFigure& figure = zorvane::fighterFigure(GetParam());
    std::vector<FighterAnimation> played;
    std::ranges::copy_if(figure.animations, std::back_inserter(played), [&](const FighterAnimation& animation) {
        return isPlayed(animation, GetParam()) && sheetOf(figure, *animation.layout).scale < SCREEN_FILLING_SCALE;
    });
    std::vector<FighterAnimation> neighbours = played;
    neighbours.push_back(zorvane::EXPLOSION_EFFECT);

    std::map<std::pair<const SheetLayout*, int>, std::string> frames;
    for (const FighterAnimation& animation : played)
        for (const int frame : animation.sequence.frames)
            frames.try_emplace({animation.layout, frame}, animation.sequence.name);

    for (const auto& [place, name] : frames) {
        const auto [sheet, frame] = place;
        SCOPED_TRACE(name + ", frame " + std::to_string(frame));
        const Canvas picture = paintedFrame(*sheet, frame);
        expectWhole(picture);
        for (const FighterAnimation& neighbour : neighbours)
            if (neighbour.layout == sheet)
                expectClearOf(neighbour, picture, sheet->frame(frame));
    }
}

TEST_P(FighterArt, BlowIsDrawnAtTheEndOfItsHitBoxOnTheFrameThatItLands) {
    // Egypt's main sheet ends a little short of its boxes, and Ghana's head-butt starts behind its own.
    constexpr double TOLERANCE = 45;
    const FighterFigure& figure = zorvane::fighterFigure(GetParam());
    int blows = 0;
    for (const auto& [layout, sequence] : figure.animations) {
        bool wasOut = false;
        for (int place = 1; place <= std::ssize(sequence.frames); ++place) {
            const std::optional<Vec2> end = hitBoxes(figure, sequence.name, place).strike();
            if (!std::exchange(wasOut, end.has_value()) && end) {
                const int frame = sequence.frames[place - 1];
                const Placement toPixels = frameSpace(GetParam(), *layout, frame).toPixels;
                const Vec2 at = toPixels(*end);
                const double reach = TOLERANCE * toPixels.scale;
                EXPECT_GT(countPixels(paintedFrame(*layout, frame),
                                      {at.x - reach, at.y - reach, at.x + reach, at.y + reach}, 0xff),
                          20)
                    << sequence.name << ' ' << place;
                ++blows;
            }
        }
    }
    EXPECT_GE(blows, 2);
}

/// How far `point` lies outside the closed outline through `corners`: 0 inside it.
double gapOutside(const Points& corners, Vec2 point) {
    bool inside = false;
    double gap = std::numeric_limits<double>::infinity();
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 from = corners[index];
        const Vec2 to = corners[(index + 1) % corners.size()];
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
        const double along = std::clamp(dot(point - from, to - from) / dot(to - from, to - from), 0.0, 1.0);
        gap = std::min(gap, length(point - mix(from, to, along)));
    }
    return inside ? 0 : gap;
}

/// How far `end` lies from the nearest hand, foot or head that the frame draws, in content units: from the knuckles,
/// fingertips, toes or heel, or an elbow or knee that leads, or from the outline of the face.
double gapToDrawnStriker(FighterId id, const Moment& moment, Vec2 end) {
    constexpr int HEAD_OUTLINE_POINTS = 120;
    const Looks& looks = characterOf(id).looks();
    const Skeleton skeleton(looks.build, moment.pose, moment.air);
    // A figure that faces away halfway through a pivot is drawn mirrored about its hips.
    const double axis = 2 * skeleton.trunk.joint(0, 0).x;
    const auto drawn = [&](Vec2 place) { return moment.pose.facingAway ? Vec2{axis - place.x, place.y} : place; };
    Points head = Face(looks.features, looks.flesh, skeleton.expression)
                      .outline()
                      .placed(skeleton.head)
                      .spaced(HEAD_OUTLINE_POINTS);
    std::ranges::transform(head, head.begin(), drawn);
    double gap = gapOutside(head, end);
    for (const Limb* limb : {&skeleton.nearArm, &skeleton.farArm, &skeleton.nearLeg, &skeleton.farLeg})
        gap = std::min(gap, length(drawn(limb->tip) - end));
    return gap;
}

// Where a box ends beyond the frame, the blow reaches as near to the frame's edge as a fist and its outline allow.
TEST_P(FighterArt, BlowReachesTheEndOfItsHitBoxOnEveryFrameThatTheBoxIsOut) {
    /// The limbs are aimed at the box's end; a frame between two aimed poses may bend a little off it.
    constexpr double MOST_GAP = 1;
    const FighterFigure& figure = zorvane::fighterFigure(GetParam());
    int frames = 0;
    for (const FighterAnimation& animation : figure.animations) {
        const platform::SpriteSequence& sequence = animation.sequence;
        std::optional<Performance> performance;
        for (int place = 1; place <= std::ssize(sequence.frames); ++place) {
            const std::optional<Vec2> end = hitBoxes(figure, sequence.name, place).strike();
            if (!end)
                continue;
            if (!performance)
                performance.emplace(GetParam(), animation, repertoireOf(GetParam()).at(sequence.name));
            const int frame = sequence.frames[place - 1];
            const double edge = frameSpace(GetParam(), *animation.layout, frame).room().xMax - TIP_MARGIN;
            const auto index = std::ranges::find(performance->frames(), frame) - performance->frames().begin();
            const double gap = gapToDrawnStriker(GetParam(), performance->moment(static_cast<int>(index)),
                                                 {std::min(end->x, edge), end->y});
            EXPECT_LE(gap, MOST_GAP) << sequence.name << ' ' << place << ", sheet frame " << frame;
            ++frames;
        }
    }
    EXPECT_GE(frames, 2);
}

TEST_P(FighterArt, KnockOutEndsOnTheGroundAndGettingUpLeadsFromThereToTheStance) {
    const std::vector<int>& getUp = animationOf(GetParam(), "GETUP").sequence.frames;
    const double standing = heightOn(GetParam(), animationOf(GetParam(), "STANCE").sequence.frames.front());
    const double lying = heightOn(GetParam(), animationOf(GetParam(), "KO").sequence.frames.back());
    EXPECT_LT(lying, standing / 2);
    EXPECT_NEAR(heightOn(GetParam(), getUp.front()), lying, 10);
    EXPECT_NEAR(heightOn(GetParam(), getUp.back()), standing, 15);
}

/// The skeleton of every frame that an animation shows, in the order in which it first shows them.
std::vector<Skeleton> skeletonsOf(FighterId id, const std::string& name) {
    const Performance performance(id, animationOf(id, name), repertoireOf(id).at(name));
    std::vector<Skeleton> skeletons;
    for (int index = 0; index < std::ssize(performance.frames()); ++index) {
        const Moment moment = performance.moment(index);
        skeletons.emplace_back(characterOf(id).looks().build, moment.pose, moment.air);
    }
    return skeletons;
}

Vec2 hipsOf(const Skeleton& skeleton) {
    return skeleton.trunk.joint(0, 0);
}

// Both walks show the frames of "WALK1", the second carrying the fighter backwards at another pace. A foot on the
// ground slips by as much as it fails to go back with the body's travel.
TEST_P(FighterArt, PlantedFootSlipsLessThanHalfTheBodysTravelWhicheverWayTheFighterWalks) {
    // A single pace of the feet can keep up with both walks only halfway; where they are further apart than that,
    // the fighter bounds instead.
    constexpr double MOST_SLIP = 0.5;
    const double speed = zorvane::fighterFigure(GetParam()).walkSpeed;
    const Performance walk(GetParam(), animationOf(GetParam(), "WALK1"), repertoireOf(GetParam()).at("WALK1"));
    const std::vector<Skeleton> skeletons = skeletonsOf(GetParam(), "WALK1");
    const auto skeletonOf = [&](int frame) {
        return skeletons[std::ranges::find(walk.frames(), frame) - walk.frames().begin()];
    };
    for (const auto& [name, direction] : {std::pair{"WALK1", 1}, {"WALK2", -1}}) {
        const platform::SpriteSequence& sequence = animationOf(GetParam(), name).sequence;
        const auto count = std::ssize(sequence.frames);
        const double travel = direction * speed * sequence.time / 1000 / count;
        int checked = 0;
        double slip = 0;    // The most, as a share of the travel.
        double landing = 0; // The furthest from the hips, as a share of the travel.
        for (int place = 0; place < count; ++place) {
            const int frame = sequence.frames[place];
            const auto before = groundedFeet(GetParam(), walk, sequence.frames[(place + count - 1) % count]);
            const auto now = groundedFeet(GetParam(), walk, frame);
            const auto after = groundedFeet(GetParam(), walk, sequence.frames[(place + 1) % count]);
            for (int side = 0; side < 2; ++side) {
                if (now[side] && after[side]) {
                    slip = std::max(slip, std::abs(after[side]->x + travel - now[side]->x) / std::abs(travel));
                    ++checked;
                } else if (now[side] && !before[side] && !after[side]) {
                    landing =
                        std::max(landing, std::abs(now[side]->x - hipsOf(skeletonOf(frame)).x) / std::abs(travel));
                    ++checked;
                }
            }
        }
        EXPECT_LE(slip, MOST_SLIP) << name << ": a planted foot slips " << 100 * slip << "% of the travel";
        // A foot that touches down on one frame alone bears the body only while the hips pass over it, between the
        // frames before and after.
        EXPECT_LE(landing, 1) << name << ": a foot comes down " << 100 * landing
                              << "% of a frame's travel from the hips";
        EXPECT_GT(checked, 0) << name << " never puts a foot on the ground";
    }

    // Frames that both walks show in the same order read either way only if nothing in the legs leads one way: the
    // feet are mirror images of each other about the hips, level with each other and as far to either side.
    constexpr double MOST_ASKEW = 12;
    if (animationOf(GetParam(), "WALK2").sequence.frames != animationOf(GetParam(), "WALK1").sequence.frames)
        return;
    for (int index = 0; index < std::ssize(walk.frames()); ++index) {
        const Skeleton& skeleton = skeletons[index];
        const Vec2 hips = hipsOf(skeleton);
        const Vec2 near = skeleton.nearLeg.end(BALL_OF_FOOT) - hips;
        const Vec2 far = skeleton.farLeg.end(BALL_OF_FOOT) - hips;
        const double askew = std::max(std::abs(near.x + far.x), std::abs(near.y - far.y));
        EXPECT_LE(askew, MOST_ASKEW) << "sheet frame " << walk.frames()[index] << ": the feet lie " << askew
                                     << " units out of step with each other";
    }
}

/// Where the print of each foot on the ground ends in front, in the skeleton's measures along the way the fighter
/// faces, read from the ink of the painted frame in its lowest `PRINT_HEIGHT` units. Nothing for a foot that leaves
/// no print there, or whose print runs into the other's further forward.
constexpr double PRINT_HEIGHT = 4;

std::array<std::optional<double>, 2> printFronts(FighterId id, const FighterAnimation& animation,
                                                 const Skeleton& skeleton, int frame) {
    // The heel and the toes, in the foot's own measures.
    constexpr Vec2 HEEL{-9, 13};
    constexpr Vec2 TOES{35, 11};
    constexpr int HALF = 128;
    const Canvas picture = paintedFrame(*animation.layout, frame);
    const Placement toPixels = frameSpace(id, *animation.layout, frame).toPixels;
    const double ground = toPixels({0, 0}).y;
    std::vector<int> ink(picture.width(), 0);
    for (int y = std::max(0, static_cast<int>(std::ceil(ground - PRINT_HEIGHT * toPixels.scale - 0.5)));
         y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink[x] = std::max(ink[x], picture.alphaAt(x, y));
    const auto along = [&](double pixels) {
        return (pixels - toPixels.origin.x) / toPixels.scale * (toPixels.mirrored ? -1 : 1);
    };
    // Half covered, between the last pixel that is more than half covered and the first that is not.
    const auto edge = [&](int inside, int outside) {
        const double in = ink[inside];
        const double out = outside >= 0 && outside < picture.width() ? ink[outside] : 0;
        return inside + 0.5 + (outside - inside) * (in - HALF) / (in - out);
    };
    struct Print {
        double back;
        double front;
    };
    std::vector<Print> printed;
    for (int x = 0; x < picture.width(); ++x) {
        if (ink[x] < HALF)
            continue;
        const int first = x;
        while (x + 1 < picture.width() && ink[x + 1] >= HALF)
            ++x;
        const double left = along(edge(first, first - 1));
        const double right = along(edge(x, x + 1));
        printed.push_back({std::min(left, right), std::max(left, right)});
    }
    std::array<std::optional<double>, 2> fronts;
    std::array<Print, 2> feet{};
    for (int side = 0; side < 2; ++side) {
        const Placement& sole = (side == 0 ? skeleton.nearLeg : skeleton.farLeg).end;
        const Vec2 ball = sole(BALL_OF_FOOT);
        // One that is lifted clear of the lowest rows makes no print, though it may pass over the other's.
        if (std::max({sole(HEEL).y, ball.y, sole(TOES).y}) < -2 * PRINT_HEIGHT)
            feet[side] = {ball.x, ball.x};
        else
            feet[side] = {std::min(sole(HEEL).x, sole(TOES).x), std::max(sole(HEEL).x, sole(TOES).x)};
    }
    const auto overlap = [](const Print& one, const Print& other) {
        return std::min(one.front, other.front) - std::max(one.back, other.back);
    };
    for (const Print& print : printed) {
        std::array<double, 2> shares{overlap(print, feet[0]), overlap(print, feet[1])};
        if (std::max(shares[0], shares[1]) <= 0)
            continue;
        // A print under both feet shows the front of the one further forward.
        const int side = std::min(shares[0], shares[1]) > 0 ? (feet[0].front > feet[1].front ? 0 : 1)
                                                            : (shares[0] > shares[1] ? 0 : 1);
        fronts[side] = std::max(fronts[side].value_or(print.front), print.front);
    }
    return fronts;
}

/// The most that a foot on the ground slips over one step of a walk, as a share of the body's travel in that time, and
/// the step into whose frame it does.
struct Slip {
    double share = 0;
    int into = 0;
};

// Both walks show the frames of "WALK1", and the game carries the fighter at its walking speed whichever is shown. A
// foot on the ground stays on its spot in the world while the body goes on, measured by the skeleton and by the print
// that the painted frame leaves on the ground.
TEST_P(FighterArt, PlantedFootStaysOnItsSpotWhicheverWayTheFighterWalks) {
    constexpr double MOST_SLIP = 0.1;
    // The print's edge is read to within half a painted pixel.
    constexpr double UNSEEN_PIXELS = 0.5;
    const double speed = zorvane::fighterFigure(GetParam()).walkSpeed;
    const FighterAnimation& forwards = animationOf(GetParam(), "WALK1");
    const FighterAnimation& backwards = animationOf(GetParam(), "WALK2");
    // Where the two walks show the frames in turn at different paces, a foot that stays on the ground from one frame
    // to the next slips in one of them by at least as much as the two paces differ over their sum: the foot is held
    // to that. Where they show them in the same order, one of them carries the body the other way, and a foot may not
    // stay down from one frame to the next at all.
    const double forwardsTime = forwards.sequence.time;
    const double backwardsTime = backwards.sequence.time;
    const bool reversed = backwards.sequence.frames != forwards.sequence.frames;
    const double leastShared = reversed ? std::abs(forwardsTime - backwardsTime) / (forwardsTime + backwardsTime) : 0;
    const Performance walk(GetParam(), forwards, repertoireOf(GetParam()).at("WALK1"));
    const std::vector<Skeleton> skeletons = skeletonsOf(GetParam(), "WALK1");
    std::map<int, std::array<std::optional<Vec2>, 2>> balls;
    std::map<int, std::array<std::optional<double>, 2>> prints;
    for (int index = 0; index < std::ssize(walk.frames()); ++index) {
        const int frame = walk.frames()[index];
        balls[frame] = groundedFeet(GetParam(), walk, frame);
        prints[frame] = printFronts(GetParam(), forwards, skeletons[index], frame);
    }
    // Legs that hold a pose from one frame to the next are seen to stop while the body goes on: some knee or foot
    // moves at least half as far as the body does in the faster walk.
    const double leastStep = speed *
                             std::max(forwardsTime / std::ssize(forwards.sequence.frames),
                                      backwardsTime / std::ssize(backwards.sequence.frames)) /
                             1000 / 2;
    for (int index = 0; index < std::ssize(skeletons); ++index) {
        const Skeleton& now = skeletons[index];
        const Skeleton& next = skeletons[(index + 1) % skeletons.size()];
        double moved = 0;
        for (const auto leg : {&Skeleton::nearLeg, &Skeleton::farLeg})
            moved = std::max({moved, length((next.*leg).upper.to - (now.*leg).upper.to),
                              length((next.*leg).end(BALL_OF_FOOT) - (now.*leg).end(BALL_OF_FOOT))});
        EXPECT_GE(moved, leastStep) << "the legs stand still from sheet frame " << walk.frames()[index]
                                    << " to the next: no knee or foot moves more than " << moved << " units";
    }
    for (const auto& [animation, direction] : {std::pair{&forwards, 1}, {&backwards, -1}}) {
        const platform::SpriteSequence& sequence = animation->sequence;
        const auto count = std::ssize(sequence.frames);
        const double travel = direction * speed * sequence.time / 1000 / count;
        const double unseen =
            UNSEEN_PIXELS / frameSpace(GetParam(), *forwards.layout, sequence.frames.front()).toPixels.scale;
        const double most = std::max(MOST_SLIP, leastShared) + unseen / std::abs(travel);
        Slip bySkeleton;
        Slip byPixels;
        for (int place = 0; place < count; ++place) {
            const int now = sequence.frames[place];
            const int next = sequence.frames[(place + 1) % count];
            const auto measure = [&](Slip& slip, std::optional<double> from, std::optional<double> to) {
                if (const double share = from && to ? std::abs(*to + travel - *from) / std::abs(travel) : 0;
                    share > slip.share)
                    slip = {share, next};
            };
            for (int side = 0; side < 2; ++side) {
                const auto ballOf = [&](int frame) {
                    return balls[frame][side] ? std::optional{balls[frame][side]->x} : std::nullopt;
                };
                measure(bySkeleton, ballOf(now), ballOf(next));
                measure(byPixels, prints[now][side], prints[next][side]);
            }
        }
        EXPECT_LE(bySkeleton.share, most)
            << sequence.name << ": the ball of a foot on the ground slips " << 100 * bySkeleton.share
            << "% of the travel into sheet frame " << bySkeleton.into;
        EXPECT_LE(byPixels.share, most) << sequence.name << ": the print of a foot slips " << 100 * byPixels.share
                                        << "% of the travel into sheet frame " << byPixels.into;
    }
}

TEST_P(FighterArt, KnockOutFallsAwayFromTheBlow) {
    constexpr double LEAST_FALL = 60;
    const auto headAt = [&](const char* name, bool last) {
        const Performance performance(GetParam(), animationOf(GetParam(), name), repertoireOf(GetParam()).at(name));
        const Moment moment = performance.moment(last ? static_cast<int>(std::ssize(performance.frames())) - 1 : 0);
        return Skeleton(characterOf(GetParam()).looks().build, moment.pose, moment.air).head.origin;
    };
    EXPECT_LT(headAt("KO", true).x, headAt("STANCE", false).x - LEAST_FALL);
}

// A body that falls from standing meets the ground at about 6 m/s, and one that topples stiffly at 7. A fighter stands
// about 300 content units tall, so that is a little over one unit a millisecond. The fastest frame of a fall may go
// half as fast again, for the blow that flings it; a pop goes further still, and puts much of the fall into one frame.
TEST_P(FighterArt, KnockOutMovesHeadAndHipsAtTheSpeedOfAFall) {
    constexpr double MOST_SPEED = 1.6; // Content units a millisecond.
    // Hips and head that go opposite ways by more than this on one frame tear the body apart.
    constexpr double MOST_APART = 12;
    const std::vector<Skeleton> frames = skeletonsOf(GetParam(), "KO");
    const platform::SpriteSequence& sequence = animationOf(GetParam(), "KO").sequence;
    const double frameTime = sequence.time / std::ssize(sequence.frames);
    const auto steps = std::ssize(frames) - 1;
    for (const auto& [name, joint] :
         {std::pair{"head", +[](const Skeleton& skeleton) { return skeleton.head.origin; }}, {"hips", hipsOf}}) {
        double fastest = 0;
        int where = 0;
        for (int step = 0; step < steps; ++step)
            if (const double jump = length(joint(frames[step + 1]) - joint(frames[step])); jump > fastest)
                std::tie(fastest, where) = std::tuple{jump, step + 2};
        EXPECT_LE(fastest / frameTime, MOST_SPEED) << "the " << name << " jumps " << fastest << " into frame " << where;
    }
    double apart = 0;
    int where = 0;
    for (int step = 0; step < steps; ++step) {
        const double head = frames[step + 1].head.origin.x - frames[step].head.origin.x;
        const double hips = hipsOf(frames[step + 1]).x - hipsOf(frames[step]).x;
        if (head * hips < 0 && std::min(std::abs(head), std::abs(hips)) > apart)
            std::tie(apart, where) = std::tuple{std::min(std::abs(head), std::abs(hips)), step + 2};
    }
    EXPECT_LE(apart, MOST_APART) << "head and hips go opposite ways into frame " << where;
}

/// Whether the fighter has no rise of its own, and gets up by playing its knock-out backwards.
bool risesByTheFallBackwards(FighterId id) {
    return !repertoireOf(id).contains("GETUP");
}

/// The fighters whose knock-outs let the body down to the ground under its own weight instead of throwing it there:
/// Safari and the Ashanti fold and sit down, and Sekhoran sinks on to his back. Every other knock-out is thrown: a blow
/// flings the body off its feet or tumbles it over, or it topples as stiff as a plank.
constexpr std::array SINKING{FighterId::ETHOPIA_SAFARI, FighterId::ASHANTI_WARRIOR, FighterId::EGYPT_SEKHORA};

TEST_P(FighterArt, KnockOutReboundsOffTheGroundWithTheBackInTheAir) {
    // Played backwards, a rebound is a hop in the rise: such a fall settles instead.
    if (risesByTheFallBackwards(GetParam()))
        GTEST_SKIP() << "the rise plays this knock-out backwards, and getting up holds it to a settle";
    if (std::ranges::count(SINKING, GetParam()) > 0)
        GTEST_SKIP() << "this knock-out sinks to the ground, and settles where it comes to rest";
    // The hips count as down once they are this near the height at which they come to rest.
    constexpr double DOWN = 20;
    constexpr double LEAST_REBOUND = 15;
    constexpr double LEAST_CLEARANCE = 10;
    const std::vector<Skeleton> frames = skeletonsOf(GetParam(), "KO");
    const double resting = -hipsOf(frames.back()).y;
    const auto landing =
        std::ranges::find_if(frames, [&](const Skeleton& frame) { return -hipsOf(frame).y < resting + DOWN; });
    ASSERT_NE(landing, frames.end());
    const auto rebound =
        std::ranges::max_element(landing, frames.end(), {}, [](const Skeleton& frame) { return -hipsOf(frame).y; });
    EXPECT_GE(hipsOf(*landing).y - hipsOf(*rebound).y, LEAST_REBOUND)
        << "landing on frame " << landing - frames.begin() + 1;
    // The lowest place of the back, at the shoulder blades.
    EXPECT_LE(rebound->trunk.at(180, 80).y, -LEAST_CLEARANCE) << "on frame " << rebound - frames.begin() + 1;
}

TEST_P(FighterArt, DustOfTheFallLeavesTheFaceInView) {
    // Round the middle of the head, in content units for an ordinary head.
    constexpr double FACE = 20;
    const FighterAnimation& animation = animationOf(GetParam(), "KO");
    const Performance performance(GetParam(), animation, repertoireOf(GetParam()).at("KO"));
    for (int index = 0; index < std::ssize(performance.frames()); ++index) {
        Moment moment = performance.moment(index);
        if (moment.pose.dust == 0)
            continue;
        const int frame = performance.frames()[index];
        const FrameSpace space = frameSpace(GetParam(), *animation.layout, frame);
        const auto painted = [&](const Moment& shown) {
            Canvas canvas(animation.layout->frame(frame).width, animation.layout->frame(frame).height);
            paintMoment(canvas, GetParam(), shown, space);
            return canvas;
        };
        const Canvas dusty = painted(moment);
        moment.pose.dust = 0;
        const Canvas clear = painted(moment);
        const Placement& head = Skeleton(characterOf(GetParam()).looks().build, moment.pose, moment.air).head;
        const Vec2 middle = space.toPixels(head.origin);
        const double reach = FACE * head.scale * space.toPixels.scale;
        int covered = 0;
        for (int y = std::max(0, static_cast<int>(middle.y - reach));
             y < std::min<double>(clear.height(), middle.y + reach); ++y)
            for (int x = std::max(0, static_cast<int>(middle.x - reach));
                 x < std::min<double>(clear.width(), middle.x + reach); ++x)
                covered += clear.alphaAt(x, y) == 0xff &&
                           dusty.pixels()[y * clear.width() + x] != clear.pixels()[y * clear.width() + x];
        EXPECT_EQ(covered, 0) << "frame " << index + 1;
    }
}

// Hair and cloth trail behind a falling body, and are not flung up over it.
TEST_P(FighterArt, NothingLooseFliesUpOverTheBodyAsTheFighterFalls) {
    // Less than a head's height, which is about 45 units: the heel of a foot thrown up stands a little above the ankle
    // and toes measured here.
    constexpr double MOST_ABOVE = 40;
    // From the middle of an ordinary head to its crown.
    constexpr double CROWN = 26;
    constexpr int SIDE = 300;
    constexpr Placement SKETCH{.origin = {SIDE / 2.0, SIDE * 0.8}, .scale = 0.5};
    // How far the figure reaches above the crown and the hands, elbows, knees and feet.
    const auto aboveTheBody = [&](const Moment& moment) {
        Canvas sketch(SIDE, SIDE);
        sketch.placed(SKETCH, [&] { paintFighter(sketch, GetParam(), moment.pose, moment.air); });
        const Skeleton skeleton(characterOf(GetParam()).looks().build, moment.pose, moment.air);
        double top = skeleton.head.origin.y - CROWN * skeleton.head.scale;
        for (const Limb* limb : {&skeleton.nearArm, &skeleton.farArm, &skeleton.nearLeg, &skeleton.farLeg})
            top = std::min({top, limb->upper.to.y, limb->end.origin.y, limb->tip.y});
        return top - (paintedBounds(sketch).yMin - SKETCH.origin.y) / SKETCH.scale;
    };
    const Performance stance(GetParam(), animationOf(GetParam(), "STANCE"), repertoireOf(GetParam()).at("STANCE"));
    const double standing = aboveTheBody(stance.moment(0));
    const Performance fall(GetParam(), animationOf(GetParam(), "KO"), repertoireOf(GetParam()).at("KO"));
    for (int index = 0; index < std::ssize(fall.frames()); ++index)
        EXPECT_LE(aboveTheBody(fall.moment(index)), standing + MOST_ABOVE) << "frame " << index + 1;
}

// A figure that is too wide for its frame is pushed back into it, and its planted feet would be seen to jump.
TEST_P(FighterArt, FlinchPunchAndKickFitTheirFramesWithoutMovingTheFeet) {
    constexpr double UNNOTICED = 16;
    constexpr int SIDE = 200;
    constexpr Placement SKETCH{.origin = {SIDE / 2.0, SIDE}, .scale = 0.25};
    for (const char* name : {"DIZZY", "PUNCH", "KICK"}) {
        const Performance performance(GetParam(), animationOf(GetParam(), name), repertoireOf(GetParam()).at(name));
        for (int index = 0; index < std::ssize(performance.frames()); ++index) {
            const Moment moment = performance.moment(index);
            Canvas sketch(SIDE, SIDE);
            sketch.placed(SKETCH, [&] { paintFighter(sketch, GetParam(), moment.pose, moment.air); });
            const Bounds drawn = paintedBounds(sketch);
            EXPECT_GT((drawn.xMin - SKETCH.origin.x) / SKETCH.scale, moment.air.room.xMin - UNNOTICED)
                << name << ' ' << index;
            EXPECT_LT((drawn.xMax - SKETCH.origin.x) / SKETCH.scale, moment.air.room.xMax + UNNOTICED)
                << name << ' ' << index;
        }
    }
}

/// The moment that a frame of an animation shows, whichever animation it is painted for.
const Moment& momentOf(const std::vector<FrameMoment>& moments, const FighterAnimation& animation, int frame) {
    return std::ranges::find_if(moments,
                                [&](const FrameMoment& painted) {
                                    return painted.animation->layout == animation.layout && painted.frame == frame;
                                })
        ->moment;
}

/// How high above the ground the lowest place of the trunk or the head is.
double bodyClearance(const Skeleton& skeleton) {
    constexpr double CROWN = 26;
    double lowest = skeleton.head.origin.y + CROWN * skeleton.head.scale;
    for (double level = 0; level <= 105; level += 15)
        for (double bearing = FIRST_BEARING; bearing <= LAST_BEARING; bearing += 30)
            lowest = std::max(lowest, skeleton.trunk.at(bearing, level).y);
    return -lowest;
}

/// The trunk or the head is this near the ground when it lies on it.
constexpr double TOUCHING = 12;

bool restsOnTheGround(FighterId id, const Moment& moment) {
    const Skeleton skeleton(characterOf(id).looks().build, moment.pose, moment.air);
    return bodyClearance(skeleton) <= TOUCHING ||
           std::ranges::any_of(std::array{&skeleton.nearLeg, &skeleton.farLeg},
                               [](const Limb* leg) { return leg->end(BALL_OF_FOOT).y > -1.5; });
}

// Squeezed, a figure would change its size from frame to frame, and moved, it would slide over the ground.
TEST_P(FighterArt, EveryFrameIsPosedToFitItsCellNeitherSqueezedNorMovedWhereItRestsOnTheGround) {
    constexpr double UNSQUEEZED = 0.998;
    // Pixels of the frame. The soles, or a body that lies, may press their ink into the lowest rows of a frame that
    // ends at the fighter's position, and lift the figure by as much on every such frame.
    constexpr Vec2 UNMOVED{1, 3};
    // Content units. A figure in the air slides over nothing, but moved further than this it jerks in its flight.
    constexpr double MOST_MOVED_IN_THE_AIR = 8;
    for (const FrameMoment& painted : frameMomentsOf(GetParam())) {
        const FrameSpace space = frameSpace(GetParam(), *painted.animation->layout, painted.frame);
        const Fitting fitting =
            fittingOf(GetParam(), painted.moment, space, painted.animation->layout->frame(painted.frame));
        const std::string where = painted.animation->sequence.name + ", sheet frame " + std::to_string(painted.frame);
        EXPECT_GE(std::min(fitting.squeeze.x, fitting.squeeze.y), UNSQUEEZED)
            << where << " is squeezed to " << 100 * std::min(fitting.squeeze.x, fitting.squeeze.y) << "%";
        if (restsOnTheGround(GetParam(), painted.moment)) {
            EXPECT_TRUE(std::abs(fitting.shift.x) <= UNMOVED.x && std::abs(fitting.shift.y) <= UNMOVED.y)
                << where << " is moved " << fitting.shift.x / space.toPixels.scale << " by "
                << fitting.shift.y / space.toPixels.scale << " units";
        }
        EXPECT_LE(length(fitting.shift) / space.toPixels.scale, MOST_MOVED_IN_THE_AIR)
            << where << " is moved " << fitting.shift.x / space.toPixels.scale << " by "
            << fitting.shift.y / space.toPixels.scale << " units";
    }
}

/// The figure alone at half its size, with the ground under its middle at `GROUND`.
constexpr Vec2 SKETCH_SIZE{480, 400};
constexpr Placement SKETCH{.origin = {240, 320}, .scale = 0.5};

Canvas sketchOf(FighterId id, const Moment& moment, std::optional<Dressing> bare = {}) {
    Canvas sketch(static_cast<int>(SKETCH_SIZE.x), static_cast<int>(SKETCH_SIZE.y));
    sketch.placed(SKETCH, [&] { paintFighter(sketch, id, moment.pose, moment.air, bare); });
    return sketch;
}

TEST_P(FighterArt, NoPartOfTheFigureSinksBelowTheGround) {
    // The rounding of the sketch to its pixels, and the ink of an outline pressed on the ground.
    constexpr double MOST_BELOW_THE_SOLES = 4;
    const auto depth = [&](const Moment& moment) {
        return (paintedBounds(sketchOf(GetParam(), moment)).yMax - SKETCH.origin.y) / SKETCH.scale;
    };
    const Performance stance(GetParam(), animationOf(GetParam(), "STANCE"), repertoireOf(GetParam()).at("STANCE"));
    // The ink round the soles of a fighter who stands.
    const double soles = depth(stance.moment(0));
    for (const FrameMoment& painted : frameMomentsOf(GetParam())) {
        const double below = depth(painted.moment);
        EXPECT_LE(below, soles + MOST_BELOW_THE_SOLES)
            << painted.animation->sequence.name << ", sheet frame " << painted.frame << " reaches " << below - soles
            << " units further into the ground than the soles";
    }
}

/// How many pixels of the sketch show what is worn on one part of the body.
int inSight(FighterId id, const Moment& moment, Dressing dressing) {
    const Canvas dressed = sketchOf(id, moment);
    const Canvas bare = sketchOf(id, moment, dressing);
    return static_cast<int>(
        std::ranges::count_if(std::views::iota(std::size_t{0}, dressed.pixels().size()),
                              [&](std::size_t pixel) { return dressed.pixels()[pixel] != bare.pixels()[pixel]; }));
}

// What a fighter holds, and what trails from the head, may turn and be half hidden as the body rolls, but it neither
// drops out of sight nor crumples.
TEST_P(FighterArt, WhatTheFighterHoldsAndWhatTrailsFromTheHeadStaysInSightThroughTheFallAndTheRise) {
    // A share of what shows in the stance that the move leaves or reaches.
    constexpr double LEAST_SHARE = 0.15;
    // Less than this is no more than a trim.
    constexpr int LEAST_PIXELS = 120;
    const std::vector<FrameMoment> moments = frameMomentsOf(GetParam(), {"KO", "GETUP"});
    for (const char* name : {"KO", "GETUP"}) {
        const FighterAnimation& animation = animationOf(GetParam(), name);
        const std::vector<int>& frames = animation.sequence.frames;
        for (const auto& [dressing, what] : {std::pair{Dressing::Hair, "what trails from the head"},
                                             {Dressing::FarHand, "what the far hand holds"},
                                             {Dressing::NearHand, "what the near hand holds"}}) {
            const auto shown = [&](int frame) {
                return inSight(GetParam(), momentOf(moments, animation, frame), dressing);
            };
            const int standing = std::max(shown(frames.front()), shown(frames.back()));
            if (standing < LEAST_PIXELS)
                continue;
            for (const int frame : frames)
                EXPECT_GE(shown(frame), LEAST_SHARE * standing)
                    << name << ", sheet frame " << frame << ": " << what << " shows " << shown(frame) << " pixels of "
                    << standing;
        }
    }
}

// A cape or a robe that meets the ground lies along it, or folds under the body, and is seen on its edge where the back
// is turned to the ground. It never stands between the body and the ground like a column that props it up.
TEST_P(FighterArt, ClothDrapesOverTheGroundInsteadOfStandingOnIt) {
    // Between these heights above the ground, in content units, cloth that fills the whole span stands on the ground.
    constexpr double LOW = 4;
    constexpr double HIGH = 28;
    // A hanging edge, or a fold, is no broader than a forearm.
    constexpr double MOST_BREADTH = 24;
    const std::vector<FrameMoment> moments = frameMomentsOf(GetParam(), {"KO", "GETUP"});
    for (const char* name : {"KO", "GETUP"}) {
        const FighterAnimation& animation = animationOf(GetParam(), name);
        for (const int frame : animation.sequence.frames) {
            const Moment& moment = momentOf(moments, animation, frame);
            // The robe of a body that is still upright hangs to the ground like a curtain.
            constexpr double UPRIGHT = 45;
            if (std::abs(Skeleton(characterOf(GetParam()).looks().build, moment.pose, moment.air).trunk.leanAt(90)) <
                UPRIGHT)
                continue;
            const Canvas dressed = sketchOf(GetParam(), moment);
            std::vector<Canvas> undressed;
            for (const Dressing cloth : {Dressing::Back, Dressing::Hips})
                undressed.push_back(sketchOf(GetParam(), moment, cloth));
            // Painted by the cloth alone, with nothing of the body behind it.
            const auto clothAlone = [&](int x, int y) {
                return dressed.alphaAt(x, y) == 0xff &&
                       std::ranges::any_of(undressed, [&](const Canvas& bare) { return bare.alphaAt(x, y) == 0; });
            };
            const auto row = [&](double height) { return static_cast<int>(SKETCH.origin.y - height * SKETCH.scale); };
            int run = 0;
            int broadest = 0;
            for (int x = 0; x < dressed.width(); ++x) {
                bool standing = true;
                for (int y = row(HIGH); y <= row(LOW) && standing; ++y)
                    standing = clothAlone(x, y);
                run = standing ? run + 1 : 0;
                broadest = std::max(broadest, run);
            }
            EXPECT_LE(broadest / SKETCH.scale, MOST_BREADTH) << name << ", sheet frame " << frame << ": cloth stands "
                                                             << broadest / SKETCH.scale << " units broad on the ground";
        }
    }
}

// A rise that played the bounce of the fall backwards would lift the body off the ground and drop it back on to it.
// A rise that is the knock-out's own frames in reverse is held to this as well, and so is its knock-out read forwards:
// once the body is down it stays down, and it settles instead of bouncing.
TEST_P(FighterArt, GettingUpLeavesTheGroundOnceAndForAll) {
    // While the body lies, its hips may shift as it rolls, but sinking further than this they drop back to the ground.
    constexpr double MOST_SINK = 6;
    const FighterAnimation& animation = animationOf(GetParam(), "GETUP");
    const std::vector<FrameMoment> moments = frameMomentsOf(GetParam(), {"GETUP"});
    bool risen = false;
    double highest = -std::numeric_limits<double>::infinity();
    for (const int frame : animation.sequence.frames) {
        const Moment& moment = momentOf(moments, animation, frame);
        const Skeleton skeleton(characterOf(GetParam()).looks().build, moment.pose, moment.air);
        const double clearance = bodyClearance(skeleton);
        const double hips = -hipsOf(skeleton).y;
        EXPECT_FALSE(risen && clearance <= TOUCHING)
            << "sheet frame " << frame << " lies on the ground again, " << clearance << " units above it";
        if (clearance <= TOUCHING) {
            EXPECT_GE(hips, highest - MOST_SINK)
                << "sheet frame " << frame << ": the hips drop from " << highest << " to " << hips << " units";
            highest = std::max(highest, hips);
        }
        risen = risen || clearance > TOUCHING;
    }
}

TEST_P(FighterArt, DustRisesOnlyOnceTheBodyMeetsTheGround) {
    const std::vector<FrameMoment> moments = frameMomentsOf(GetParam(), {"KO", "GETUP"});
    for (const char* name : {"KO", "GETUP"}) {
        const FighterAnimation& animation = animationOf(GetParam(), name);
        for (const int frame : animation.sequence.frames) {
            const Moment& moment = momentOf(moments, animation, frame);
            if (moment.pose.dust == 0)
                continue;
            const double clearance =
                bodyClearance(Skeleton(characterOf(GetParam()).looks().build, moment.pose, moment.air));
            EXPECT_LE(clearance, TOUCHING) << name << ", sheet frame " << frame << ": the dust rises with the body "
                                           << clearance << " units above the ground";
            break;
        }
    }
}

// Nothing throws a body that sinks to the ground: once its back is down it stays down, with no rebound.
TEST(FallArt, KnockOutThatSinksToTheGroundSettlesWithoutARebound) {
    // While the body lies, its hips may shift as it rolls over on to the back.
    constexpr double MOST_RISE = 6;
    for (const FighterId id : SINKING) {
        SCOPED_TRACE(zorvane::fighterFigure(id).keyFrameKey);
        const std::vector<Skeleton> frames = skeletonsOf(id, "KO");
        const auto down =
            std::ranges::find_if(frames, [](const Skeleton& frame) { return bodyClearance(frame) <= TOUCHING; });
        ASSERT_NE(down, frames.end()) << "the body never comes down";
        for (auto frame = down; frame != frames.end(); ++frame) {
            const auto number = frame - frames.begin() + 1;
            EXPECT_LE(bodyClearance(*frame), TOUCHING)
                << "frame " << number << " rebounds " << bodyClearance(*frame) << " units off the ground";
            EXPECT_LE(hipsOf(*down).y - hipsOf(*frame).y, MOST_RISE)
                << "frame " << number << ": the hips rise from " << -hipsOf(*down).y << " to " << -hipsOf(*frame).y
                << " units";
        }
    }
}

// A blow that comes down on its target falls on to it with the weight of the body behind it: the striking hand or foot
// drops into the hit, and the hips do not spring up under it.
TEST(BlowArt, BlowThatComesDownFallsOnToItsTarget) {
    // Content units between the frame before the blow lands and the frame on which it does.
    constexpr double MOST_SPRING = 6;
    for (const auto& [id, name] : {std::pair{FighterId::NAIJA_NINJA_WARRIOR, "PUNCH"},
                                   {FighterId::GHANA_TESONA, "COMBOSEQUENCE5"},
                                   {FighterId::ETHOPIA_SAFARI, "COMBOSEQ1"}}) {
        SCOPED_TRACE(zorvane::fighterFigure(id).keyFrameKey + " " + name);
        const FighterAnimation& animation = animationOf(id, name);
        const std::vector<int>& frames = animation.sequence.frames;
        int place = 1;
        while (place <= std::ssize(frames) && !hitBoxes(zorvane::fighterFigure(id), name, place).strike())
            ++place;
        ASSERT_TRUE(place > 1 && place <= std::ssize(frames)) << "the blow never lands after a wind-up";
        const Performance performance(id, animation, repertoireOf(id).at(name));
        const auto momentOn = [&](int frame) {
            return performance.moment(
                static_cast<int>(std::ranges::find(performance.frames(), frame) - performance.frames().begin()));
        };
        const Moment wound = momentOn(frames[place - 2]);
        const Moment hit = momentOn(frames[place - 1]);
        const Build& build = characterOf(id).looks().build;
        const double spring =
            hipsOf(Skeleton(build, wound.pose, wound.air)).y - hipsOf(Skeleton(build, hit.pose, hit.air)).y;
        EXPECT_LE(spring, MOST_SPRING) << "the hips spring " << spring << " units up into the blow on sheet frame "
                                       << frames[place - 1];
        EXPECT_LT(wound.striker.y, hit.striker.y)
            << "the blow rises from " << wound.striker.y << " to " << hit.striker.y;
    }
}

// A cape or a robe hangs from the shoulders of a body that gets up: a rise is too slow to fly it out behind.
TEST(FallArt, CapeAndRobeHangFromTheShouldersAsTheFighterRises) {
    // Degrees below the level of the shoulders, for the middle of the cloth that does not lie on the ground. In the
    // stance it hangs 50 to 70 degrees below them, and blown out flat behind, 30 or less.
    constexpr double LEAST_DROP = 35;
    // A body that lies further over than this lays the cloth along the ground instead.
    constexpr double UPRIGHT = 45;
    for (const FighterId id : {FighterId::ETHOPIA_SAFARI, FighterId::KENYA_LORUN_VARUTE}) {
        SCOPED_TRACE(zorvane::fighterFigure(id).keyFrameKey);
        const Build& build = characterOf(id).looks().build;
        const FighterAnimation& animation = animationOf(id, "GETUP");
        const std::vector<FrameMoment> moments = frameMomentsOf(id, {"GETUP"});
        int seen = 0;
        for (const int frame : animation.sequence.frames) {
            const Moment& moment = momentOf(moments, animation, frame);
            const Skeleton skeleton(build, moment.pose, moment.air);
            if (std::abs(skeleton.trunk.leanAt(90)) >= UPRIGHT)
                continue;
            const Canvas dressed = sketchOf(id, moment);
            const Canvas bare = sketchOf(id, moment, Dressing::Back);
            const Vec2 shoulders = SKETCH.origin + skeleton.trunk.joint(90, 0) * SKETCH.scale;
            const int ground = static_cast<int>(SKETCH.origin.y - TOUCHING * SKETCH.scale);
            Vec2 sum{};
            int count = 0;
            for (int y = 0; y < ground; ++y)
                for (int x = 0; x < dressed.width(); ++x)
                    if (dressed.pixels()[y * dressed.width() + x] != bare.pixels()[y * bare.width() + x]) {
                        sum = sum + Vec2{x + 0.5, y + 0.5};
                        ++count;
                    }
            if (count == 0)
                continue;
            const Vec2 middle = sum * (1.0 / count);
            const double drop = heading({std::abs(middle.x - shoulders.x), middle.y - shoulders.y});
            EXPECT_GE(drop, LEAST_DROP) << "sheet frame " << frame << ": the cloth flies out behind, its middle "
                                        << drop << " degrees below the shoulders";
            ++seen;
        }
        EXPECT_GT(seen, 0);
    }
}

/// How far the ink of the figure reaches into the ground, in content units: less than 0 for a figure above it.
double inkBelowTheGround(FighterId id, const Moment& moment) {
    return (paintedBounds(sketchOf(id, moment)).yMax - SKETCH.origin.y) / SKETCH.scale;
}

// A body that lies is on the ground until its hands or its feet push it off: a kip-up rolls back on to the shoulders,
// and springs up from the hands planted beside the head.
TEST_P(FighterArt, GettingUpStaysOnTheGroundUntilTheHandsOrFeetPushItOff) {
    // Ink that comes this near the ground, in content units, touches it.
    constexpr double NEAR = 5;
    // A hand that pushes is this near the ground at the wrist.
    constexpr double HAND_DOWN = 20;
    const Performance stance(GetParam(), animationOf(GetParam(), "STANCE"), repertoireOf(GetParam()).at("STANCE"));
    const double soles = inkBelowTheGround(GetParam(), stance.moment(0));
    const FighterAnimation& animation = animationOf(GetParam(), "GETUP");
    const std::vector<FrameMoment> moments = frameMomentsOf(GetParam(), {"GETUP"});
    bool pushed = false;
    for (const int frame : animation.sequence.frames) {
        const Moment& moment = momentOf(moments, animation, frame);
        const Skeleton skeleton(characterOf(GetParam()).looks().build, moment.pose, moment.air);
        const double clearance = soles - inkBelowTheGround(GetParam(), moment);
        EXPECT_TRUE(pushed || clearance <= NEAR)
            << "sheet frame " << frame << " floats " << clearance << " units above the ground before anything pushes";
        const bool braced = std::ranges::any_of(std::array{&skeleton.nearLeg, &skeleton.farLeg},
                                                [](const Limb* leg) { return leg->end(BALL_OF_FOOT).y > -1.5; }) ||
                            std::ranges::any_of(std::array{&skeleton.nearArm, &skeleton.farArm},
                                                [](const Limb* arm) { return arm->end.origin.y > -HAND_DOWN; });
        pushed = pushed || (clearance <= NEAR && braced && bodyClearance(skeleton) > TOUCHING);
    }
}

// A foot or a knee goes no faster than a kicking foot, about 12 m/s, which is 2 units a millisecond: one that goes
// further than that in a frame's time jumps from one place to the other.
TEST_P(FighterArt, FallAndRiseMoveNoLegFasterThanAKick) {
    constexpr double MOST_SPEED = 2;
    const Build& build = characterOf(GetParam()).looks().build;
    const std::vector<FrameMoment> moments = frameMomentsOf(GetParam(), {"KO", "GETUP"});
    for (const char* name : {"KO", "GETUP"}) {
        const FighterAnimation& animation = animationOf(GetParam(), name);
        const std::vector<int>& frames = animation.sequence.frames;
        const double frameTime = animation.sequence.time / std::ssize(frames);
        const auto skeletonOn = [&](int frame) {
            const Moment& moment = momentOf(moments, animation, frame);
            return Skeleton(build, moment.pose, moment.air);
        };
        for (int place = 1; place < std::ssize(frames); ++place) {
            const Skeleton before = skeletonOn(frames[place - 1]);
            const Skeleton after = skeletonOn(frames[place]);
            for (const auto& [what, leg] : {std::pair{"near", &Skeleton::nearLeg}, {"far", &Skeleton::farLeg}}) {
                const double knee = length((after.*leg).upper.to - (before.*leg).upper.to);
                const double foot = length((after.*leg).end(BALL_OF_FOOT) - (before.*leg).end(BALL_OF_FOOT));
                EXPECT_LE(std::max(knee, foot) / frameTime, MOST_SPEED)
                    << name << ", sheet frame " << frames[place] << ": the " << what << " knee moves " << knee
                    << " units and the foot " << foot << " in " << frameTime << " ms";
            }
        }
    }
}

// The game shows the stance next: the rise ends upright and composed, where the stance begins.
TEST_P(FighterArt, GettingUpEndsComposedWhereTheStanceBegins) {
    // Content units. Further than this, the stance snaps the body into place.
    constexpr double MOST_CUT = 20;
    const Build& build = characterOf(GetParam()).looks().build;
    const FighterAnimation& animation = animationOf(GetParam(), "GETUP");
    const std::vector<FrameMoment> moments = frameMomentsOf(GetParam(), {"GETUP"});
    const Moment& risen = momentOf(moments, animation, animation.sequence.frames.back());
    const Performance stance(GetParam(), animationOf(GetParam(), "STANCE"), repertoireOf(GetParam()).at("STANCE"));
    const Moment upright = stance.moment(0);
    const Skeleton from(build, risen.pose, risen.air);
    const Skeleton to(build, upright.pose, upright.air);
    for (const auto& [what, joint] :
         {std::pair{"head", +[](const Skeleton& skeleton) { return skeleton.head.origin; }}, {"hips", hipsOf}}) {
        const double cut = length(joint(from) - joint(to));
        EXPECT_LE(cut, MOST_CUT) << "the " << what << " cuts " << cut
                                 << " units from the rise's last frame to the stance";
    }
    EXPECT_TRUE(risen.pose.expression != Expression::Hurt && risen.pose.expression != Expression::Out)
        << "the rise ends with the face in pain";
}

std::string nameOf(const testing::TestParamInfo<FighterId>& info) {
    return zorvane::fighterFigure(info.param).keyFrameKey;
}

INSTANTIATE_TEST_SUITE_P(Playable, FighterArt, testing::ValuesIn(zorvane::PLAYABLE_FIGHTERS), nameOf);
INSTANTIATE_TEST_SUITE_P(Minions, FighterArt, testing::ValuesIn(zorvane::MINIONS), nameOf);

TEST(SelectArt, EveryStanceAndNamePlateIsPaintedWhole) {
    const SheetLayout& sheet = zorvane::SelectFighterStanceSheetOptions;
    for (int frame = 1; frame <= sheet.numFrames(); ++frame) {
        SCOPED_TRACE(frame);
        expectWhole(paintedFrame(sheet, frame));
    }
}

// The stance is drawn over the names sprite, so a figure that reached the letters of the name would hide them.
TEST(SelectArt, NoStanceFallsOnTheLettersOfTheNameBesideIt) {
    constexpr int OPAQUE = 128;
    /// Round the faces of the letters, on both sides.
    constexpr double INK_LINE = 8;
    const SheetLayout& sheet = zorvane::SelectFighterStanceSheetOptions;
    for (const FighterId id : zorvane::PLAYABLE_FIGHTERS) {
        const zorvane::SelectFigure& figure = zorvane::selectFigure(id);
        const FrameRect& plate = sheet.frame(zorvane::FIRST_NAME_PLATE_FRAME + figure.namePlateFrame - 1);
        const Shape faces =
            ui::namePlateLettering(id, {1.0 * plate.width, 1.0 * plate.height}, ui::selectPlateRoom(id));
        Canvas letters(plate.width, plate.height);
        letters.fill(faces, WHITE);
        letters.stroke(faces, WHITE, INK_LINE);
        for (const int frame : figure.stance.frames) {
            const Canvas stance = paintedFrame(sheet, frame);
            const Vec2 bottomCentre{stance.width() / 2.0, 1.0 * stance.height()};
            int hidden = 0;
            for (int y = 0; y < letters.height(); ++y)
                for (int x = 0; x < letters.width(); ++x) {
                    const Vec2 onScreen = zorvane::NAME_PLATE_CORNER + Vec2{x + 0.5, y + 0.5};
                    const Vec2 inStance = bottomCentre + (onScreen - figure.position) * (1 / figure.scale);
                    const Vec2 pixel{std::floor(inStance.x), std::floor(inStance.y)};
                    hidden += letters.alphaAt(x, y) >= OPAQUE &&
                              countPixels(stance, {pixel.x, pixel.y, pixel.x + 1, pixel.y + 1}, OPAQUE) > 0;
                }
            EXPECT_EQ(hidden, 0) << zorvane::fighterFigure(id).keyFrameKey << ", frame " << frame;
        }
    }
}

} // namespace
} // namespace art::fighters
