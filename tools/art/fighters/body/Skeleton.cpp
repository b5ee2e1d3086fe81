#include "tools/art/fighters/body/Skeleton.h"

namespace art::fighters {
namespace {

constexpr double UPPER_ARM = 52;
constexpr double FOREARM = 47;

constexpr double THIGH = 74;
constexpr double SHIN = 72;
constexpr double SHOULDER_LEVEL = 81;
constexpr double SHOULDER_ASIDE = 34;
constexpr double HIP_ASIDE = 13;
constexpr double NAPE_LEVEL = 110;
constexpr Vec2 HEAD_FROM_NAPE{4, -17};
constexpr Vec2 KNUCKLES{24, 0};
constexpr Vec2 FINGERTIPS{35, 5};
constexpr Vec2 TOES{35, 11};
constexpr Vec2 HEEL{-9, 13};
constexpr double JOINT_RADIUS = 10;
constexpr double KNEE_TURN_OUT = 0.5;
constexpr double PALM_BEND = -68;
/// The head stays more upright than the chest.
constexpr double HEAD_FOLLOW = 0.35;

Vec2 onScreen(Vec2 place) {
    return {place.x, -place.y};
}

Vec2 foremost(const Points& places) {
    return std::ranges::max(places, {}, &Vec2::x);
}

/// Hands and feet grow less than the limbs that carry them.
double endScale(double girth) {
    return mix(1, girth, 0.6);
}

/// The end of a bone, which swings up as far as it must to stay `clearance` above the ground.
Vec2 aboveGround(Vec2 root, Vec2 bone, double clearance) {
    const double drop = std::max(-clearance - root.y, -length(bone));
    if (bone.y <= drop)
        return root + bone;
    return root +
           Vec2{std::copysign(std::sqrt(std::max(0.0, length(bone) * length(bone) - drop * drop)), bone.x), drop};
}

/// A thick trunk lies higher on the ground than a slim one.
Trunk trunkOf(const Build& build, const Pose& pose) {
    const Vec2 hip = onScreen(pose.hip) * build.legs;
    const double sunk = std::max(0.0, Trunk(build, pose, hip).outline().bounds().yMax + 2);
    return {build, pose, hip - Vec2{0, sunk}};
}

Placement headOf(const Build& build, const Pose& pose, const Trunk& trunk) {
    const double angle = pose.spin + pose.nod + HEAD_FOLLOW * (trunk.leanAt(NAPE_LEVEL) - pose.spin);
    return {trunk.joint(NAPE_LEVEL, 0) + turned(HEAD_FROM_NAPE * build.head, angle), angle, build.head};
}

Limb armOf(const Build& build, const Pose& pose, const Trunk& trunk, bool near) {
    const ArmPose& arm = near ? pose.nearArm : pose.farArm;
    const Vec2 shoulder = trunk.joint(SHOULDER_LEVEL, (near ? 1 : -1) * SHOULDER_ASIDE * build.chest);
    // Bracers and cuffs stand off the arm, and an arm that lies on the ground keeps them out of it.
    constexpr double WORN = 5;
    const double thickness = JOINT_RADIUS * build.armGirth + WORN;
    const Vec2 elbow = aboveGround(shoulder, polar(UPPER_ARM * build.arms, 90 - arm.upper + pose.spin), thickness);
    const Vec2 wrist = aboveGround(elbow, polar(FOREARM * build.arms, 90 - arm.fore + pose.spin), thickness);
    const double bend = arm.grip == Grip::Palm ? PALM_BEND : 0;
    const Vec2 fingers =
        aboveGround(wrist, polar(KNUCKLES.x * endScale(build.armGirth), heading(wrist - elbow) + bend), thickness);
    const Placement hand{wrist, heading(fingers - wrist), endScale(build.armGirth)};
    const Vec2 reach = arm.grip == Grip::Fist ? KNUCKLES : FINGERTIPS;
    return {.upper = {shoulder, elbow, build.armGirth},
            .lower = {elbow, wrist, build.armGirth},
            .end = hand,
            .near = near,
            .grip = arm.grip,
            .tip = foremost({hand(reach), elbow + Vec2{JOINT_RADIUS, 0}})};
}

/// A foot on the ground is dragged along it, and one in the air straight towards the hip.
Vec2 withinReach(Vec2 stretch, double reach, bool grounded) {
    if (length(stretch) <= reach)
        return stretch;
    if (grounded && std::abs(stretch.y) < reach)
        return {std::copysign(std::sqrt(reach * reach - stretch.y * stretch.y), stretch.x), stretch.y};
    return unit(stretch) * reach;
}

Vec2 kneeBetween(Vec2 hip, Vec2 ankle, double thigh, double shin) {
    const double span = length(ankle - hip);
    const double along = (thigh * thigh - shin * shin + span * span) / (2 * span);
    return hip + turned({along, -std::sqrt(std::max(0.0, thigh * thigh - along * along))}, heading(ankle - hip));
}

Limb legOf(const Build& build, const Pose& pose, const Trunk& trunk, bool near) {
    const FootPose& foot = near ? pose.nearFoot : pose.farFoot;
    const Vec2 hip = trunk.joint(0, (near ? 1 : -1) * HIP_ASIDE * build.hips);
    const Vec2 ball = (onScreen(pose.hip) + turned(onScreen(foot.ball - pose.hip), pose.spin)) * build.legs;
    const bool grounded = ball.y > -1;

    Placement sole{{}, foot.pitch + pose.spin, endScale(build.legGirth)};
    Vec2 ankle = ball - sole(BALL_OF_FOOT);
    ankle.y = std::min({ankle.y, -sole(HEEL).y, grounded ? 0 : -sole(TOES).y});
    sole.origin = hip + withinReach(ankle - hip, (THIGH + SHIN - 0.3) * build.legs, grounded);

    // A leg that is braced behind the body turns its knee out, towards the viewer, and so looks straighter.
    const double braced =
        smoothStep(0, 45, hip.x - sole.origin.x) * smoothStep(-25, -1, ball.y) * smoothStep(70, 115, pose.hip.y);
    Vec2 knee = mix(kneeBetween(hip, sole.origin, THIGH * build.legs, SHIN * build.legs), mix(hip, sole.origin, 0.5),
                    KNEE_TURN_OUT * braced);
    knee.y = std::min(knee.y, -JOINT_RADIUS * build.legGirth);
    return {.upper = {hip, knee, build.legGirth},
            .lower = {knee, sole.origin, build.legGirth},
            .end = sole,
            .near = near,
            .toeBend = grounded ? std::max(0.0, foot.pitch) : 0,
            .tip = foremost({sole(TOES), sole(HEEL), knee + Vec2{JOINT_RADIUS, 0}})};
}

} // namespace

Vec2 Bone::operator()(Vec2 place) const {
    const Vec2 along = unit(to - from);
    return mix(from, to, place.x) + Vec2{-along.y, along.x} * (place.y * girth);
}

Skeleton::Skeleton(const Build& build, const Pose& pose, const Air& air)
    : trunk(trunkOf(build, pose)), head(headOf(build, pose, trunk)), nearArm(armOf(build, pose, trunk, true)),
      farArm(armOf(build, pose, trunk, false)), nearLeg(legOf(build, pose, trunk, true)),
      farLeg(legOf(build, pose, trunk, false)), expression(pose.expression), wind(onScreen(pose.gust + air.drift)),
      phase(air.phase), room(air.room) {}

Points Skeleton::trail(Vec2 root, Vec2 stalk, double lag, double stiffness) const {
    constexpr int LINKS = 6;
    constexpr Vec2 WEIGHT_AND_BREEZE{-0.22, 1};
    constexpr double GIVE = 0.5;
    constexpr double GALE_FAN = -16;
    constexpr double CLEARANCE = 8;
    // The longest things are capes, which are broad as well.
    const double clearance = std::max(CLEARANCE, 0.2 * length(stalk));
    // A gale takes hold at the very root, and fans neighbours out.
    const double gale = smoothStep(4, 7, length(wind)) * (1 - stiffness);
    const Vec2 pull = turned(unit(WEIGHT_AND_BREEZE + wind), GALE_FAN * gale * std::cos(radians(180 * lag)));
    const double flutter = 13 + 17 * std::min(1.0, length(wind));

    const double floor = std::min(room.yMax, 0.0) - CLEARANCE;
    // Once it meets the ground it lies along it, the way that it was going from the root: a ripple in its last link
    // does not turn it back under itself.
    double lyingTowards = 0;
    Points spine{root};
    Vec2 direction = unit(mix(unit(stalk), pull, gale));
    for (int link = 1; link <= LINKS; ++link) {
        const double share = static_cast<double>(link) / LINKS;
        const double ripple = flutter * share * std::sin(radians(360 * (phase + lag - 0.8 * share)));
        const Vec2 last = spine.back();
        const Vec2 step = turned(direction, ripple) * (length(stalk) / LINKS);
        Vec2 next = last + step;
        if (next.y > floor && step.y > 0) {
            const double lowest = room.xMin + clearance;
            const double highest = room.xMax - clearance;
            if (lyingTowards == 0)
                lyingTowards = std::abs(next.x - root.x) > 0.05 * length(next - root)
                                   ? std::copysign(1, next.x - root.x)
                                   : std::copysign(1, stalk.x + pull.x);
            const double above = std::max(0.0, floor - last.y);
            const double along = std::sqrt(std::max(0.0, dot(step, step) - above * above));
            // Where the room ends, it folds back under the body.
            if (const double x = last.x + lyingTowards * along; x < lowest || x > highest)
                lyingTowards = -lyingTowards;
            next = Vec2{last.x + lyingTowards * along, std::max(last.y, floor)};
        }
        next.x = std::clamp(next.x, room.xMin + clearance, room.xMax - clearance);
        next.y = std::clamp(next.y, room.yMin + CLEARANCE, floor);
        spine.push_back(next);
        direction = unit(mix(direction, pull, GIVE * (1 - stiffness)));
    }
    return spine;
}

} // namespace art::fighters
