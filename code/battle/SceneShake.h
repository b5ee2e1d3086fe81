// The up and down with which the scenery answers a hit. The fighters and the interface do not shake.
#pragma once

#include "comvandrelengine/classes/scene/GameSceneManagerScene.h"
#include "comvandrelengine/classes/scene/GameScroller.h"

#include <vector>

namespace zorvane {

class SceneShake {
public:
    explicit SceneShake(vandrel::Scene& scene) : _mScene(scene) {}

    /// A hit without damage shakes nothing.
    void addHit(double damage);
    /// Moves every shake on; the newest is the one that shows.
    void shakeSceneManager(double dt);
    /// Puts the layers at rest unless a shake is running. A super move leaves them where it found them, which may be
    /// in the middle of a shake.
    void settle();

private:
    void displaceLayers(double y);

    vandrel::Scene& _mScene;
    std::vector<vandrel::ShakeFunction> _mSceneShakePool;
};

} // namespace zorvane
