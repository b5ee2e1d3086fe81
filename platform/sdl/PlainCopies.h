// The copies that the software renderer makes pixel for pixel: plain colour, and pictures upright or mirrored at their
// own size. They are used for every upright piece that is not scaled. A piece is copied from the texels of its frame
// that lie under it, and never from beyond them, so that no neighbour on the sheet shows and no texel is stretched.
#pragma once

#include "platform/sdl/Quad.h"

namespace platform {

void fill(SDL_Renderer& renderer, const Piece& piece);
/// For a textured quad that shows a texel to a pixel along both axes.
void copyPlain(SDL_Renderer& renderer, const Piece& piece);

} // namespace platform
