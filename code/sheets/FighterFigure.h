// How a fighter appears: its sheets, the animations cut from them and the measures of its collision parts. The game
// builds its sprites from this and the art tool paints to it, so the two cannot drift apart.
#pragma once

#include "code/sheets/World.h"
#include "comvandrelengine/classes/combat/CollisionKeyFrame.h"
#include "platform/Geometry.h"
#include "platform/SheetLayout.h"

#include <map>
#include <string>
#include <vector>

namespace zorvane {

/// A sheet, and how its sprite is set up while the fighter faces right.
struct FighterSheet {
    const platform::SheetLayout* layout = nullptr;
    double scale = 1;
    platform::Vec2 anchor; ///< The point of a frame that lies on the fighter's position, before any mirroring.
    bool mirrored = false; ///< The frames are painted facing left.
};

struct FighterAnimation {
    const platform::SheetLayout* layout = nullptr; ///< That of one of the figure's sheets.
    platform::SpriteSequence sequence;
};

/// Rest places of the three collision parts, counted from the fighter's position with y upwards.
struct FighterBody {
    double armHeight = 0;
    platform::Vec2 torsoSize;
    platform::Vec2 torsoOffset;
    double footHeight = 0;
};

/// The box of an ARM or FOOT part, which hangs from the part's point and swings about it.
inline constexpr double LIMB_WIDTH = 50;
inline constexpr double LIMB_LENGTH = 150;

struct FighterFigure {
    std::string keyFrameKey;                  ///< Its entry in `FighterCollisionAnimations`.
    std::vector<FighterSheet> sheets;         ///< The main sheet first.
    std::vector<FighterAnimation> animations; ///< In the order of the animation set, "BLOCK" first.
    FighterBody body;
    /// How fast the fighter walks either way, in content units a second. Its walks are painted to go with it.
    double walkSpeed = 0;
};

const FighterFigure& fighterFigure(FighterId id);

/// The key frames of all eleven fighters, by `FighterFigure::keyFrameKey`.
const std::map<std::string, vandrel::CollisionAnimations>& FighterCollisionAnimations();

/// What the super moves show besides the fighter, each cut from its owner's super-move sheet.
extern const FighterAnimation PARTICLE_EFFECT;
extern const FighterAnimation GROUND_SPIKES_EFFECT;
extern const FighterAnimation FIRE_BIRD_EFFECT;
extern const FighterAnimation EXPLOSION_EFFECT;
extern const FighterAnimation ELECTRIC_HAIR_EFFECT;

} // namespace zorvane
