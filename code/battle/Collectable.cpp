/*
 * Makes the things a player can pick up and carries out what they give. Both kinds go through
 * create(), which takes a table of properties and the effect to run on touch. Each pickup then
 * looks after itself through two callbacks: one bobs it and ends its life by the clock, the other
 * answers a touch. Those callbacks use this object, the battle and its display, so all three must
 * still exist while pickups are in play.
 */
#include "code/battle/Collectable.h"

#include "code/sheets/GlobalSheet.h"

#include <stdexcept>

namespace zorvane {

using namespace vandrel;

// The update callback keeps a reference to its kind, so a kind must live as long as its pickups
// do. The two below are constants of the program for that reason.
struct Collectable::Kind {
    // Followed by a number it makes the object's name, and hasHealthDrink() finds drinks by it.
    const char* namePrefix;
    const char* region;
    int frame;
    double scale;
    PickupCategory category;
    // In milliseconds on the platform's clock: 15000 leaves a drink 15 seconds.
    double lifeTime;
    double bobSpeed; ///< Content units a second.
    const char* error;
};

namespace {

constexpr Collectable::Kind DRINK{.namePrefix = "HealthDrinkInstance",
                                  .region = "HealthDrink",
                                  .frame = frames::HEALTH_DRINK,
                                  .scale = 1,
                                  .category = HEALTH_DRINK,
                                  .lifeTime = 15000,
                                  .bobSpeed = 25,
                                  .error = "Unable to create instance of collectable: Moneky tail!"};

constexpr Collectable::Kind BAG{.namePrefix = "BagOMoneyInstance",
                                .region = "BagOMoney",
                                .frame = frames::MONEY_BAG,
                                .scale = 0.8,
                                .category = BAG_O_MONEY,
                                .lifeTime = 20000,
                                .bobSpeed = 0,
                                .error = "Unable to create instance of collectable: Ghost mode!"};

constexpr double BOB_REACH = 5;
constexpr double HEALING_SHARE = 0.45;
constexpr int COINS_IN_A_HANDFUL = 10;
constexpr int MOST_HANDFULS = 5;

constexpr const char* HEAL_EFFECT = "PickupHealthEffect";
constexpr double HEAL_EFFECT_TIME = 1000;
constexpr double HEAL_EFFECT_SCALE = 3;
constexpr Vec2 HEAL_EFFECT_BOUNDS{20, 20};

// Swings a pickup about the height it was made at. Height grows downwards, so rising subtracts:
// made at y = 540, it climbs to about 535, then sinks to about 545. The frame that finds the limit
// reached only turns it round. At speed 0 neither limit is met and the pickup stays put.
struct Bobbing {
    double normalHeight;
    double speed;
    bool isRising = true;

    void move(GameObject& pickup, double dt) {
        const double y = pickup.getPosition().y;
        if (isRising ? y <= normalHeight - BOB_REACH : y >= normalHeight + BOB_REACH)
            isRising = !isRising;
        else
            pickup.translate({0, (isRising ? -speed : speed) * dt});
    }
};

// The pickup reports a touch by the actor category, which the player is created with, but as a
// sensor it doesn't block anyone. Being static and without gravity, it moves only when its own
// update moves it.
void makeSensor(GameObject& pickup, const Collectable::Kind& kind) {
    pickup.addCollisionRegion({kind.region, SHAPE_RECTANGLE, {.density = 0.1, .bounce = 0, .friction = 0}});
    pickup.setCategoryBit(kind.category);
    pickup.setCollisionBit(ACTOR_CATEGORY);
    pickup.setSimulationType(STATIC_OBJECT);
    pickup.registerForCollision();
    pickup.setMakeGravityHaveEffect(false);
    pickup.setSensor(true);
}

// The common end of a pickup, whether its time ran out or it was touched.
void withdraw(GameObject& pickup) {
    pickup.setCurrentState(INACTIVE_STATE);
    pickup.setActive(false);
    pickup.hide();
}

} // namespace

GameObject& Collectable::CreateHealthDrink(Vec2 position) {
    return create(DRINK, position, [this] { heal(); });
}

GameObject& Collectable::CreateBagOMoney(Vec2 position) {
    return create(BAG, position, [this] {
        // The amount is drawn at the touch, not when the bag appears: a draw of 3 gives 30 coins,
        // and the range is 10 to 50.
        _mHud.addCoinsCollected(_mBattle.random().between(1, MOST_HANDFULS) * COINS_IN_A_HANDFUL);
    });
}

bool Collectable::hasHealthDrink() const {
    return !_mBattle.scene.getGameObjectWithNamePattern(DRINK.namePrefix).empty();
}

GameObject& Collectable::create(const Kind& kind, Vec2 position, std::function<void()> effect) {
    // The counter lives in the tallies and runs on from battle to battle, so a number isn't used
    // twice. Drinks and bags share it: a first drink ends in 1 and a bag after it in 2.
    const std::string name = kind.namePrefix + std::to_string(++_mBattle.tallies.pickupsMade);
    const platform::ImageSheetPtr& sheet = _mBattle.game.GlobalSheetIconImageSheet;
    // Tested before anything is added to the playfield, so a missing sheet leaves no half-made
    // pickup behind.
    if (!sheet)
        throw std::runtime_error(kind.error);

    auto& image = _mBattle.playfield().add<platform::Image>(sheet, kind.frame);
    image.setPosition(position).scaleBy(kind.scale);
    GameObject& pickup = *_mBattle.engine().scenes.createGameObject(name, image, _mBattle.scene.getId());
    makeSensor(pickup, kind);

    // Creation time and bobbing state are held by value, so each pickup has its own. The lambda is
    // mutable because bobbing changes its direction.
    pickup.setUpdate([&pickup, &kind, &clock = _mBattle.clock(), timeCreated = _mBattle.clock().now(),
                      bobbing = Bobbing{position.y, kind.bobSpeed}](double dt) mutable {
        bobbing.move(pickup, dt);
        if (clock.hasPassed(kind.lifeTime, timeCreated))
            withdraw(pickup);
    });
    pickup.setOnCollision([&pickup, effect = std::move(effect)](const CollisionRecord&) {
        // Taken out of play before the effect runs, so the effect already finds it withdrawn.
        withdraw(pickup);
        effect();
    });
    return pickup;
}

// A knocked-out player gains nothing, though the drink is used up by then. Otherwise the gain is
// 45% of the initial level, whatever is left: 450 for a player who began with 1000.
void Collectable::heal() {
    FighterActor& player = _mBattle.player();
    if (player.isKnockedOut())
        return;
    player.increaseHealthLevel(HEALING_SHARE * player.getInitialHealthLevel());
    playHealthPickupEffect();
}

// The sparkle is made at the first drink and used again for later ones. Its update switches it off
// when the animation ends, so it must be made active again before each play.
void Collectable::playHealthPickupEffect() {
    if (!_mPlayerFighterHealthPickup)
        _mPlayerFighterHealthPickup = createHealthPickupEffect();
    _mPlayerFighterHealthPickup->setActiveInScene(true);
    _mPlayerFighterHealthPickup->playAnimation(HEAL_EFFECT);
}

GameActor& Collectable::createHealthPickupEffect() {
    const auto [first, last] = frames::HEALTH_PICKUP_EFFECT;
    const AnimationState sparkle(_mBattle.game.GlobalSheetIconImageSheet,
                                 {HEAL_EFFECT, platform::frameRange(first, last), HEAL_EFFECT_TIME, 1});
    GameActor& effect = *_mBattle.engine().scenes.createGameActor(HEAL_EFFECT, AnimationStateSet({sparkle}),
                                                                  _mBattle.scene.getId(), HEAL_EFFECT_BOUNDS);
    effect.setPivot(platform::BOTTOM_CENTER);
    effect.scale({HEAL_EFFECT_SCALE, HEAL_EFFECT_SCALE});
    // Follows the player on each update, so the sparkle stays with a player who walks on, and puts
    // itself away once its animation has stopped.
    effect.setUpdate([this, &effect](double) {
        effect.setPosition(_mBattle.player().getPosition());
        effect.bringToFront();
        if (!effect.getActiveAnimation().isPlaying()) {
            effect.setActiveInScene(false);
            effect.hide();
        }
    });
    return effect;
}

} // namespace zorvane
