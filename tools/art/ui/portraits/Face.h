// A face seen from close by, for the portraits, the head icons and the narrator.
//
// Everything about a head is drawn from the front, with the origin between the eyes, the crown at y -104, the chin at
// y 111 and the temples at x 70 to either side. `onHead` then turns it a little to the right.
#pragma once

#include "tools/art/paint/Cel.h"

#include <string_view>

namespace art::ui {

inline constexpr CelStyle PORTRAIT_STYLE{.depth = 9, .ink = 6, .shadow = 0.36, .rim = 0.32};
inline constexpr CelStyle TRINKET_STYLE{.depth = 3.5, .ink = 4.5, .shadow = 0.36, .rim = 0.5};

struct Features {
    Colour skin;
    Colour brows = INK;
    Colour iris = rgb(0x6a3414);
    Colour lipTint = rgb(0x9a3038, 0.36); ///< Mixed into the skin by its opacity.
    double jaw = 0;                       ///< How much broader than usual the jaw is on each side.
    double nose = 1;                      ///< Its width as a share of the usual one.
    double lips = 1;                      ///< Their fullness, likewise.
    double browWidth = 10;
    double browArch = 0; ///< How much higher than usual the brows peak.
    Vec2 eyeSize = {1, 1};
    double eyeSpread = 0;  ///< How much further than usual each eye lies from the nose.
    double eyeSlant = 0;   ///< Degrees by which the outer corners rise.
    double noseLength = 1; ///< This and the next as shares of the usual measures.
    double mouthWidth = 1;
    double liner = 0;   ///< How far the eyes' lines are drawn out towards the temples.
    double creases = 1; ///< The strength of the lines about the eyes and the mouth.
};

enum class Mouth { Firm, Smirk, Speaking, Smile, Laugh, Sorry };

struct Expression {
    Mouth mouth = Mouth::Firm;
    double frown = 0; ///< From -1, the brows' inner ends raised in sorrow, to 1, drawn down in anger.
    double browLift = 0;
    double eyes = 1;    ///< How far they are open; at 0 they are shut.
    Vec2 gaze = {1, 0}; ///< The irises' offset.
};

Shape onHead(const Shape& frontView);
Shape onHead(std::string_view notation);
/// The right half of something and its mirror image, on the turned head.
Shape pairOnHead(std::string_view notation);

/// The ears and the bare, shaded head. `markings` are painted on the skin: hair, stubble, paint and wrinkles.
void paintSkull(Canvas& canvas, const Features& features, const Drawing& markings = {});
/// Eyes, brows, nose and mouth, which go over a beard.
void paintFeatures(Canvas& canvas, const Features& features, const Expression& expression);

/// Where an ornament hangs from the nearer ear.
inline constexpr Vec2 EAR_LOBE{-76, 38};

} // namespace art::ui
