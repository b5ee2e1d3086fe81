// A loaded picture with the layout that cuts it into frames. Images and sprites share it, and the picture is freed
// with its last user.
#pragma once

#include "platform/SheetLayout.h"

#include <memory>

namespace platform {

class ImageSheet {
public:
    const SheetLayout& layout() const;
};

using ImageSheetPtr = std::shared_ptr<const ImageSheet>;

} // namespace platform
