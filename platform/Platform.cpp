/*
 * Builds the subsystems on one shared clock and drives them a frame at a time: tick changes the
 * world, draw paints it.
 */
#include "platform/Platform.h"

#include "platform/Graphics.h"

namespace platform {

Platform::Platform(Devices devices, Vec2 contentSize, std::filesystem::path documentsFolder, std::uint64_t seed)
    : _mDevices(devices), _mLostAssets(devices.console), _mTimers(_mClock), _mRandom(seed),
      _mFiles(std::move(documentsFolder)), _mAudio(devices.mixer, _mLostAssets),
      _mDisplay(devices.graphics, _mLostAssets, _mClock, contentSize), _mInput(_mDisplay.stage()) {}

void Platform::setFrameListener(std::function<void()> listener) {
    _mFrameListener.set(std::move(listener));
}

void Platform::tick() {
    _mClock.advance();
    _mInput.deliverQueued();
    _mTimers.fireDue();
    _mDisplay.animateSprites();
    _mPhysics.step();
    _mFrameListener();

    // Freeing waits until the callbacks above have returned, so what they remove during the tick
    // is not freed while they still run.
    _mDisplay.freeRemoved();
    _mPhysics.freeRemoved();
}

void Platform::draw(Canvas& canvas) {
    // Debug skips the stage and Normal skips the outlines, so Hybrid paints both, outlines on top.
    if (_mPhysics.drawMode() != PhysicsDrawMode::Debug)
        _mDisplay.stage().draw(canvas, {});
    if (_mPhysics.drawMode() != PhysicsDrawMode::Normal)
        _mPhysics.drawOutlines(canvas);
}

} // namespace platform
