/*
 * Text becomes one shape by walking its letters with a pen: FreeType loads each glyph, its outline
 * is replayed into contours, and the result is moved to the pen's position. All of this happens in
 * the font's own units, and only the finished line is scaled to the wanted size.
 */
#include "tools/art/paint/Lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>
#include <stdexcept>

namespace art {
namespace {

void check(FT_Error error) {
    if (error != 0)
        throw std::runtime_error("cannot read the font " LETTERING_FONT);
}

// Fonts count y upwards and the picture plane counts it downwards, hence the minus sign.
Vec2 pointOf(const FT_Vector* point) {
    return {static_cast<double>(point->x), -static_cast<double>(point->y)};
}

std::vector<Contour>& contoursOf(void* shape) {
    return static_cast<Shape*>(shape)->contours;
}

Shape shapeOf(FT_Outline& outline) {
    using Point = const FT_Vector*;
    // FreeType calls these in the order of the outline, and `move_to` comes first for each
    // contour, so `back()` has one to extend. Returning 0 lets the walk go on.
    const FT_Outline_Funcs steps{
        .move_to = [](Point start, void* shape) -> int {
            contoursOf(shape).push_back({{pointOf(start)}});
            return 0;
        },
        .line_to = [](Point end, void* shape) -> int {
            contoursOf(shape).back().lineTo(pointOf(end));
            return 0;
        },
        .conic_to = [](Point handle, Point end, void* shape) -> int {
            contoursOf(shape).back().quadraticTo(pointOf(handle), pointOf(end));
            return 0;
        },
        .cubic_to = [](Point first, Point second, Point end, void* shape) -> int {
            contoursOf(shape).back().curveTo(pointOf(first), pointOf(second), pointOf(end));
            return 0;
        },
    };
    Shape shape;
    check(FT_Outline_Decompose(&outline, &steps, &shape));
    return shape;
}

} // namespace

Shape lettering(std::string_view text, double size, double tracking) {
    // A library of its own for each call, since jobs run side by side. Closing it closes the face too.
    FT_Library library = nullptr;
    check(FT_Init_FreeType(&library));
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    check(FT_New_Face(library, LETTERING_FONT, 0, &face));

    Shape line;
    double pen = 0;
    for (const char letter : text) {
        // The glyph slot is overwritten by the next load, so the outline is copied out at once.
        // The cast keeps a negative `char` from turning into a huge character code.
        check(FT_Load_Char(face, static_cast<unsigned char>(letter), FT_LOAD_NO_SCALE));
        line += shapeOf(face->glyph->outline).moved({pen, 0});
        pen += static_cast<double>(face->glyph->advance.x) + tracking * face->units_per_EM;
    }
    return line.placed({.scale = size / face->units_per_EM});
}

Shape fitted(const Shape& shape, const Bounds& area) {
    const Bounds bounds = shape.bounds();
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    // Scaling happens about the origin, so the scaled centre is subtracted. Bounds of 0 to 10 by 0
    // to 20 in an area of 100 by 100 give scale 5 and origin (25, 0).
    return shape.placed({.origin = area.center() - bounds.center() * scale, .scale = scale});
}

} // namespace art
