// The seam between the display tree and whatever draws it: a host loads pictures, measures text and paints three
// kinds of thing.
#pragma once

#include "platform/SheetLayout.h"
#include "platform/Transform.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct TextStyle;

/// The screens assume a narrow face with tight lines. Both are shares of the size that a text asks for.
inline constexpr double FONT_EM = 0.88;
inline constexpr double LINE_PITCH = 1.02;

/// A loaded picture file, in whatever form its Graphics keeps it.
class Picture {
public:
    virtual ~Picture() = default;

    /// The game cannot do without a picture once anything has needed it. Graphics that find its pixels damaged later
    /// then raise `LostPicture`, as a damaged header would have been met.
    void markNeeded() { _mIsNeeded = true; }
    bool isNeeded() const { return _mIsNeeded; }

    /// The file's own size in pixels, as its header gives it, where the graphics read the file.
    void setPixelSize(PixelSize size) { _mPixelSize = size; }
    const std::optional<PixelSize>& pixelSize() const { return _mPixelSize; }

private:
    bool _mIsNeeded = false;
    std::optional<PixelSize> _mPixelSize;
};

class Graphics {
public:
    virtual ~Graphics() = default;

    /// Null for a file that is missing or corrupt.
    virtual std::shared_ptr<Picture> loadPicture(const std::string& file) = 0;
    /// How far one row of text advances the pen.
    virtual double measureText(std::string_view row, const std::string& font, double size) = 0;
};

struct Paint {
    Transform transform; ///< To content units.
    Color color = WHITE;
    double alpha = 1;

    Paint movedBy(Vec2 step) const { return {transform * Transform::placing(step), color, alpha}; }
    Paint tinted(Color tint) const {
        return {transform, {color.r * tint.r, color.g * tint.g, color.b * tint.b}, alpha};
    }
};

/// Everything is drawn with its top left corner at the paint's origin, over what was drawn before.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void drawFrame(Picture& picture, const FrameRect& frame, const Paint& paint) = 0;
    virtual void drawRectangle(Vec2 size, const Paint& paint) = 0;
    /// One row, a line pitch high. Its swashes and its outline may reach beyond that.
    virtual void drawText(const std::string& row, const TextStyle& style, const Paint& paint) = 0;
};

} // namespace platform
