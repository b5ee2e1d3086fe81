// The copies that the software renderer makes pixel for pixel: plain colour, and pictures upright or mirrored at a
// texel to a pixel, on whole pixels. A piece is copied from the texels of its frame that lie under it, and never from
// beyond them, so that no neighbour on the sheet shows.
#pragma once

#include "platform/sdl/Quad.h"

namespace platform {

void fill(SDL_Renderer& renderer, const Piece& piece);
/// For a textured quad that shows a texel to a pixel along both axes.
void copyPlain(SDL_Renderer& renderer, const Piece& piece);

} // namespace platform
