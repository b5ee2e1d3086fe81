#include "platform/sdl/Triangles.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

SDL_FPoint toPoint(Vec2 v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

} // namespace

void Triangles::add(const Piece& piece) {
    const Quad& quad = *piece.quad;
    const Transform& toScreen = quad.toScreen;
    const Bounds& readable = quad.readable;
    // What is filled, in texture coordinates: of a quad whose edges keep their axes, the piece that can be seen; of any
    // other, the whole quad.
    Bounds filled = quad.area;
    if (keepsAxes(toScreen)) {
        const Bounds box = piece.box.bounds();
        const Vec2 corner = toScreen.unapply({box.xMin, box.yMin}).value_or(Vec2{});
        const Vec2 opposite = toScreen.unapply({box.xMax, box.yMax}).value_or(Vec2{});
        filled = {std::min(corner.x, opposite.x), std::min(corner.y, opposite.y), std::max(corner.x, opposite.x),
                  std::max(corner.y, opposite.y)};
    }
    // Beyond the centres of the frame's outermost texels each side shows its edge texel alone, as a texture's own edge
    // does, and within them the frame keeps its scale; holding the corners' coordinates to the centres instead would
    // squeeze the texels next to each edge by up to half a texel. So the quad is cut where its coordinates pass those
    // centres, and each cell beyond them reads one edge texel along that axis.
    const auto cutsAlong = [](double from, double to, double low, double high) {
        std::array<double, 4> cuts{from, low, high, to};
        for (double& cut : cuts)
            cut = std::clamp(cut, from, to);
        return cuts;
    };
    const auto across = cutsAlong(filled.xMin, filled.xMax, readable.xMin, readable.xMax);
    const auto down = cutsAlong(filled.yMin, filled.yMax, readable.yMin, readable.yMax);
    const auto vertexAt = [&](Vec2 read) -> SDL_Vertex {
        return {toPoint(toScreen.apply(read)), quad.color,
                toPoint({std::clamp(read.x, readable.xMin, readable.xMax),
                         std::clamp(read.y, readable.yMin, readable.yMax)})};
    };
    // The software renderer blits two triangles that make an upright rectangle as one, and then reads the texture
    // the wrong way round if it was turned by a right angle. A fan round the middle is never taken for a rectangle.
    const bool isFanned = isTurnedByARightAngle(toScreen);
    for (std::size_t row = 0; row + 1 < down.size(); ++row)
        for (std::size_t column = 0; column + 1 < across.size(); ++column) {
            const Bounds cell{across[column], down[row], across[column + 1], down[row + 1]};
            if (cell.xMin >= cell.xMax || cell.yMin >= cell.yMax)
                continue;
            const SDL_Vertex topLeft = vertexAt({cell.xMin, cell.yMin});
            const SDL_Vertex topRight = vertexAt({cell.xMax, cell.yMin});
            const SDL_Vertex bottomRight = vertexAt({cell.xMax, cell.yMax});
            const SDL_Vertex bottomLeft = vertexAt({cell.xMin, cell.yMax});
            if (isFanned) {
                const SDL_Vertex middle = vertexAt({(cell.xMin + cell.xMax) / 2, (cell.yMin + cell.yMax) / 2});
                _mVertices.insert(_mVertices.end(), {middle, topLeft, topRight, middle, topRight, bottomRight, middle,
                                                     bottomRight, bottomLeft, middle, bottomLeft, topLeft});
            } else {
                _mVertices.insert(_mVertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
            }
        }
}

void Triangles::flush(SDL_Renderer& renderer, const Quad& material) {
    const SDL_BlendMode mode = material.isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (material.texture) {
        SDL_SetTextureBlendMode(material.texture, mode);
        // The vertices carry the colour; a copy may have left its own on the texture.
        SDL_SetTextureColorMod(material.texture, 0xFF, 0xFF, 0xFF);
        SDL_SetTextureAlphaMod(material.texture, SDL_ALPHA_OPAQUE);
    } else
        SDL_SetRenderDrawBlendMode(&renderer, mode);
    SDL_RenderGeometry(&renderer, material.texture, _mVertices.data(), static_cast<int>(_mVertices.size()), nullptr, 0);
    _mVertices.clear();
}

} // namespace platform
