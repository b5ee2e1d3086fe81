// The five layers of a scene, bottom to top. The lower three scroll; game objects live in the fourth.
#pragma once

#include <array>

namespace vandrel {

enum SceneLayer {
    SCENE_BACKGROUND_LAYER = 100,
    SCENE_MIDGROUND_LAYER = 200,
    SCENE_FORGROUND_LAYER = 300,
    SCENE_FORGROUND_STATIC = 400,
    SCENE_UI_LAYER = 500,
};

inline constexpr std::array SCENE_LAYERS{SCENE_BACKGROUND_LAYER, SCENE_MIDGROUND_LAYER, SCENE_FORGROUND_LAYER,
                                         SCENE_FORGROUND_STATIC, SCENE_UI_LAYER};
inline constexpr std::array SCROLLING_LAYERS{SCENE_BACKGROUND_LAYER, SCENE_MIDGROUND_LAYER, SCENE_FORGROUND_LAYER};

/// The share of the camera's step by which a layer scrolls.
constexpr double parallaxOf(SceneLayer layer) {
    switch (layer) {
    case SCENE_BACKGROUND_LAYER:
        return 0.05;
    case SCENE_MIDGROUND_LAYER:
        return 0.2;
    case SCENE_FORGROUND_LAYER:
        return 1;
    default:
        return 0;
    }
}

} // namespace vandrel
