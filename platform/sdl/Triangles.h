// Quads filled as triangles: every quad on OpenGL, which samples each pixel of a triangle at its centre, and on the
// software renderer only those turned by other than a right angle, which it can fill no other way. A run of pieces
// of one texture goes to the renderer at once.
#pragma once

#include "platform/sdl/Quad.h"

#include <vector>

namespace platform {

class Triangles {
public:
    /// A turned quad's piece is the whole quad.
    void add(const Piece& piece);
    /// Fills what has been added since, all of the same texture and blending as `material`.
    void flush(SDL_Renderer& renderer, const Quad& material);

private:
    std::vector<SDL_Vertex> _mVertices;
};

} // namespace platform
