/*
 * Projects the trunk's ovals onto the screen. `slice` interpolates and turns the oval at a level,
 * `spineAt` and `leanAt` place and tilt it, and `at` joins them into a point on the visible half.
 */
#include "tools/art/fighters/body/Trunk.h"

#include <array>

namespace art::fighters {
namespace {

struct Section {
    double level;
    double halfWidth;
    double halfDepth;
    double forward;
    double Build::*breadth;
};

// Levels must rise strictly, because `slice` searches upwards and divides by the gap between
// neighbours.
constexpr std::array<Section, 12> SECTIONS{{
    {-16, 17, 12, -2, &Build::hips},
    {-4, 27, 20, -3, &Build::hips},
    {14, 25, 18, -1, &Build::hips},
    {30, 22.5, 16.5, 1, &Build::waist},
    {42, 25.5, 18.5, 2, &Build::waist},
    {56, 32, 22, 2.5, &Build::chest},
    {68, 36, 24.5, 3.5, &Build::chest},
    {81, 37, 22, 2, &Build::chest},
    {91, 31, 16, -1, &Build::chest},
    {99, 18, 12.5, -1, &Build::chest},
    {105, 11, 10.5, 0, &Build::chest},
    {122, 9.5, 9.5, 3, &Build::chest},
}};

/// The hips follow the chest's turn only halfway from here.
constexpr double RESTING_TURN = 40;
/// The viewer looks down a little, so a level ring dips in the middle by this share of its radius.
constexpr double RING_DIP = 0.13;
constexpr double SPINE_LENGTH = 100;

} // namespace

Trunk::Trunk(const Build& build, const Pose& pose, Vec2 hip) : _mBuild(build), _mPose(pose), _mHip(hip) {}

Vec2 Trunk::at(double bearing, double level, double swell) const {
    const Slice ring = slice(level);
    // Angle 0 is the right-hand edge and 180 the left, so clamping puts hidden bearings on the
    // outline.
    const Vec2 round = polar(ring.radius + swell, std::clamp(bearing - ring.frontBearing, 0.0, 180.0));
    return spineAt(level) + turned({ring.centre + round.x, RING_DIP * round.y}, leanAt(level));
}

double Trunk::inView(double bearing, double level) const {
    const double front = slice(level).frontBearing;
    return std::clamp(bearing, front, front + 180);
}

Vec2 Trunk::joint(double level, double aside) const {
    return spineAt(level) + polar(-aside * std::sin(radians(turnAt(level))), leanAt(level));
}

double Trunk::leanAt(double level) const {
    // A curl of 20 leans level 0 back by 10 degrees, leaves level 50 alone and tips level 100
    // forwards by 10.
    return _mPose.spin + _mPose.lean + _mPose.curl * (level / SPINE_LENGTH - 0.5);
}

Shape Trunk::outline() const {
    Points edge;
    for (const Section& section : SECTIONS) {
        edge.push_back(at(FIRST_BEARING, section.level));
        // Putting left points in front and right ones behind yields one loop: down the left side,
        // then up the right.
        edge.insert(edge.begin(), at(LAST_BEARING, section.level));
    }
    return blob(edge);
}

Shape Trunk::patch(const Points& places) const {
    return blob(places).mapped([this](Vec2 place) { return at(place.x, place.y); });
}

Trunk::Slice Trunk::slice(double level) const {
    // Leaving out both ends guarantees a section below, and the clamped share holds the end ovals
    // for levels outside the table.
    const auto above = std::find_if(SECTIONS.begin() + 1, SECTIONS.end() - 1,
                                    [level](const Section& section) { return section.level >= level; });
    const Section& below = *(above - 1);
    const double share = std::clamp((level - below.level) / (above->level - below.level), 0.0, 1.0);
    const auto measure = [&](double Section::*field) {
        return mix(below.*field * _mBuild.*below.breadth, (*above).*field * _mBuild.*above->breadth, share);
    };
    const Vec2 facing = polar(1, turnAt(level));
    // At level 81 on an ordinary build, the radius is 22 in profile and 37 from the front.
    const Vec2 extent{measure(&Section::halfDepth) * facing.x, measure(&Section::halfWidth) * facing.y};
    return {measure(&Section::forward) * facing.x, length(extent), -heading(extent)};
}

double Trunk::turnAt(double level) const {
    // With a turn of 0, the hips stay at 20 up to level 10, and the chest reaches 0 at level 70.
    return mix(RESTING_TURN, _mPose.turn, mix(0.5, 1, smoothStep(10, 70, level)));
}

Vec2 Trunk::spineAt(double level) const {
    // The chord of an even bend leans as the bend does at its middle.
    return _mHip + turned({0, -level * _mBuild.trunk}, leanAt(level / 2));
}

} // namespace art::fighters
