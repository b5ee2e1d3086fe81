// The still leaves of the display tree: a frame of a sheet, and a plain rectangle.
#pragma once

#include "platform/DisplayObject.h"
#include "platform/ImageSheet.h"

namespace platform {

class Image final : public DisplayObject {
public:
    /// Throws for a sheet that could not be loaded and for a frame that it does not have.
    Image(Display& display, ImageSheetPtr sheet, int frame);

    int frame() const;
    Vec2 size() const override;
    /// Stretches the picture.
    Image& setWidth(double width);
    Image& setHeight(double height);

private:
    void drawContent(Canvas& canvas, const Paint& paint) const override;

    ImageSheetPtr _mSheet;
    int _mFrame;
    Vec2 _mSize;
};

/// Filled with its tint.
class Rectangle final : public DisplayObject {
public:
    Rectangle(Display& display, Vec2 size);

    Vec2 size() const override;

private:
    void drawContent(Canvas& canvas, const Paint& paint) const override;

    Vec2 _mSize;
};

} // namespace platform
