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
    const bool isCut = keepsAxes(quad.toScreen);
    const auto vertexAt = [&](Vec2 corner) -> SDL_Vertex {
        const Vec2 read = isCut ? quad.toScreen.unapply(corner).value_or(Vec2{}) : corner;
        return {toPoint(isCut ? corner : quad.toScreen.apply(corner)), quad.color,
                toPoint({std::clamp(read.x, quad.readable.xMin, quad.readable.xMax),
                         std::clamp(read.y, quad.readable.yMin, quad.readable.yMax)})};
    };
    const Bounds edges = isCut ? piece.box.bounds() : quad.area;
    const SDL_Vertex topLeft = vertexAt({edges.xMin, edges.yMin});
    const SDL_Vertex topRight = vertexAt({edges.xMax, edges.yMin});
    const SDL_Vertex bottomRight = vertexAt({edges.xMax, edges.yMax});
    const SDL_Vertex bottomLeft = vertexAt({edges.xMin, edges.yMax});
    // The software renderer blits two triangles that make an upright rectangle as one, and then reads the texture
    // the wrong way round if it was turned by a right angle. A fan round the middle is never taken for a rectangle.
    const Vec2 xAxis = quad.toScreen.xAxis;
    if (isCut && std::abs(xAxis.x) < std::abs(xAxis.y)) {
        const SDL_Vertex middle = vertexAt({(edges.xMin + edges.xMax) / 2, (edges.yMin + edges.yMax) / 2});
        _mVertices.insert(_mVertices.end(), {middle, topLeft, topRight, middle, topRight, bottomRight, middle,
                                             bottomRight, bottomLeft, middle, bottomLeft, topLeft});
        return;
    }
    if (!isCut) {
        _mVertices.insert(_mVertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
        return;
    }
    // Beyond the centres of the frame's outermost texels each side shows its edge texel alone, as a texture's own edge
    // does, and within them the frame keeps its scale; holding the corners' coordinates to the centres instead would
    // squeeze the whole frame by a texel.
    const auto cutsAlong = [](double from, double to, double origin, double scale, double low, double high) {
        std::array<double, 4> cuts{from, origin + scale * low, origin + scale * high, to};
        std::sort(cuts.begin() + 1, cuts.begin() + 3);
        for (double& cut : cuts)
            cut = std::clamp(cut, from, to);
        return cuts;
    };
    const Transform& toScreen = quad.toScreen;
    const auto across =
        cutsAlong(edges.xMin, edges.xMax, toScreen.origin.x, toScreen.xAxis.x, quad.readable.xMin, quad.readable.xMax);
    const auto down =
        cutsAlong(edges.yMin, edges.yMax, toScreen.origin.y, toScreen.yAxis.y, quad.readable.yMin, quad.readable.yMax);
    for (std::size_t row = 0; row + 1 < down.size(); ++row)
        for (std::size_t column = 0; column + 1 < across.size(); ++column) {
            if (down[row] >= down[row + 1] || across[column] >= across[column + 1])
                continue;
            const SDL_Vertex cellTopLeft = vertexAt({across[column], down[row]});
            const SDL_Vertex cellTopRight = vertexAt({across[column + 1], down[row]});
            const SDL_Vertex cellBottomRight = vertexAt({across[column + 1], down[row + 1]});
            const SDL_Vertex cellBottomLeft = vertexAt({across[column], down[row + 1]});
            _mVertices.insert(_mVertices.end(), {cellTopLeft, cellTopRight, cellBottomRight, cellTopLeft,
                                                 cellBottomRight, cellBottomLeft});
        }
}

void Triangles::flush(CopyTarget& target, const Quad& material) {
    SDL_Renderer& renderer = target.renderer();
    target.clipTo(target.view());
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
