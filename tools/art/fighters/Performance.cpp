#include "tools/art/fighters/Performance.h"

#include "tools/art/fighters/FighterPainter.h"
#include "tools/art/fighters/FrameSpace.h"
#include "tools/art/fighters/HitBoxes.h"
#include "tools/art/fighters/cast/Character.h"

#include <stdexcept>

namespace art::fighters {
namespace {

/// The last frame of an attack is this much of a frame short of the stance that follows it.
constexpr double SETTLING = 0.6;
/// From the hips to the ball of a kicking foot. Any further, and the leg would be slow to fold again.
constexpr double STRETCHED_LEG = 182;
/// The front of the brow, just inside the face's outline, in the head's measures.
constexpr Vec2 FOREHEAD{22, -8};

/// A frame that the sequence shows more than once counts where it is shown last.
std::vector<int> distinctFrames(const std::vector<int>& sequence) {
    std::vector<int> frames;
    for (const int frame : sequence) {
        std::erase(frames, frame);
        frames.push_back(frame);
    }
    return frames;
}

const Limb& limbOf(const Skeleton& skeleton, Striker striker) {
    switch (striker) {
    case Striker::NearHand:
        return skeleton.nearArm;
    case Striker::FarHand:
        return skeleton.farArm;
    case Striker::NearFoot:
        return skeleton.nearLeg;
    case Striker::FarFoot:
    case Striker::Head:
        break;
    }
    return skeleton.farLeg;
}

/// Carries the hips forwards. Feet in the air go with them, and the front foot steps up if they would pass it.
Pose lunged(Pose pose, double distance, bool mayStep) {
    constexpr double LEAST_LEAD = 42;
    pose.hip.x += distance;
    for (FootPose* foot : {&pose.nearFoot, &pose.farFoot})
        if (foot->ball.y > 0)
            foot->ball.x += distance;
    if (mayStep && pose.farFoot.ball.y <= 0)
        pose.farFoot.ball.x = std::max(pose.farFoot.ball.x, pose.hip.x + LEAST_LEAD);
    return pose;
}

Pose swungLimb(Pose pose, Striker striker, double degrees) {
    if (striker == Striker::NearHand || striker == Striker::FarHand) {
        ArmPose& arm = striker == Striker::NearHand ? pose.nearArm : pose.farArm;
        arm = {arm.upper - degrees, arm.fore - degrees, arm.grip};
    } else {
        FootPose& foot = striker == Striker::NearFoot ? pose.nearFoot : pose.farFoot;
        const Vec2 stretch = foot.ball - pose.hip;
        foot = {pose.hip + polar(std::min(length(stretch), STRETCHED_LEG), heading(stretch) - degrees),
                foot.pitch + degrees};
    }
    return pose;
}

/// Leans the body about the hips until the brow is at the target's height, and carries it forwards until it reaches.
Pose headFirst(Pose pose, const Build& build, Vec2 target) {
    constexpr int REFINEMENTS = 4;
    constexpr double STEEPEST = 0.95;
    for (int pass = 0; pass < REFINEMENTS; ++pass) {
        const Skeleton skeleton(build, pose);
        const Vec2 fromHips = skeleton.head(FOREHEAD) - skeleton.trunk.joint(0, 0);
        const double reach = length(fromHips);
        const double rise = std::clamp(target.y - skeleton.trunk.joint(0, 0).y, -STEEPEST * reach, STEEPEST * reach);
        pose.lean += heading({std::sqrt(reach * reach - rise * rise), rise}) - heading(fromHips);
        pose = lunged(pose, (target.x - Skeleton(build, pose).head(FOREHEAD).x) / build.legs, true);
    }
    return pose;
}

/// Swings the limb to the target's height, bent as it is, and moves the body until it reaches.
Pose aimed(Pose pose, const Build& build, Striker striker, Vec2 target) {
    constexpr int REFINEMENTS = 8;
    constexpr double STEEPEST = 0.9;
    if (striker == Striker::Head)
        return headFirst(pose, build, target);
    for (int pass = 0; pass < REFINEMENTS; ++pass) {
        const Skeleton skeleton(build, pose);
        const Limb& limb = limbOf(skeleton, striker);
        const Vec2 root = limb.upper.from;
        const double reach = length(limb.tip - root);
        const double rise = std::clamp(target.y - root.y, -STEEPEST * reach, STEEPEST * reach);
        const Vec2 wanted{std::sqrt(reach * reach - rise * rise), rise};
        pose = swungLimb(pose, striker, heading(wanted) - heading(limb.tip - root));
        pose = lunged(pose, (target.x - wanted.x - root.x) / build.legs, striker != Striker::FarFoot);
    }
    return pose;
}

/// Where the figure is painted, in its own measures.
Bounds drawnBounds(zorvane::FighterId id, const Pose& pose, const Air& air) {
    constexpr Vec2 SIZE{900, 640};
    constexpr Placement SKETCH{.origin = {SIZE.x / 2, SIZE.y * 0.8}, .scale = 0.5};
    Canvas sketch(static_cast<int>(SIZE.x), static_cast<int>(SIZE.y));
    sketch.placed(SKETCH, [&] { paintFighter(sketch, id, pose, air); });
    const Bounds drawn = paintedBounds(sketch);
    const auto measured = [&](double pixels, double origin) { return (pixels - origin) / SKETCH.scale; };
    return {measured(drawn.xMin, SKETCH.origin.x), measured(drawn.yMin, SKETCH.origin.y),
            measured(drawn.xMax, SKETCH.origin.x), measured(drawn.yMax, SKETCH.origin.y)};
}

/// A fighter that would not fit its frame is posed again so that it does. Standing, it bends its knees if it is too
/// tall, and if it reaches too far to one side it leans its body over its feet and draws in a foot that still reaches
/// out. In the air, it tucks its feet up if it is too tall. A body that sits or lies is left to its motion.
Pose keptInFrame(zorvane::FighterId id, Pose pose, const Air& air) {
    constexpr int PASSES = 4;
    // The sketch rounds to half a unit, and the frame to its own pixels.
    constexpr double MARGIN = 3;
    constexpr double LYING = 60; // The hips of a body that sits or lies are lower than this.
    const Bounds& room = air.room;
    // A body that is turned over has its feet anywhere but under it.
    constexpr double TURNED_OVER = 20;
    if (pose.hip.y < LYING || std::abs(pose.spin) > TURNED_OVER)
        return pose;
    const bool standing = std::min(pose.nearFoot.ball.y, pose.farFoot.ball.y) <= 0;
    for (int pass = 0; pass < PASSES; ++pass) {
        const Bounds drawn = drawnBounds(id, pose, air);
        const double tooTall = standing ? room.yMin + MARGIN - drawn.yMin : drawn.height() - room.height() + 2 * MARGIN;
        const double tooFar = standing && !pose.facingAway ? std::max(0.0, drawn.xMax - room.xMax + MARGIN) -
                                                                 std::max(0.0, room.xMin + MARGIN - drawn.xMin)
                                                           : 0;
        if (tooTall <= 0 && tooFar == 0)
            break;
        if (tooTall > 0 && standing)
            pose.hip.y -= tooTall;
        else if (tooTall > 0)
            for (FootPose* foot : {&pose.nearFoot, &pose.farFoot})
                foot->ball.y += tooTall;
        if (pass > 0)
            for (FootPose* foot : {&pose.nearFoot, &pose.farFoot})
                if (foot->ball.y <= 0 && (foot->ball.x - pose.hip.x) * tooFar > 0)
                    foot->ball.x -= tooFar;
        pose = lunged(pose, -tooFar, false);
    }
    return pose;
}

} // namespace

Performance::Performance(zorvane::FighterId id, const zorvane::FighterAnimation& animation, const Motion& motion)
    : _mId(id), _mAnimation(animation), _mBuild(characterOf(id).looks().build), _mMotion(motion),
      _mFrames(distinctFrames(animation.sequence.frames)) {
    if (motion.loops)
        std::ranges::sort(_mFrames);
    findStrikes();
    aimKeys();
}

Moment Performance::moment(int index) const {
    constexpr int SWING_STEPS = 8;
    const double time = timeAt(index);
    const Air air{driftAt(index), 1.0 * index / std::ssize(_mFrames), roomAt(index)};
    // A blow that lands is aimed at the end of its box, and is left where it is aimed.
    const bool striking = std::ranges::any_of(
        _mStrikes, [&](const Strike& strike) { return index >= strike.first && index <= strike.last; });
    Moment moment{.pose = striking ? _mMotion.at(time) : keptInFrame(_mId, _mMotion.at(time), air),
                  .air = air,
                  .speed = _mMotion.speed};
    if (!_mStrikes.empty())
        moment.striker = strikerAt(time, 0);
    for (std::size_t blow = 0; blow < _mStrikes.size(); ++blow) {
        if (_mStrikes[blow].first != index || index == 0)
            continue;
        for (int step = SWING_STEPS; step >= 0; --step)
            moment.swing.push_back(strikerAt(time - (HIT - WOUND) * step / SWING_STEPS, blow));
    }
    return moment;
}

void Performance::findStrikes() {
    const platform::SpriteSequence& sequence = _mAnimation.sequence;
    for (int place = 1; place <= std::ssize(sequence.frames); ++place) {
        const std::optional<Vec2> target = hitBoxes(zorvane::fighterFigure(_mId), sequence.name, place).strike();
        if (!target)
            continue;
        const auto index = static_cast<int>(std::ranges::find(_mFrames, sequence.frames[place - 1]) - _mFrames.begin());
        if (!_mStrikes.empty() && index <= _mStrikes.back().last + 1)
            _mStrikes.back().last = index;
        else if (_mStrikes.size() < _mMotion.blows.size())
            _mStrikes.push_back({index, index, {std::min(target->x, roomAt(index).xMax - TIP_MARGIN), target->y}});
    }
    if (_mStrikes.size() < _mMotion.blows.size())
        throw std::logic_error(_mAnimation.layout->file + ": a blow of " + sequence.name + " has no hit box");
}

void Performance::aimKeys() {
    for (std::size_t blow = 0; blow < _mStrikes.size(); ++blow) {
        const double start = BEATS_PER_BLOW * static_cast<double>(blow);
        for (Key& key : _mMotion.keys)
            if (key.aimed && key.at >= start + HIT && key.at <= start + FOLLOWED)
                key.pose = aimed(key.pose, _mBuild, _mMotion.blows[blow], _mStrikes[blow].target);
    }
}

double Performance::timeAt(double index) const {
    const auto count = static_cast<double>(_mFrames.size());
    if (_mMotion.loops)
        return index / count - std::floor(index / count);
    if (_mStrikes.empty())
        return index / std::max(1.0, count - 1);

    std::vector<double> beats{std::min(-1, _mStrikes.front().first - 2) * 1.0};
    for (const Strike& strike : _mStrikes)
        beats.insert(beats.end(), {strike.first - 1.0, strike.first * 1.0, strike.last * 1.0});
    beats.push_back(count - 1 + SETTLING);
    const auto next = std::lower_bound(beats.begin() + 1, beats.end() - 1, index);
    return static_cast<double>(next - beats.begin()) - (*next - index) / (*next - *(next - 1));
}

Vec2 Performance::strikerAt(double time, std::size_t blow) const {
    constexpr Vec2 MIDDLE_OF_HAND_OR_FOOT{14, 0};
    const Skeleton skeleton(_mBuild, _mMotion.at(time));
    const Striker striker = _mMotion.blows[blow];
    return striker == Striker::Head ? skeleton.head(FOREHEAD) : limbOf(skeleton, striker).end(MIDDLE_OF_HAND_OR_FOOT);
}

Vec2 Performance::driftAt(int index) const {
    constexpr double DRIFT_OF_A_DASH = 5;
    constexpr double DRIFT_PER_UNIT = 0.045;
    constexpr double MOST_FORWARD_DRIFT = 0.4;
    constexpr double MEMORY = 2;
    const auto chestAt = [this](double when) {
        return Skeleton(_mBuild, _mMotion.at(timeAt(when))).trunk.joint(70, 0);
    };
    const Vec2 travelled = chestAt(index) - chestAt(index - MEMORY);
    const double speed = _mMotion.speed;
    // A body falls no faster than its hair, which may float as it drops but is never flung up over it.
    constexpr double MOST_LIFT = 0.7;
    const Vec2 lag{std::max(-travelled.x * DRIFT_PER_UNIT, -3.0),
                   std::clamp(travelled.y * DRIFT_PER_UNIT / 2, -1.0, MOST_LIFT)};
    const Vec2 drift = lag + Vec2{-DRIFT_OF_A_DASH * speed, std::max(0.0, speed)} * std::abs(speed);
    // Hair that was blown right over the head would coil.
    return {std::min(drift.x, MOST_FORWARD_DRIFT), drift.y};
}

Bounds Performance::roomAt(int index) const {
    return frameSpace(_mId, *_mAnimation.layout, _mFrames[index]).room();
}

} // namespace art::fighters
