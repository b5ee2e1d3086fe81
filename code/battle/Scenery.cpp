/*
 * Adds the scenery that lives alongside the fighters: a dark screen, drifting clouds and shadows.
 * The clouds and shadows become game objects whose update callbacks then move them each frame
 * without further calls.
 */
#include "code/battle/Scenery.h"

#include "code/sheets/GlobalSheet.h"
#include "code/shell/Widgets.h"

namespace zorvane {

using namespace vandrel;
using platform::Color;
using platform::Handle;
using platform::Image;

namespace {

constexpr double DARK_SCREEN_ALPHA = 0.6;

constexpr double CLOUD_SPEED = 5; // Content units a second.
constexpr double CLOUDS_GONE_AT = -50;
constexpr double CLOUDS_RETURN_AT = W + 500;
constexpr double CLOUDS_SHADE_FROM = -700;
constexpr Color CLOUD_SHADE = Color::grey(0.8);

constexpr double SHADOW_ALPHA = 0.85;
constexpr double SHADOW_RISE = 20;

// Once their right edge has passed -50, the clouds jump to the right of the screen. Until then the
// ground is shaded while their left edge is at -700 or beyond, and white otherwise; at 5 units a
// second, the way from 0 to there takes 140 seconds.
void drift(Image& clouds, Image& ground, double dt) {
    if (clouds.x() + clouds.width() < CLOUDS_GONE_AT)
        clouds.setX(CLOUDS_RETURN_AT);
    else
        ground.setTint(clouds.x() <= CLOUDS_SHADE_FROM ? CLOUD_SHADE : platform::WHITE);
    clouds.translate({-CLOUD_SPEED * dt, 0});
}

} // namespace

platform::Rectangle& addRageDarkScreen(const BattleContext& battle) {
    platform::Rectangle& dark =
        addShade(battle.scene.getCell(SCENE_FORGROUND_LAYER), {-2 * W, -100}, {5 * W, 5 * H}, DARK_SCREEN_ALPHA);
    // It starts hidden, and the caller gets the reference with which to show it.
    dark.setVisible(false);
    return dark;
}

void driftClouds(const BattleContext& battle, const ActiveStage& stage) {
    Image* clouds = stage.piece("clouds");
    if (!clouds)
        return;
    // Becoming a game object takes the picture into the fighters' layer.
    platform::Group& sky = *clouds->parent();
    GameObject& object = *battle.engine().scenes.createGameObject("StageClouds", *clouds, battle.scene.getId());
    // The parent was noted before the object was made, so the clouds can now go back to it.
    sky.insert(*clouds);
    object.setUpdate([clouds, ground = Handle(stage.foreground())](double dt) { drift(*clouds, *ground, dt); });
}

void addShadow(const BattleContext& battle, std::string name, FighterActor& owner, double scale) {
    Image& image = battle.playfield().add<Image>(battle.game.GlobalSheetIconImageSheet, frames::FIGHTER_SHADOW);
    image.scaleBy(scale).setAlpha(SHADOW_ALPHA).setPosition(owner.getPosition() - Vec2{0, SHADOW_RISE});
    GameObject& shadow = *battle.engine().scenes.createGameObject(std::move(name), image, battle.scene.getId());
    shadow.setToBack();
    // Only x follows the fighter, set back against its facing direction; y keeps its value from
    // creation, so the shadow stays on the ground in a jump. Once the fighter is gone, the shadow
    // stops where it is.
    shadow.setUpdate([&image, fighter = Handle(owner)](double) {
        if (fighter)
            image.setX((fighter->getPosition() - fighter->forward(FACING_SHIFT)).x);
    });
}

} // namespace zorvane
