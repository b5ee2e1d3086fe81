#include "code/sheets/SelectSheet.h"
#include "tools/art/Catalogue.h"
#include "tools/art/fighters/FighterPainter.h"
#include "tools/art/fighters/HitBoxes.h"
#include "tools/art/fighters/cast/Character.h"
#include "tools/art/fighters/motion/Repertoires.h"
#include "tools/art/ui/NamePlate.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <optional>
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

// Both walks show the frames of "WALK1", the second carrying the fighter backwards at another pace.
TEST_P(FighterArt, PlantedFootKeepsItsPlaceOnTheGroundWhicheverWayTheFighterWalks) {
    // The game's walking speeds, in content units a second.
    static const std::map<FighterId, double> WALKING_SPEEDS{
        {FighterId::NIGERIA_WEMBARA, 380}, {FighterId::GHANA_TESONA, 250},       {FighterId::KENYA_LORUN_VARUTE, 400},
        {FighterId::EGYPT_SEKHORA, 400},   {FighterId::SOUTH_AFRICA_TUVO, 400},  {FighterId::ETHOPIA_SAFARI, 400},
        {FighterId::ZULU_WARRIOR, 250},    {FighterId::ASHANTI_WARRIOR, 400},    {FighterId::MASAI_WARRIOR, 400},
        {FighterId::MUMMY_WARRIOR, 400},   {FighterId::NAIJA_NINJA_WARRIOR, 400}};
    // About four pixels of the sheet.
    constexpr double MOST_SLIP = 8;
    const Performance walk(GetParam(), animationOf(GetParam(), "WALK1"), repertoireOf(GetParam()).at("WALK1"));
    for (const auto& [name, direction] : {std::pair{"WALK1", 1}, {"WALK2", -1}}) {
        const platform::SpriteSequence& sequence = animationOf(GetParam(), name).sequence;
        const auto count = std::ssize(sequence.frames);
        const double travel = direction * WALKING_SPEEDS.at(GetParam()) * sequence.time / 1000 / count;
        for (int place = 0; place < count; ++place) {
            const auto before = groundedFeet(GetParam(), walk, sequence.frames[place]);
            const auto after = groundedFeet(GetParam(), walk, sequence.frames[(place + 1) % count]);
            for (int side = 0; side < 2; ++side)
                if (before[side] && after[side]) {
                    EXPECT_LT(std::abs(after[side]->x + travel - before[side]->x), MOST_SLIP)
                        << name << " from frame " << sequence.frames[place] << (side == 0 ? ", near" : ", far")
                        << " foot";
                }
        }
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
