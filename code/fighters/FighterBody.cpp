/*
 * Gives a fighter an arm, a torso and a foot part, each with its own shape and a mask of what it
 * can meet. Every part hangs on an invisible rectangle that serves as its carrier.
 */
#include "code/fighters/FighterBody.h"

#include "code/sheets/FighterFigure.h"

namespace zorvane {

using namespace vandrel;

namespace {

constexpr Vec2 LIMB_MARKER_SIZE{5, 5};

CollisionRegion regionOf(EffectPart slot) {
    RegionParameters flesh{.density = 0.1, .bounce = 0, .friction = 0.1};
    if (slot == EP_TORSO)
        return {std::string(wordOf(slot)), SHAPE_RECTANGLE, flesh};

    // The limb starts at its carrier's origin and reaches LIMB_LENGTH along y, with half its width
    // on either side.
    constexpr double HALF = LIMB_WIDTH / 2;
    flesh.points = {{-HALF, 0}, {HALF, 0}, {HALF, LIMB_LENGTH}, {-HALF, LIMB_LENGTH}};
    return {std::string(wordOf(slot)), SHAPE_POLYGON, flesh};
}

} // namespace

void attachCollisionParts(FighterActor& fighter, FighterId id, FighterCategory side, Scene& scene,
                          platform::Display& display) {
    const auto attach = [&](EffectPart slot, Vec2 restOffset, int mask, platform::Group& parent, Vec2 size) {
        platform::DisplayObject& carrier = parent.add<platform::Rectangle>(size).setAlpha(0);
        CollisionPart& part = fighter.setCollisionPart(slot, restOffset, side, mask, carrier, {regionOf(slot)});
        part.ownerName = fighter.getName() + std::string(wordOf(slot));
    };

    const FighterBody& body = fighterFigure(id).body;
    const int otherSide = side == ACTOR_CATEGORY ? ENEMY_CATEGORY : ACTOR_CATEGORY;
    // Only the torso gets these bits. For a playable fighter on the player's side its mask is 1 |
    // 4 | 8 = 13, while the limbs keep 1; on the enemy side all three parts have 2.
    const int pickups = side == ACTOR_CATEGORY && isPlayable(id) ? HEALTH_DRINK | BAG_O_MONEY : 0;
    platform::Group& cell = scene.getCell(SCENE_FORGROUND_STATIC);
    attach(EP_ARM, {0, body.armHeight}, otherSide, cell, LIMB_MARKER_SIZE);
    attach(EP_TORSO, body.torsoOffset, otherSide | pickups, display.stage(), body.torsoSize);
    attach(EP_FOOT, {0, body.footHeight}, otherSide, cell, LIMB_MARKER_SIZE);
}

} // namespace zorvane
