// The trunk and neck as a solid: a stack of ovals along a bent spine, turned towards the viewer. Muscles and clothes
// are laid on its surface, so they wrap round it and turn with it.
//
// A place on the surface is a bearing and a level. Bearing 0 is the breastbone, 90 the near side, 180 the spine, and
// both -90 and 270 the far side. Level 0 is the hip joints, 30 the waist, 66 the chest and 105 the neck.
#pragma once

#include "tools/art/fighters/body/Build.h"
#include "tools/art/fighters/body/Pose.h"
#include "tools/art/paint/Shape.h"

namespace art::fighters {

inline constexpr double FIRST_BEARING = -90;
inline constexpr double LAST_BEARING = 270;

class Trunk {
public:
    Trunk(const Build& build, const Pose& pose, Vec2 hip);

    /// A place on the hidden side comes out on the outline. `swell` lifts it off the skin.
    Vec2 at(double bearing, double level, double swell = 0) const;
    /// The bearing itself if it is in view, and otherwise that of the outline next to it.
    double inView(double bearing, double level) const;
    /// A joint that lies `aside` units from the spine towards the near side.
    Vec2 joint(double level, double aside) const;
    /// Degrees forwards.
    double leanAt(double level) const;
    Shape outline() const;
    /// A rounded patch through places given as {bearing, level}.
    Shape patch(const Points& places) const;

private:
    /// The oval at one level as the viewer sees it.
    struct Slice {
        double centre;
        double radius;
        double frontBearing;
    };

    Slice slice(double level) const;
    double turnAt(double level) const;
    Vec2 spineAt(double level) const;

    Build _mBuild;
    Pose _mPose;
    Vec2 _mHip;
};

} // namespace art::fighters
