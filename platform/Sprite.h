// Plays named sequences of a sheet's frames on the running clock, whether it is shown or not. It starts paused on
// the first frame of its first sequence.
#pragma once

#include "platform/DisplayObject.h"
#include "platform/ImageSheet.h"

#include <functional>
#include <string_view>
#include <vector>

namespace platform {

class Sprite final : public DisplayObject {
public:
    /// Throws for a sheet that could not be loaded, for no sequence, and for a frame that the sheet does not have.
    Sprite(Display& display, ImageSheetPtr sheet, std::vector<SpriteSequence> sequences);
    Sprite(Display& display, ImageSheetPtr sheet, SpriteSequence sequence);
    ~Sprite() override;

    /// Selects a sequence and rests on its first frame; a name that the sprite lacks only rewinds it.
    void setSequence(std::string_view name);
    /// Rests on the first frame of the selected sequence.
    void rewind();
    const SpriteSequence& sequence() const;

    /// Goes on from the current frame; a sequence that has ended starts again.
    void play();
    void pause();
    /// False while paused and once the sequence has ended, when the sprite rests on its last frame.
    bool isPlaying() const;

    /// The place in the selected sequence, from 1.
    int frame() const;
    /// A playing sprite goes on from there. A place outside the sequence is ignored.
    void setFrame(int frame);
    int numFrames() const;

    double timeScale() const;
    void setTimeScale(double factor);

    /// Called when a sequence has played its last loop. It may remove the sprite.
    void setEndListener(std::function<void()> listener);

    /// That of the frame shown.
    Vec2 size() const override;

private:
    friend class Display;

    void drawContent(Canvas& canvas, const Paint& paint) const override;
    void animate(double milliseconds);
    const FrameRect& shownFrame() const;

    ImageSheetPtr _mSheet;
    std::vector<SpriteSequence> _mSequences;
    std::size_t _mSelected = 0;
    double _mProgress = 0; ///< Frames played of the present loop.
    int _mLoopsPlayed = 0;
    double _mTimeScale = 1;
    bool _mIsPlaying = false;
    bool _mHasEnded = false;
    Listener<void()> _mEndListener;
};

} // namespace platform
