// A loaded picture with the layout that cuts it into frames. Images and sprites share it, and the picture is freed
// with its last user.
#pragma once

#include "platform/SheetLayout.h"

#include <memory>

namespace platform {

class Picture;

class ImageSheet {
public:
    ImageSheet(SheetLayout layout, std::shared_ptr<Picture> picture);

    const SheetLayout& layout() const { return _mLayout; }
    Picture& picture() const { return *_mPicture; }
    /// Throws for a frame that the sheet does not have.
    const FrameRect& frame(int number) const;

private:
    SheetLayout _mLayout;
    std::shared_ptr<Picture> _mPicture;
};

using ImageSheetPtr = std::shared_ptr<const ImageSheet>;

/// Throws for a sheet that could not be loaded.
ImageSheetPtr requireLoaded(ImageSheetPtr sheet);

} // namespace platform
