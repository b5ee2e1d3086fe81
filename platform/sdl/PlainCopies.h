// The copies that the software renderer makes pixel for pixel: plain colour, and pictures upright or mirrored at their
// own size. They are used for every upright piece that is not scaled. A piece is copied from the texels of its frame
// that lie under it, and never from beyond them, so that no neighbour on the sheet shows and no texel is stretched.
#pragma once

#include "platform/sdl/CopyTarget.h"

namespace platform {

void fill(CopyTarget& target, const Piece& piece);
/// For a textured quad at its own size along both axes.
void copyAtItsOwnSize(CopyTarget& target, const Piece& piece);

} // namespace platform
