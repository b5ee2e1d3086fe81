#include "platform/sdl/Typeface.h"

#include "platform/Graphics.h"
#include "platform/LostAssets.h"
#include "platform/sdl/PixelBox.h"

namespace platform {

namespace {

constexpr const char* FONT_FILE = "game_assets/fonts/KaushanScript-Regular.otf";
/// Below the top of a row, as a share of the text's size.
constexpr double BASELINE = 0.8;
/// In pixels to the em; large, so that rounding does not count.
constexpr int MEASURING_SIZE = 512;
/// SDL_ttf takes whole points, so at this resolution a size can be given in quarters of a pixel.
constexpr int SIZE_STEPS_PER_PIXEL = 4;
constexpr unsigned DOTS_PER_INCH = 72 / SIZE_STEPS_PER_PIXEL;
/// Set on both sides of a row, it holds the swashes that overhang the first and the last letter.
constexpr const char* PADDING = "   ";
constexpr int FULL = 255;

int widthOf(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

/// How much of each pixel is inked, from 0 to FULL.
struct Mask {
    PixelBox box;
    std::vector<std::uint8_t> levels = std::vector<std::uint8_t>(static_cast<std::size_t>(box.area()));

    std::uint8_t& at(int x, int y) { return levels[indexOf(x, y)]; }
    std::uint8_t at(int x, int y) const { return levels[indexOf(x, y)]; }
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>((y - box.top) * box.width() + x - box.left);
    }
};

std::uint8_t levelAt(const SDL_Surface& shaded, int x, int y) {
    return static_cast<const std::uint8_t*>(shaded.pixels)[y * shaded.pitch + x];
}

PixelBox inkedBox(const SDL_Surface& shaded) {
    PixelBox box{shaded.w, shaded.h, 0, 0};
    for (int y = 0; y < shaded.h; ++y)
        for (int x = 0; x < shaded.w; ++x)
            if (levelAt(shaded, x, y) != 0)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
    return box;
}

Mask maskOf(const SDL_Surface& shaded, const PixelBox& inked, int margin) {
    Mask mask{inked.grownBy(margin)};
    for (int y = inked.top; y < inked.bottom; ++y)
        for (int x = inked.left; x < inked.right; ++x)
            mask.at(x, y) = levelAt(shaded, x, y);
    return mask;
}

bool isOnEdge(const Mask& letters, int x, int y) {
    return letters.at(x, y) != 0 && (letters.at(x, y) & letters.at(x - 1, y) & letters.at(x + 1, y) &
                                     letters.at(x, y - 1) & letters.at(x, y + 1)) != FULL;
}

/// The letters with a round pen of `radius` run along their edges. Their mask has room for it.
Mask thickened(const Mask& letters, const PixelBox& inked, double radius) {
    struct Dab {
        int x, y;
        int bonus; ///< Added to the level of the pixel under the pen's centre.
    };
    std::vector<Dab> pen;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            if (const double inside = radius - std::hypot(x, y); inside > -1)
                pen.push_back({x, y, static_cast<int>(inside * FULL)});

    Mask thick = letters;
    for (int y = inked.top; y < inked.bottom; ++y)
        for (int x = inked.left; x < inked.right; ++x)
            if (isOnEdge(letters, x, y))
                for (const Dab& dab : pen) {
                    std::uint8_t& level = thick.at(x + dab.x, y + dab.y);
                    level = static_cast<std::uint8_t>(std::clamp<int>(letters.at(x, y) + dab.bonus, level, FULL));
                }
    return thick;
}

/// Clear pixels are coloured too, so that filtering mixes in no fringe.
Bitmap colourIn(const Mask& letters, const Mask& shape, Rgba fill, Rgba outline) {
    Bitmap bitmap{letters.box.width(), letters.box.height(), std::vector<Uint32>(letters.levels.size())};
    for (std::size_t index = 0; index < letters.levels.size(); ++index) {
        const int share = letters.levels[index];
        const auto mix = [share](int under, int over) {
            return static_cast<std::uint8_t>(under + (over - under) * share / FULL);
        };
        bitmap.pixels[index] =
            toTexel({mix(outline.r, fill.r), mix(outline.g, fill.g), mix(outline.b, fill.b), shape.levels[index]});
    }
    return bitmap;
}

} // namespace

Typeface::Library::Library() {
    if (TTF_Init() != 0)
        throw sdlError("start the font library");
}

Typeface::Library::~Library() {
    TTF_Quit();
}

Typeface::Typeface(AssetFolder& assets)
    : _mFile(assets.read(FONT_FILE)), _mMeasuringFont(open()), _mDrawingFont(open()) {
    TTF_SetFontHinting(_mMeasuringFont.get(), TTF_HINTING_NONE);
    TTF_SetFontHinting(_mDrawingFont.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

Typeface::FontPtr Typeface::open() const {
    FontPtr font(
        TTF_OpenFontRW(SDL_RWFromConstMem(_mFile.data(), static_cast<int>(_mFile.size())), SDL_TRUE, MEASURING_SIZE));
    if (!font)
        throw std::runtime_error(describeLoss(FONT_FILE));
    return font;
}

double Typeface::measure(std::string_view row, double size) const {
    const std::string padding = PADDING;
    const int advance = widthOf(_mMeasuringFont.get(), padding + std::string(row) + padding) -
                        widthOf(_mMeasuringFont.get(), padding + padding);
    return advance * size * FONT_EM / MEASURING_SIZE;
}

RasterisedRow Typeface::rasterise(const Lettering& lettering) {
    TTF_Font* font = _mDrawingFont.get();
    const int size = std::max(static_cast<int>(std::lround(lettering.size * FONT_EM * SIZE_STEPS_PER_PIXEL)), 1);
    if (size != _mDrawingSize)
        TTF_SetFontSizeDPI(font, _mDrawingSize = size, DOTS_PER_INCH, DOTS_PER_INCH);

    const SurfacePtr shaded(
        TTF_RenderUTF8_Shaded(font, (PADDING + lettering.text + PADDING).c_str(), {FULL, FULL, FULL, FULL}, {}));
    const PixelBox inked = shaded ? inkedBox(*shaded) : PixelBox{};
    if (inked.isEmpty())
        return {};

    const Mask letters = maskOf(*shaded, inked, static_cast<int>(std::ceil(lettering.outline)) + 1);
    const Vec2 corner{letters.box.left - measure(PADDING, lettering.size),
                      letters.box.top - TTF_FontAscent(font) + BASELINE * lettering.size};
    if (lettering.outline <= 0)
        return {colourIn(letters, letters, lettering.fillColor, lettering.fillColor), corner};
    return {
        colourIn(letters, thickened(letters, inked, lettering.outline), lettering.fillColor, lettering.outlineColor),
        corner};
}

} // namespace platform
