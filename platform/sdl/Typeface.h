// The game's one font, which stands in for every font name. Sizes are those that a text asks for.
#pragma once

#include "platform/Geometry.h"
#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/Bitmap.h"

#include <SDL_ttf.h>

#include <compare>
#include <string>
#include <string_view>

namespace platform {

/// A row of text as it is to look on the screen, in pixels.
struct Lettering {
    std::string text;
    double size = 0;
    double outline = 0; ///< How far it reaches beyond the letters on each side.
    Rgba fillColor;
    Rgba outlineColor;

    friend auto operator<=>(const Lettering&, const Lettering&) = default;
};

struct RasterisedRow {
    Bitmap bitmap; ///< Empty when the row has no ink.
    Vec2 corner;   ///< Of the bitmap, from the row's top left corner.
};

class Typeface {
public:
    /// Throws when the font is missing or corrupt.
    explicit Typeface(AssetFolder& assets);

    double measure(std::string_view row, double size) const;
    RasterisedRow rasterise(const Lettering& lettering);

private:
    struct Library {
        Library();
        ~Library();
    };
    using FontPtr = SdlPtr<TTF_Font, TTF_CloseFont>;

    FontPtr open() const;

    Library _mLibrary;
    std::string _mFile;
    FontPtr _mMeasuringFont;
    FontPtr _mDrawingFont;
    int _mDrawingSize = 0;
};

} // namespace platform
