/*
 * Guards access to a sheet's frames and turns a null sheet into an exception.
 */
#include "platform/ImageSheet.h"

#include <stdexcept>

namespace platform {

ImageSheet::ImageSheet(SheetLayout layout, std::shared_ptr<Picture> picture)
    : _mLayout(std::move(layout)), _mPicture(std::move(picture)) {}

const FrameRect& ImageSheet::frame(int number) const {
    // Frames count from 1: on a sheet of 8, numbers 0 and 9 throw.
    if (number < 1 || number > _mLayout.numFrames())
        throw std::out_of_range(_mLayout.file + " has no frame " + std::to_string(number));
    return _mLayout.frame(number);
}

ImageSheetPtr requireLoaded(ImageSheetPtr sheet) {
    if (!sheet)
        throw std::invalid_argument("A picture that the game needs could not be loaded");
    return sheet;
}

} // namespace platform
