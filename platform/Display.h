// The display tree and the pictures that it shows.
#pragma once

#include "platform/DisplayObject.h"
#include "platform/ImageSheet.h"

namespace platform {

class Clock;
class Graphics;
class LostAssets;
class Sprite;

class Display {
public:
    Display(Graphics& graphics, LostAssets& lostAssets, const Clock& clock, Vec2 contentSize);
    ~Display();

    /// The root of the tree.
    Group& stage();
    /// The size of the content area.
    Vec2 contentSize() const;

    /// A new sheet at every call, though a file is decoded only once for all the sheets that cut it. Null for a
    /// file that is missing or corrupt, which is reported once.
    ImageSheetPtr loadSheet(const SheetLayout& layout);

    /// How many display objects exist.
    std::size_t objectCount() const;

    Graphics& graphics() const { return _mGraphics; }
    const Clock& clock() const { return _mClock; }

    /// Moves every playing sprite on by one tick.
    void animateSprites();
    /// Frees the objects that have been removed. No callback of theirs may be running.
    void freeRemoved();

private:
    friend class DisplayObject;
    friend class Sprite;

    Graphics& _mGraphics;
    LostAssets& _mLostAssets;
    const Clock& _mClock;
    Vec2 _mContentSize;
    std::size_t _mObjectCount = 0;
    std::vector<Sprite*> _mSprites; ///< In the order of their making.
    std::vector<std::unique_ptr<DisplayObject>> _mRemoved;
    Group _mStage{*this};
};

} // namespace platform
