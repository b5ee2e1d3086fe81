/*
 * Turns elapsed time into the frame to draw. The position is a fractional count of frames within
 * the current loop, and the frame number, the size and the picture all derive from it and the
 * selected sequence. animate adds to the position, takes off whole loops and, after the last one,
 * parks it on the last frame and calls the end listener. Once ended, the next play or setFrame
 * rewinds first.
 */
#include "platform/Sprite.h"

#include "platform/Display.h"
#include "platform/Graphics.h"

#include <algorithm>

namespace platform {

namespace {

/// Keeps a sum of ticks that should just reach a frame from falling short of it.
constexpr double ROUNDING = 1e-6;
// Keeps the division in animate defined for a sequence whose time is 0.
constexpr double SHORTEST_PASS_MS = 1;

} // namespace

Sprite::Sprite(Display& display, ImageSheetPtr sheet, std::vector<SpriteSequence> sequences)
    : DisplayObject(display), _mSheet(requireLoaded(std::move(sheet))), _mSequences(std::move(sequences)) {
    if (_mSequences.empty())
        throw std::invalid_argument("A sprite of " + _mSheet->layout().file + " has no sequence");
    for (const SpriteSequence& sequence : _mSequences) {
        if (sequence.frames.empty())
            throw std::invalid_argument("The sequence " + sequence.name + " has no frames");
        // Looked up just for the exception that a number outside the sheet raises, so that drawing
        // needs no check.
        for (const int number : sequence.frames)
            _mSheet->frame(number);
    }
    // Comes after the checks: a constructor that throws runs no destructor, which would leave a
    // dangling pointer in the display's list.
    display._mSprites.push_back(this);
}

Sprite::Sprite(Display& display, ImageSheetPtr sheet, SpriteSequence sequence)
    : Sprite(display, std::move(sheet), std::vector{std::move(sequence)}) {}

Sprite::~Sprite() {
    std::erase(display()._mSprites, this);
}

void Sprite::setSequence(std::string_view name) {
    const auto named = std::ranges::find(_mSequences, name, &SpriteSequence::name);
    if (named != _mSequences.end())
        _mSelected = static_cast<std::size_t>(named - _mSequences.begin());
    rewind();
}

void Sprite::rewind() {
    _mProgress = 0;
    _mLoopsPlayed = 0;
    _mIsPlaying = false;
    _mHasEnded = false;
}

const SpriteSequence& Sprite::sequence() const {
    return _mSequences[_mSelected];
}

void Sprite::play() {
    if (_mHasEnded)
        rewind();
    _mIsPlaying = true;
}

void Sprite::pause() {
    _mIsPlaying = false;
}

bool Sprite::isPlaying() const {
    return _mIsPlaying;
}

int Sprite::frame() const {
    return std::min(static_cast<int>(_mProgress + ROUNDING) + 1, numFrames());
}

void Sprite::setFrame(int frame) {
    if (frame < 1 || frame > numFrames())
        return;
    // Clears the ended state, or the next play would rewind and lose the frame set here.
    if (_mHasEnded)
        rewind();
    _mProgress = frame - 1;
}

int Sprite::numFrames() const {
    return static_cast<int>(sequence().frames.size());
}

double Sprite::timeScale() const {
    return _mTimeScale;
}

void Sprite::setTimeScale(double factor) {
    _mTimeScale = std::max(factor, 0.0);
}

void Sprite::setEndListener(std::function<void()> listener) {
    _mEndListener.set(std::move(listener));
}

Vec2 Sprite::size() const {
    const FrameRect& shown = shownFrame();
    return {static_cast<double>(shown.width), static_cast<double>(shown.height)};
}

void Sprite::animate(double milliseconds) {
    // Counted in frames, not milliseconds: with 4 frames in 1000 ms, 50 ms add 0.2 at a time scale
    // of 1.
    _mProgress += milliseconds * _mTimeScale * numFrames() / std::max(sequence().time, SHORTEST_PASS_MS);
    const int loops = static_cast<int>((_mProgress + ROUNDING) / numFrames());
    _mLoopsPlayed += loops;
    if (sequence().loopCount == FOREVER || _mLoopsPlayed < sequence().loopCount) {
        // The fraction is carried over, so that loops do not drift: with 4 frames, 4.3 becomes
        // 0.3.
        _mProgress -= loops * numFrames();
        return;
    }
    // The resting state is complete before the listener runs, which may restart the sprite or
    // remove it; nothing may touch members after that call.
    _mProgress = numFrames() - 1;
    _mIsPlaying = false;
    _mHasEnded = true;
    _mEndListener();
}

const FrameRect& Sprite::shownFrame() const {
    return _mSheet->frame(sequence().frames[frame() - 1]);
}

void Sprite::drawContent(Canvas& canvas, const Paint& paint) const {
    canvas.drawFrame(_mSheet->picture(), shownFrame(), paint);
}

} // namespace platform
