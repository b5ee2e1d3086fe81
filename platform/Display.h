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
    /// file that is missing or corrupt, or whose picture is not of the size that the layout declares, which is
    /// reported once; while `SheetsNeeded` lives, as `requireSheet`.
    ImageSheetPtr loadSheet(const SheetLayout& layout);
    /// For a sheet that the game cannot do without: throws `LostPicture` for a file that is missing or corrupt, and
    /// marks the picture so that pixels found damaged later throw it too.
    ImageSheetPtr requireSheet(const SheetLayout& layout);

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
    friend class SheetsNeeded;

    /// Null for a picture that is missing, corrupt or not of the layout's size.
    std::shared_ptr<Picture> loadPicture(const SheetLayout& layout);

    Graphics& _mGraphics;
    LostAssets& _mLostAssets;
    const Clock& _mClock;
    Vec2 _mContentSize;
    std::size_t _mObjectCount = 0;
    int _mNeedingSpans = 0;
    std::vector<Sprite*> _mSprites; ///< In the order of their making.
    std::vector<std::unique_ptr<DisplayObject>> _mRemoved;
    Group _mStage{*this};
};

/// While one lives, every sheet that the display loads is one that the game cannot do without, as if asked for with
/// `requireSheet`. For work such as building a battle, whose every picture is needed, and whose parts each report a
/// missing sheet as an error of their own.
class SheetsNeeded {
public:
    explicit SheetsNeeded(Display& display) : _mDisplay(display) { ++_mDisplay._mNeedingSpans; }
    ~SheetsNeeded() { --_mDisplay._mNeedingSpans; }
    SheetsNeeded(const SheetsNeeded&) = delete;
    SheetsNeeded& operator=(const SheetsNeeded&) = delete;

private:
    Display& _mDisplay;
};

} // namespace platform
