/*
 * Draws the still leaves of the tree. Each keeps its own size, which size() reports and
 * drawContent() paints with.
 */
#include "platform/Image.h"

#include "platform/Graphics.h"

namespace platform {

// Members are set up in the order of their declaration, so a null sheet throws before the frame
// lookups use it.
Image::Image(Display& display, ImageSheetPtr sheet, int frame)
    : DisplayObject(display), _mSheet(requireLoaded(std::move(sheet))),
      _mFrame(frame), _mSize{static_cast<double>(_mSheet->frame(frame).width),
                             static_cast<double>(_mSheet->frame(frame).height)} {}

int Image::frame() const {
    return _mFrame;
}

Vec2 Image::size() const {
    return _mSize;
}

Image& Image::setWidth(double width) {
    _mSize.x = width;
    return *this;
}

Image& Image::setHeight(double height) {
    _mSize.y = height;
    return *this;
}

void Image::drawContent(Canvas& canvas, const Paint& paint) const {
    const FrameRect& frame = _mSheet->frame(_mFrame);
    // A frame 40 wide set to a width of 60 is scaled by 1.5, before paint.transform places it.
    const Transform stretch = Transform::placing({}, {_mSize.x / frame.width, _mSize.y / frame.height});
    canvas.drawFrame(_mSheet->picture(), frame, {paint.transform * stretch, paint.color, paint.alpha});
}

Rectangle::Rectangle(Display& display, Vec2 size) : DisplayObject(display), _mSize(size) {}

Vec2 Rectangle::size() const {
    return _mSize;
}

void Rectangle::drawContent(Canvas& canvas, const Paint& paint) const {
    canvas.drawRectangle(_mSize, paint);
}

} // namespace platform
