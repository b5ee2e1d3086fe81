/*
 * Picks the identifier and placement for an ad network, initializes that network and then shows
 * the ad. The provider last shown is remembered so that hiding can depend on it.
 */
#include "code/shell/AdService.h"

#include "code/sheets/World.h"
#include "config.h"

namespace zorvane {

namespace {

constexpr int AD_INTERVAL = 60;
constexpr double BANNER_HEIGHT = 90;

} // namespace

void AdService::ShowAd(AdProvider network, AdType kind, AdPosition position, bool testMode) {
    const bool isBanner = kind == AdType::BANNER_AD;
    platform::AdPlacement placement{.interval = AD_INTERVAL, .testMode = testMode};
    switch (network) {
    case AdProvider::ADMOB:
        initialize("admob", isBanner ? config::AdmobBannerUnitId : config::AdmobInterstitialUnitId);
        // The position counts only for an AdMob banner; otherwise the placement keeps its default.
        if (isBanner && position == AdPosition::BOTTOM)
            placement.position.y = H - BANNER_HEIGHT;
        break;
    case AdProvider::VUNGLE:
        initialize("vungle", config::PellomiAdsVungleAppIDInterstetial);
        placement = {.isBackButtonEnabled = false};
        break;
    case AdProvider::INMOBI:
        initialize("inmobi", config::InmobiAppId);
        break;
    case AdProvider::CHARTBOOST:
        // Leaves before anything is shown, so the remembered provider stays as it was.
        return;
    }
    _mAds.show(isBanner ? "banner" : "interstitial", placement);
    _mCurrentAdProvider = network;
}

void AdService::HideAd() {
    // Before the first ad the optional is empty and equals neither provider, so nothing happens.
    if (_mCurrentAdProvider == AdProvider::ADMOB || _mCurrentAdProvider == AdProvider::INMOBI)
        _mAds.hide();
}

void AdService::initialize(const std::string& network, const std::string& identifier) {
    _mAds.initialize(network, identifier, [](bool) {});
}

} // namespace zorvane
