// What the six super moves show besides the fighter, and how the game puts each on the screen.
//
// An effect is painted as it is seen while its owner faces right: in content units, with the origin at the sprite's
// position. Its scale, turn and mirroring are undone on the way into the frame.
#pragma once

#include "code/sheets/FighterFigure.h"
#include "tools/art/paint/Jobs.h"

namespace art {

/// Where a fighter stands as a battle starts.
inline constexpr Vec2 STARTING_PLACE{0.55 * zorvane::W, zorvane::STANDING_LINE};

struct Effect {
    std::string name;
    const zorvane::FighterAnimation* animation = nullptr;
    Vec2 anchor;
    /// The sprites that show a frame, with their owner at `STARTING_PLACE`. The frame is painted for the first.
    std::function<std::vector<Placement>(int index)> sprites;
    int paintedFrames = 0; ///< Those that follow in the animation stay transparent.
    void (*paint)(Canvas&, int index) = nullptr;
};

/// For an effect of one sprite.
inline auto alwaysAt(const Placement& sprite) {
    return [sprite](int) { return std::vector{sprite}; };
}

Effect goldenEruption();
Effect groundSpikes();
Effect fireBird();
Effect explosion();
Effect sandstorm();
Effect electricHair();

std::vector<Effect> superMoveEffects();

/// The job for the frame at `index` of the effect's animation.
Job effectJob(const Effect& effect, int index);

void addEffectJobs(Jobs& jobs);

} // namespace art
