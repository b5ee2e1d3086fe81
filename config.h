// Settings of the build.
#pragma once

namespace config {

/// The logical content area as a phone is held upright. The game runs in landscape and is scaled "letterbox".
inline constexpr double CONTENT_WIDTH = 640;
inline constexpr double CONTENT_HEIGHT = 960;

/// The screens paint this far beyond both sides of the content area, for displays that are wider than it.
inline constexpr double SIDE_BLEED = 95;

inline constexpr const char* BASE_FONT = "Choc";

inline constexpr const char* AdmobBannerUnitId = "ca-app-pub-4093315208917734/1186404993";
inline constexpr const char* AdmobInterstitialUnitId = "ca-app-pub-2201749380031168/9930177405";
inline constexpr const char* InmobiAppId = "e4f1a8b7d2c96e0f5a3b8c1d7e2f9a60";
inline constexpr const char* PellomiAdsVungleAppIDInterstetial = "";

} // namespace config
