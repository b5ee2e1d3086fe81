// A motion played out over the frames of one animation. An attack takes its timing and its aim from the key frames of
// its hit boxes, so the drawn limb is out when the box is, and ends where the box does.
#pragma once

#include "code/sheets/FighterFigure.h"
#include "tools/art/fighters/body/Skeleton.h"
#include "tools/art/fighters/motion/Motion.h"

namespace art::fighters {

/// What a striking hand or foot and its outline take up beyond its tip. A blow whose box ends beyond the frame is
/// drawn reaching this far short of the frame's edge.
inline constexpr double TIP_MARGIN = 7;

/// All that one frame shows.
struct Moment {
    Pose pose;
    Air air{};
    Points swing{};   ///< The way that a blow has just come, ending at the limb; empty unless it lands on this frame.
    Vec2 striker{};   ///< Where the hand or foot of the first blow is.
    double speed = 0; ///< As `Motion::speed`.
};

class Performance {
public:
    Performance(zorvane::FighterId id, const zorvane::FighterAnimation& animation, const Motion& motion);

    /// The frames of the sheet that the animation shows, each once, in order.
    const std::vector<int>& frames() const { return _mFrames; }
    /// `index` counts through `frames` from 0.
    Moment moment(int index) const;

private:
    /// A run of frames on which a hit box is out.
    struct Strike {
        int first;
        int last;
        Vec2 target;
    };

    void findStrikes();
    void aimKeys();
    double timeAt(double index) const;
    Vec2 strikerAt(double time, std::size_t blow) const;
    Vec2 driftAt(int index) const;
    Bounds roomAt(int index) const;

    zorvane::FighterId _mId;
    const zorvane::FighterAnimation& _mAnimation;
    Build _mBuild;
    Motion _mMotion;
    std::vector<int> _mFrames;
    std::vector<Strike> _mStrikes;
};

} // namespace art::fighters
