/*
 * Makes, registers and places the limbs and torso that touch other fighters. Parts are set first,
 * then registered together with the body; from then on each update puts them where the key frame
 * in force wants them. Key frames are stored by animation and frame, so the animation on show and
 * its current frame choose the offsets. A fighter without parts cannot be registered.
 */
#include "comvandrelengine/classes/combat/FighterActor.h"
#include "comvandrelengine/classes/core/EngineError.h"

namespace vandrel {
namespace {

// Without a key frame, or when the key frame does not name the part, the offset is zero and the
// part rests.
PartOffset offsetOf(std::string_view slot, const PartOffsets* keyFrame) {
    if (!keyFrame)
        return {};
    const auto found = keyFrame->find(slot);
    return found == keyFrame->end() ? PartOffset{} : found->second;
}

// Gravity or a turn from an impact would pull the object away from the place that its fighter
// gives it.
void holdUpright(CollisionObject& object) {
    object.setMakeGravityHaveEffect(false);
    object.setFixedRotation(true);
}

} // namespace

CollisionPart::CollisionPart(PhysicsSystem& physics, platform::DisplayObject& carrier, CollisionSettings settings,
                             Vec2 restOffset)
    : CollisionObject(physics, carrier, settings), _mOriginalPosition(restOffset) {
    // Hit resolution reads a part's contacts from the table, so the dispatch has nothing left to tell it.
    setOnCollision([](const CollisionRecord&) {});
}

CollisionPart& FighterActor::setCollisionPart(EffectPart slot, Vec2 restOffset, int categoryBits, int maskBits,
                                              platform::DisplayObject& carrier, std::vector<CollisionRegion> regions) {
    // A slot needs a word, since that is its key in the map, and can be filled only once.
    if (wordOf(slot).empty() || getCollisionPart(slot))
        throw EngineError("FighterActor:setCollisionPartException: Unable to set collision part for fighter " +
                          getName());
    auto& part = _mCollisionEffectParts[wordOf(slot)];
    part = std::make_unique<CollisionPart>(
        physics(), carrier, CollisionSettings{.categoryBit = categoryBits, .collisionBit = maskBits}, restOffset);
    for (CollisionRegion& region : regions)
        part->addCollisionRegion(std::move(region));
    return *part;
}

CollisionPart* FighterActor::getCollisionPart(EffectPart slot) const {
    const auto found = _mCollisionEffectParts.find(wordOf(slot));
    return found == _mCollisionEffectParts.end() ? nullptr : found->second.get();
}

bool FighterActor::registerForCollision(bool wantPost, bool wantPre) {
    // The body is registered once, but the parts are gone through on every call.
    if (!isRegisteredForCollision()) {
        GameActor::registerForCollision(wantPost, wantPre);
        setSimulationType(STATIC_OBJECT);
        holdUpright(*this);
    }
    for (const auto& [slot, part] : _mCollisionEffectParts) {
        if (!part->registerForCollision(wantPost, wantPre))
            throw EngineError("FighterActor:registerForCollisionFailureException: Unable to register a region of "
                              "fighter for collision " +
                              getName());
        holdUpright(*part);
        // Puts the part at its fighter straight away; the facing shift and the key frame come in
        // with the next update.
        part->setPosition(part->restPlace(getPosition()));
    }
    if (_mCollisionEffectParts.empty())
        throw EngineError("FighterActor:registerForCollisionException: Unable to register fighter " + getName() +
                          " for collision. No region specified for collsion!");
    return isRegisteredForCollision();
}

std::map<std::string_view, std::vector<CollisionContact>> FighterActor::isColliding() const {
    std::map<std::string_view, std::vector<CollisionContact>> contacts;
    for (const auto& [slot, part] : _mCollisionEffectParts)
        if (auto ofPart = part->isColliding(); !ofPart.empty())
            contacts.emplace(slot, std::move(ofPart));
    return contacts;
}

void FighterActor::translate(Vec2 step) {
    GameActor::translate(step);
    for (const auto& [slot, part] : _mCollisionEffectParts)
        part->setPosition(part->restPlace(getPosition()));
}

// A second call for the same animation merges: a part named again for a frame is overwritten, and
// the others stay. With 6 frames, key frames 0 and 7 are skipped. One that names no part leaves no
// entry, so the one before it stays in force.
bool FighterActor::setAnimStateCollisionRegions(std::string_view animation,
                                                const std::vector<CollisionKeyFrame>& keyFrames) {
    const AnimationState* state = hasAnimationWithName(animation);
    const auto frameCount = state ? std::ssize(state->getAnimationSequenceData().frames) : 0;
    if (frameCount == 0)
        return false;

    auto& installed = _mAnimStateCollisionRegion[std::string(animation)];
    for (const CollisionKeyFrame& keyFrame : keyFrames)
        if (keyFrame.frameNum >= 1 && keyFrame.frameNum <= frameCount)
            for (const auto& [slot, offset] : keyFrame.regions)
                installed[keyFrame.frameNum][slot] = offset;
    return true;
}

const PartOffsets* FighterActor::hasCollisionKeyFrames(std::string_view animation, int frame) const {
    const auto installed = _mAnimStateCollisionRegion.find(animation);
    if (installed == _mAnimStateCollisionRegion.end())
        return nullptr;
    // Finds the first entry after `frame` and steps back one. With entries at 1, 4 and 8, frame 6
    // finds 8 and so yields 4. With a first entry at 4, frame 3 has nothing before it and yields
    // null.
    const auto later = installed->second.upper_bound(frame);
    return later == installed->second.begin() ? nullptr : &std::prev(later)->second;
}

void FighterActor::placeParts() {
    // An unregistered fighter is left alone while part updates are on. With them off, the body is
    // still placed but the parts are not.
    if (_mEnableEffectPartUpdate && !isRegisteredForCollision())
        return;
    const Vec2 body = getPosition() - forward(FACING_SHIFT);
    getOwnerDisplayObject().setPosition(body);
    if (!_mEnableEffectPartUpdate)
        return;

    const AnimationState& animation = getActiveAnimation();
    const PartOffsets* keyFrame = hasCollisionKeyFrames(animation.getName(), animation.getCurrentFrame());
    for (const auto& [slot, part] : _mCollisionEffectParts) {
        const PartOffset offset = offsetOf(slot, keyFrame);
        platform::DisplayObject& carrier = part->getOwnerDisplayObject();
        // Facing right with the body at x 170, a rest offset of (20, 50) and a key frame of (15,
        // 5) give x 170 + 20 + 15 = 205, and y 45 above the body. The rest offset does not turn
        // with the fighter; only the key frame's x does.
        carrier.setPosition(part->restPlace(body) + forward(offset.x) + Vec2{0, offset.y});
        // Mirrored for a fighter that faces left: -90, straight ahead, becomes 90.
        carrier.setRotation(getFacingDirection() == FACING_DIRECTION_LEFT ? -offset.angle : offset.angle);
        carrier.toFront();
    }
}

} // namespace vandrel
