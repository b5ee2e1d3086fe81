// The display tree and the pictures that it shows.
#pragma once

#include "platform/DisplayObject.h"
#include "platform/ImageSheet.h"

namespace platform {

class Display {
public:
    /// The root of the tree.
    Group& stage();
    /// The size of the content area.
    Vec2 contentSize() const;

    /// A new sheet at every call, though a file is decoded only once for all the sheets that cut it. Null for a
    /// file that is missing or corrupt, which is reported once.
    ImageSheetPtr loadSheet(const SheetLayout& layout);

    /// How many display objects exist.
    std::size_t objectCount() const;
};

} // namespace platform
