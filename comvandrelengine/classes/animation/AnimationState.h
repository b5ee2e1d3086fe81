// One named sequence of an image sheet. The states of one actor that come from the same sheet share one sprite, so
// whatever is done through one of them is done to all, and the frame and the frame count are those of the sequence
// that the sprite has selected. Without a sprite a state does nothing.
#pragma once

#include "comvandrelengine/classes/core/GameFrameworkObject.h"
#include "platform/Display.h"
#include "platform/Sprite.h"

namespace vandrel {

class AnimationState : public Subclass<AnimationState> {
public:
    static constexpr std::string_view ClassName = "AnimationState";

    /// The state has the sequence's name.
    AnimationState(platform::ImageSheetPtr sheet, platform::SpriteSequence sequence);
    /// Every frame of the sheet, looping.
    AnimationState(std::string name, platform::ImageSheetPtr sheet, double time = 1000);
    /// These load the sheet from its file, cut as `options` says.
    AnimationState(platform::Display& display, const platform::SheetLayout& options, platform::SpriteSequence sequence)
        : AnimationState(display.loadSheet(options), std::move(sequence)) {}
    AnimationState(std::string name, platform::Display& display, const platform::SheetLayout& options,
                   double time = 1000)
        : AnimationState(std::move(name), display.loadSheet(options), time) {}

    const std::string& getName() const { return _mAnimationSequenceData.name; }
    const platform::ImageSheetPtr& getImageSheet() const { return _mImageSet; }
    /// The layout of the sheet that the state was made with.
    const platform::SheetLayout& getImageSheetOptions() const { return _mImageSheetOptionsData; }
    /// Takes effect when the set next makes its sprites. A missing sheet is refused.
    void setImageSet(platform::ImageSheetPtr sheet);
    const platform::SpriteSequence& getAnimationSequenceData() const { return _mAnimationSequenceData; }
    /// The state takes the sequence's name. Like the loop count, it reaches the sprite when the set next makes it.
    void setSequenceData(platform::SpriteSequence sequence) { _mAnimationSequenceData = std::move(sequence); }
    void setLoop(int loopCount) { _mAnimationSequenceData.loopCount = loopCount; }
    platform::Sprite* getSprite() const { return _mSprite.get(); }
    void _setSprite(platform::Sprite& sprite) { _mSprite = sprite; }

    /// From the first frame, unless the sprite is playing already, whatever it plays.
    void playAnimation();
    void pauseAnimation();
    bool isPlaying() const { return _mSprite && _mSprite->isPlaying(); }
    /// Pauses, rewinds and hides the sprite.
    void disable();
    void enable();

    /// From 1; 0 without a sprite.
    int getCurrentFrame() const { return _mSprite ? _mSprite->frame() : 0; }
    int getFrameCount() const { return _mSprite ? _mSprite->numFrames() : 0; }
    void setFrame(int frame);
    void setTimeScale(double factor);

    void flipSprite();
    /// These set the opacity too.
    void hideSprite();
    void showSprite();

private:
    platform::ImageSheetPtr _mImageSet;
    platform::SheetLayout _mImageSheetOptionsData;
    platform::SpriteSequence _mAnimationSequenceData;
    platform::Handle<platform::Sprite> _mSprite;
};

} // namespace vandrel
