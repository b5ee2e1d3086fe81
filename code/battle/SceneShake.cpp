/*
 * Keeps a pool of running shakes, one for each damaging hit, and applies their vertical offsets to
 * the scrolling layers.
 */
#include "code/battle/SceneShake.h"

#include <algorithm>

namespace zorvane {

using namespace vandrel;

namespace {

struct ShakeTier {
    double leastDamage;
    double amplitude;
    double seconds;
};

constexpr ShakeTier SHAKE_TIERS[] = {{20, 3, 1}, {18, 2, 0.8}, {0, 5, 0.5}};
constexpr double SHAKE_FREQUENCY = 20;

} // namespace

void SceneShake::addHit(double damage) {
    if (damage <= 0)
        return;
    // The tiers stand in falling order and the first match wins: damage 19 misses 20 and takes the
    // tier from 18.
    const ShakeTier& tier =
        *std::ranges::find_if(SHAKE_TIERS, [=](const ShakeTier& each) { return damage >= each.leastDamage; });
    _mSceneShakePool.push_back(GameScroller::cameraShake(tier.amplitude, SHAKE_FREQUENCY, tier.seconds));
}

void SceneShake::shakeSceneManager(double dt) {
    for (auto shake = _mSceneShakePool.begin(); shake != _mSceneShakePool.end();) {
        // An offset of 0 marks a shake as over. It is applied before the shake is erased, which
        // brings the layers back to rest.
        const double offset = (*shake)(dt).y;
        displaceLayers(offset);
        shake = offset == 0 ? _mSceneShakePool.erase(shake) : std::next(shake);
    }
}

void SceneShake::settle() {
    if (_mSceneShakePool.empty())
        displaceLayers(0);
}

void SceneShake::displaceLayers(double y) {
    for (const SceneLayer layer : SCROLLING_LAYERS)
        _mScene.getLayerTileManager(layer)->getRootLayer().setY(y);
}

} // namespace zorvane
