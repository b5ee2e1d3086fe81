// A playable fighter from the chest up, in the measures of `Face.h`, and the ornaments that several of them wear.
#pragma once

#include "code/sheets/World.h"
#include "tools/art/paint/Jobs.h"
#include "tools/art/ui/portraits/Face.h"

namespace art::ui {

inline constexpr Colour BLACK_HAIR = rgb(0x261a26);

/// The painters are called from back to front, and any may be left out.
struct Sitter {
    Features features;
    Expression expression;
    Vec2 headSize = {1, 1}; ///< This and the next two as shares of the usual measures.
    double neck = 1;
    double shoulders = 1;
    double tilt = 0;    ///< Of the head.
    double top = -150;  ///< The y of the highest thing worn.
    double right = 165; ///< The x of the rightmost thing.
    Painter behind;     ///< Hair and cloth behind the body.
    Painter cloth;      ///< On the body, and shaded with it.
    Painter ornaments;  ///< Over the body.
    Painter markings;   ///< On the skin of the head.
    Painter headwear;   ///< With the beard, under the eyes and the mouth.
};

Sitter wembaraSitter();
Sitter tesonaSitter();
Sitter lorunSitter();
Sitter sekhoranSitter();
Sitter tuvoSitter();
Sitter safariSitter();
Sitter sitterOf(zorvane::FighterId playable);

/// The body is painted down to y 380.
void paintSitter(Canvas& canvas, const Sitter& sitter);
/// Only the head and what is worn on it.
void paintSitterHead(Canvas& canvas, const Sitter& sitter);

/// The line of a necklace that hangs `drop` below the base of the neck.
Shape neckline(double drop);
/// The line of something worn around the head, which crosses the brow at `y`.
Shape browline(double y);
/// The head's own hair, down to a hairline that crosses the brow at `y`.
Shape scalp(double y);

/// Beads of the colours in turn, side by side along a line.
void beadRow(Canvas& canvas, const Shape& line, double radius, const std::vector<Colour>& colours);
/// A band of even width along a line. `details` are painted on it.
void band(Canvas& canvas, const Shape& line, double width, Colour colour, const Drawing& details = {});
/// A twisted lock or a braid.
void lock(Canvas& canvas, const Points& spine, double width, Colour colour);

} // namespace art::ui
