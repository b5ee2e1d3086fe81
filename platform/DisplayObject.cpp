/*
 * Maintains the display tree: placement, stacking, drawing and removal. Transforms combine from
 * parent to child, both when boxes are measured and when paint is passed down in drawing. The
 * order of a group's child vector is the drawing order, so restacking only rotates that vector.
 * Removal hands ownership from the group to the display's removed list, where the object stays
 * allocated until Display::freeRemoved destroys it.
 */
#include "platform/DisplayObject.h"

#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Physics.h"

#include <algorithm>

namespace platform {

namespace {

Bounds enclosing(const Bounds& a, const Bounds& b) {
    return {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax), std::max(a.yMax, b.yMax)};
}

} // namespace

DisplayObject::DisplayObject(Display& display) : _mDisplay(display) {
    ++_mDisplay._mObjectCount;
}

DisplayObject::~DisplayObject() {
    // A removed object was already taken off the count in remove(), so subtracting again would
    // count it twice.
    if (isAlive())
        --_mDisplay._mObjectCount;
}

DisplayObject& DisplayObject::setPosition(Vec2 position) {
    _mPosition = position;
    if (_mBody)
        _mBody->objectPlaced();
    return *this;
}

DisplayObject& DisplayObject::setAnchor(Vec2 anchor) {
    _mAnchor = anchor;
    return *this;
}

DisplayObject& DisplayObject::setScale(Vec2 scale) {
    _mScale = scale;
    return *this;
}

DisplayObject& DisplayObject::setRotation(double degrees) {
    _mRotation = degrees;
    if (_mBody)
        _mBody->objectPlaced();
    return *this;
}

DisplayObject& DisplayObject::setAlpha(double alpha) {
    _mAlpha = std::clamp(alpha, 0.0, 1.0);
    return *this;
}

DisplayObject& DisplayObject::setTint(Color tint) {
    _mTint = tint;
    return *this;
}

DisplayObject& DisplayObject::setVisible(bool visible) {
    _mIsVisible = visible;
    return *this;
}

// Asks each group upwards in turn. Alpha plays no part, so a fully transparent object still counts
// as shown.
bool DisplayObject::isShown() const {
    return isAlive() && _mIsVisible && (!_mParent || _mParent->isShown());
}

Transform DisplayObject::transformInGroup() const {
    return Transform::placing(_mPosition, _mScale, _mRotation);
}

Transform DisplayObject::contentTransform() const {
    return _mParent ? _mParent->contentTransform() * transformInGroup() : transformInGroup();
}

Bounds DisplayObject::ownBounds() const {
    if (asGroup())
        return boundsUnder({}).value_or(Bounds{});
    const Vec2 extent = size();
    // A 100 by 40 object anchored at its centre spans (-50, -20) to (50, 20).
    const Vec2 corner{-_mAnchor.x * extent.x, -_mAnchor.y * extent.y};
    return {corner.x, corner.y, corner.x + extent.x, corner.y + extent.y};
}

std::optional<Bounds> DisplayObject::boundsUnder(const Transform& transform) const {
    const Group* group = asGroup();
    if (!group)
        return transform.apply(ownBounds());
    std::optional<Bounds> all;
    // Invisible children count too, but an empty group adds nothing, so it cannot stretch the box
    // to its origin.
    for (const auto& child : group->_mChildren)
        if (const auto bounds = child->boundsUnder(transform * child->transformInGroup()))
            all = all ? enclosing(*all, *bounds) : *bounds;
    return all;
}

Bounds DisplayObject::contentBounds() const {
    const Transform transform = contentTransform();
    const Vec2 origin = transform.origin;
    // An empty group yields a box of no size at its own origin.
    return boundsUnder(transform).value_or(Bounds{origin.x, origin.y, origin.x, origin.y});
}

void DisplayObject::toFront() {
    if (!_mParent)
        return;
    const auto place = _mParent->find(*this);
    // Moving B to the front turns A B C D into A C D B; the others keep their order.
    std::rotate(place, place + 1, _mParent->_mChildren.end());
}

void DisplayObject::toBack() {
    if (!_mParent)
        return;
    const auto place = _mParent->find(*this);
    std::rotate(_mParent->_mChildren.begin(), place, place + 1);
}

void DisplayObject::remove() {
    if (!_mParent)
        return;
    _mDisplay._mRemoved.push_back(_mParent->release(*this));
    // Each child's remove() releases it from this vector, which ends the loop, and puts it in the
    // removed list itself.
    if (const Group* group = asGroup())
        while (!group->_mChildren.empty())
            group->_mChildren.back()->remove();
    if (_mBody)
        _mBody->remove();
    --_mDisplay._mObjectCount;
    retire();
}

void DisplayObject::setTouchListener(TouchListener listener) {
    _mTouchListener.set(std::move(listener));
}

void DisplayObject::setKey(Key key) {
    _mKey = key;
}

void DisplayObject::draw(Canvas& canvas, const Paint& groupPaint) const {
    if (!_mIsVisible || _mAlpha == 0)
        return;
    Paint paint = groupPaint.tinted(_mTint);
    paint.transform = paint.transform * transformInGroup();
    // Alphas multiply down the tree: 0.5 inside a group at 0.5 is drawn at 0.25.
    paint.alpha *= _mAlpha;
    // The transform's origin is the anchor, but the canvas draws from the top left corner. Groups
    // keep their origin, from which their children are placed.
    if (!asGroup()) {
        const Bounds bounds = ownBounds();
        paint = paint.movedBy({bounds.xMin, bounds.yMin});
    }
    drawContent(canvas, paint);
}

Group::Group(Display& display) : DisplayObject(display) {}

void Group::insert(DisplayObject& object) {
    // The walk starts at this group, so inserting a group into itself is caught as well as into a
    // descendant.
    for (const DisplayObject* above = this; above; above = above->_mParent)
        if (above == &object)
            throw std::logic_error("A group cannot be put inside itself");
    // The stage and removed objects have no parent, so inserting them does nothing.
    if (object._mParent)
        adopt(object._mParent->release(object));
}

void Group::removeChildren() {
    while (!_mChildren.empty())
        _mChildren.back()->remove();
}

std::size_t Group::numChildren() const {
    return _mChildren.size();
}

DisplayObject& Group::child(std::size_t index) const {
    return *_mChildren.at(index);
}

Vec2 Group::size() const {
    const Bounds bounds = ownBounds();
    return {bounds.width(), bounds.height()};
}

void Group::drawContent(Canvas& canvas, const Paint& paint) const {
    for (const auto& child : _mChildren)
        child->draw(canvas, paint);
}

void Group::adopt(std::unique_ptr<DisplayObject> child) {
    child->_mParent = this;
    _mChildren.push_back(std::move(child));
    // A removed group keeps no children: a newcomer is removed at once, though references to it
    // hold until the removed list is freed.
    if (!isAlive())
        removeChildren();
}

// The child must belong to this group, for the result of find() is used unchecked. Ownership is
// moved out before the erase, which would otherwise destroy the object.
std::unique_ptr<DisplayObject> Group::release(const DisplayObject& child) {
    const auto place = find(child);
    std::unique_ptr<DisplayObject> released = std::move(*place);
    _mChildren.erase(place);
    released->_mParent = nullptr;
    return released;
}

Group::Children::iterator Group::find(const DisplayObject& child) {
    return std::ranges::find(_mChildren, &child, &std::unique_ptr<DisplayObject>::get);
}

} // namespace platform
