// What the game asks of an ad network.
#pragma once

#include "platform/Geometry.h"

#include <functional>
#include <string>

namespace platform {

struct AdPlacement {
    Vec2 position;
    int interval = 0; ///< Seconds between two ads.
    bool testMode = false;
    bool isBackButtonEnabled = true;
};

class Ads {
public:
    using Listener = std::function<void(bool succeeded)>;

    virtual ~Ads() = default;
    virtual void initialize(const std::string& network, const std::string& identifier, Listener listener) = 0;
    virtual void show(const std::string& kind, const AdPlacement& placement) = 0;
    virtual void hide() = 0;
};

} // namespace platform
