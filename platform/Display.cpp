#include "platform/Display.h"

#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/LostAssets.h"
#include "platform/Sprite.h"

namespace platform {

Display::Display(Graphics& graphics, LostAssets& lostAssets, const Clock& clock, Vec2 contentSize)
    : _mGraphics(graphics), _mLostAssets(lostAssets), _mClock(clock), _mContentSize(contentSize) {}

Display::~Display() {
    _mStage.removeChildren();
    freeRemoved();
}

Group& Display::stage() {
    return _mStage;
}

Vec2 Display::contentSize() const {
    return _mContentSize;
}

ImageSheetPtr Display::loadSheet(const SheetLayout& layout) {
    if (_mNeedingSpans > 0)
        return requireSheet(layout);
    std::shared_ptr<Picture> picture = loadPicture(layout);
    if (!picture) {
        _mLostAssets.report(layout.file);
        return nullptr;
    }
    return std::make_shared<ImageSheet>(layout, std::move(picture));
}

ImageSheetPtr Display::requireSheet(const SheetLayout& layout) {
    std::shared_ptr<Picture> picture = loadPicture(layout);
    if (!picture) {
        _mLostAssets.report(layout.file);
        throw LostPicture(layout.file);
    }
    picture->markNeeded();
    return std::make_shared<ImageSheet>(layout, std::move(picture));
}

std::shared_ptr<Picture> Display::loadPicture(const SheetLayout& layout) {
    std::shared_ptr<Picture> picture = _mGraphics.loadPicture(layout.file);
    // Frames cut from a picture of another size would show whatever lies at their places, or nothing.
    if (picture && picture->pixelSize() && *picture->pixelSize() != layout.size())
        return nullptr;
    return picture;
}

std::size_t Display::objectCount() const {
    return _mObjectCount;
}

void Display::animateSprites() {
    // By index, for an end listener may make more sprites.
    const std::size_t count = _mSprites.size();
    for (std::size_t index = 0; index < count; ++index)
        if (_mSprites[index]->isPlaying() && _mSprites[index]->isAlive())
            _mSprites[index]->animate(TICK_MS);
}

void Display::freeRemoved() {
    // What a listener has captured may remove further objects as it goes.
    while (!_mRemoved.empty())
        std::exchange(_mRemoved, {}).clear();
}

} // namespace platform
