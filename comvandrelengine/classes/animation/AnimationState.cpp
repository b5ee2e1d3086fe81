#include "comvandrelengine/classes/animation/AnimationState.h"

#include "comvandrelengine/classes/core/EngineError.h"

namespace vandrel {

AnimationState::AnimationState(platform::ImageSheetPtr sheet, platform::SpriteSequence sequence)
    : _mImageSet(std::move(sheet)), _mAnimationSequenceData(std::move(sequence)) {
    if (!_mImageSet)
        throw EngineError("AnimationStateException: Unable to create image-sheet. check parameter");
    _mImageSheetOptionsData = _mImageSet->layout();
}

AnimationState::AnimationState(std::string name, platform::ImageSheetPtr sheet, double time)
    : AnimationState(std::move(sheet), {.name = std::move(name), .time = time}) {
    _mAnimationSequenceData.frames = platform::frameRange(1, _mImageSet->layout().numFrames());
}

void AnimationState::setImageSet(platform::ImageSheetPtr sheet) {
    if (sheet)
        _mImageSet = std::move(sheet);
}

void AnimationState::playAnimation() {
    if (!_mSprite || _mSprite->isPlaying())
        return;
    _mSprite->setSequence(getName());
    _mSprite->play();
}

void AnimationState::pauseAnimation() {
    if (_mSprite)
        _mSprite->pause();
}

void AnimationState::disable() {
    if (!_mSprite)
        return;
    _mSprite->rewind();
    _mSprite->setVisible(false);
}

void AnimationState::enable() {
    if (_mSprite)
        _mSprite->setVisible(true);
}

void AnimationState::setFrame(int frame) {
    if (_mSprite)
        _mSprite->setFrame(frame);
}

void AnimationState::setTimeScale(double factor) {
    if (_mSprite)
        _mSprite->setTimeScale(factor);
}

void AnimationState::flipSprite() {
    if (_mSprite)
        _mSprite->scaleBy({-1, 1});
}

void AnimationState::hideSprite() {
    if (_mSprite)
        _mSprite->setAlpha(0).setVisible(false);
}

void AnimationState::showSprite() {
    if (_mSprite)
        _mSprite->setAlpha(1).setVisible(true);
}

} // namespace vandrel
