// Pieces of dress that several characters wear in their own colours.
#pragma once

#include "tools/art/fighters/body/Cloth.h"

namespace art::fighters {

inline constexpr Colour BLACK_HAIR = rgb(0x211820);
inline constexpr Colour LEATHER = rgb(0x5c3018);

void paintHair(Canvas& canvas, const Shape& hair, Colour colour = BLACK_HAIR, const Drawing& details = {});
/// Hair that is cut close, in the head's measures.
const Shape& scalp();
/// A band round the brow whose lower edge crosses the forehead at the height `y`, in the head's measures.
Panel headband(double y, double depth);

void paintBeads(Canvas& canvas, const Shape& string, int count, double radius, const std::vector<Colour>& colours);
/// A string that hangs from the neck to `level` on the chest.
Shape necklace(const Trunk& trunk, double level);
/// A round ornament with a boss in the middle.
void paintDisc(Canvas& canvas, Vec2 centre, double radius, Colour rim, Colour boss);
void paintFeather(Canvas& canvas, const Points& spine, double width, Colour vane, Colour tip);
/// A braid or a lock of hair.
void paintLock(Canvas& canvas, const Points& spine, double width, Colour colour);
void paintSandal(Canvas& canvas, const Limb& leg, Colour strap);

void paintBracer(Canvas& canvas, const Limb& arm, double from, const Fabric& fabric);
void paintArmlet(Canvas& canvas, const Limb& arm, const Fabric& fabric);
void paintAnklet(Canvas& canvas, const Limb& leg, double from, const Fabric& fabric);
void paintBelt(Canvas& canvas, const Trunk& trunk, const Fabric& fabric);
/// Loose to the share `cuff` of the shin, where they are gathered.
void paintTrouserLeg(Canvas& canvas, const Limb& leg, double cuff, double fullness, const Fabric& fabric);
/// The seat of a pair of trousers.
void paintSeat(Canvas& canvas, const Trunk& trunk, const Fabric& fabric);
/// A cloth that hangs from the front of the belt.
Panel apron(const Skeleton& skeleton, double drop, const std::vector<double>& widths);
/// The two loose ends of a knot at `root`.
void paintTails(Canvas& canvas, const Skeleton& skeleton, Vec2 root, double reach, double width, const Fabric& fabric);

} // namespace art::fighters
