// Asks the platform for ads. Whether one appears is never looked at.
#pragma once

#include "platform/Ads.h"

#include <optional>

namespace zorvane {

enum class AdType { BANNER_AD, FULLSCREEN_AD };
enum class AdProvider { ADMOB, VUNGLE, INMOBI, CHARTBOOST };
enum class AdPosition { TOP = 1, BOTTOM = 2 };

class AdService {
public:
    explicit AdService(platform::Ads& ads) : _mAds(ads) {}

    void ShowAd(AdProvider network, AdType kind, AdPosition position = AdPosition::TOP, bool testMode = false);
    void HideAd();

private:
    void initialize(const std::string& network, const std::string& identifier);

    platform::Ads& _mAds;
    std::optional<AdProvider> _mCurrentAdProvider;
};

} // namespace zorvane
