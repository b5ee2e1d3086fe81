// What the interface is made of: carved wood, brass, woven borders and raised lettering.
#pragma once

#include "tools/art/paint/Canvas.h"

#include <string_view>

namespace art::ui {

inline constexpr Colour MAHOGANY = rgb(0x8a3a1c);
inline constexpr Colour EBONY = rgb(0x3a1d1a);
inline constexpr Colour BRASS_LIGHT = rgb(0xfff0b0);
inline constexpr Colour BRASS_DARK = rgb(0x8f5314);

/// Rage burns blue, to stand apart from the warm skies and from the red of low health.
inline constexpr Colour RAGE_BLUE = rgb(0x1a7cff);
inline constexpr Colour RAGE_LIGHT = rgb(0x6ff0ff);

/// The room between raised letters, as a share of their size.
inline constexpr double TRACKING = 0.025;

/// The canvas less a margin on every side.
Bounds inset(const Canvas& canvas, double margin);

/// A box with its corners cut off.
Shape chamferedBox(const Bounds& area, double cut);

/// Polished brass between two heights.
LinearGradient brass(double top, double bottom);

void woodGrain(Canvas& canvas, const Bounds& area, Colour wood);
/// A brass band of `width` that runs along the shape's edge.
void brassRim(Canvas& canvas, const Shape& shape, double width);
/// A piece of brass with an ink line and bevelled edges.
void brassPiece(Canvas& canvas, const Shape& shape, double bevel = 1.5);
/// A wooden board in a brass rim. `carving` is painted on the wood, under the rim's shadow.
void plaque(Canvas& canvas, const Shape& shape, Colour wood, double rimWidth, const Drawing& carving = {});
/// A level strip of woven cloth that fills `area`.
void wovenStrip(Canvas& canvas, const Bounds& area);

struct Relief {
    std::vector<Colour> face; ///< From top to bottom.
    Colour side;              ///< Of the thickness that shows below the face.
};

Relief goldRelief();
Relief ivoryRelief();

/// A shape that stands out from its ground, as lettering and icons do. With its ink line it reaches `depth` beyond the
/// shape, and twice that below it. `inlay` is painted on its face.
void raised(Canvas& canvas, const Shape& shape, const Relief& relief, double depth, const Drawing& inlay = {});
/// The face of raised lettering, made bold, that fills `area` with its ink line and its thickness.
Shape raisedLettering(std::string_view text, const Bounds& area, double depth);
/// Raised lettering, made bold, that fills `area` with its ink line and its thickness.
void raisedText(Canvas& canvas, std::string_view text, const Bounds& area, const Relief& relief, double depth);

/// A four-pointed glint of light.
void sparkle(Canvas& canvas, Vec2 centre, double radius, Colour colour = WHITE);
/// Translucent wedges that fan out from `centre`.
void sunburst(Canvas& canvas, Vec2 centre, double radius, int rays, Colour colour);

} // namespace art::ui
