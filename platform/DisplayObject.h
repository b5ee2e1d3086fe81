// A node of the display tree. Its group owns it. Removing it empties its handles at once but frees it only when the
// tick ends, so a reference taken earlier in the same tick never dangles; whoever keeps one for longer than its
// removal could take keeps a Handle.
#pragma once

#include "platform/Geometry.h"
#include "platform/Handle.h"
#include "platform/Listener.h"
#include "platform/Touch.h"
#include "platform/Transform.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Body;
class Canvas;
class Display;
class Group;
struct Paint;

inline constexpr Vec2 TOP_LEFT{0, 0};
inline constexpr Vec2 CENTER{0.5, 0.5};
inline constexpr Vec2 BOTTOM_LEFT{0, 1};
inline constexpr Vec2 BOTTOM_CENTER{0.5, 1};

class DisplayObject : public Trackable {
public:
    virtual ~DisplayObject();

    /// Where the anchor lies in the group; a group has no anchor and is placed by its origin.
    Vec2 position() const { return _mPosition; }
    double x() const { return _mPosition.x; }
    double y() const { return _mPosition.y; }
    DisplayObject& setPosition(Vec2 position);
    DisplayObject& setX(double x) { return setPosition({x, y()}); }
    DisplayObject& setY(double y) { return setPosition({x(), y}); }
    DisplayObject& translate(Vec2 step) { return setPosition(_mPosition + step); }

    /// The point about which the object is placed, scaled and turned, as a share of its size.
    Vec2 anchor() const { return _mAnchor; }
    DisplayObject& setAnchor(Vec2 anchor);

    /// A negative factor mirrors.
    Vec2 scale() const { return _mScale; }
    DisplayObject& setScale(Vec2 scale);
    DisplayObject& scaleBy(Vec2 factors) { return setScale({_mScale.x * factors.x, _mScale.y * factors.y}); }
    DisplayObject& scaleBy(double factor) { return scaleBy({factor, factor}); }

    /// Degrees clockwise.
    double rotation() const { return _mRotation; }
    DisplayObject& setRotation(double degrees);

    double alpha() const { return _mAlpha; }
    /// Kept within 0 to 1.
    DisplayObject& setAlpha(double alpha);

    /// Multiplies a picture's colours; it is the fill colour of a rectangle or a text.
    Color tint() const { return _mTint; }
    DisplayObject& setTint(Color tint);

    bool isVisible() const { return _mIsVisible; }
    DisplayObject& setVisible(bool visible);
    /// Whether the object and every group above it are visible.
    bool isShown() const;

    /// Before the object's own scale and rotation. A group has the size of its content.
    virtual Vec2 size() const = 0;
    double width() const { return size().x; }
    double height() const { return size().y; }
    /// The upright box round the object on screen, in content units.
    Bounds contentBounds() const;
    /// From the object's own coordinates, whose origin is its anchor, to content units.
    Transform contentTransform() const;
    /// The rectangle that size and anchor give, in the object's own coordinates.
    Bounds ownBounds() const;

    /// Null for the stage and for a removed object.
    Group* parent() const { return _mParent; }
    void toFront();
    void toBack();
    /// Takes the object out of the tree for good, with its children and its body. A second call does nothing.
    void remove();

    /// An empty listener ends the listening.
    void setTouchListener(TouchListener listener);
    /// While the object is shown, holding `key` is a finger on it.
    void setKey(Key key);

    /// Draws the object as part of a group that is drawn with `groupPaint`.
    void draw(Canvas& canvas, const Paint& groupPaint) const;

    /// The name of the game object that this shows, if any.
    std::string ownerName;

protected:
    explicit DisplayObject(Display& display);

    Display& display() const { return _mDisplay; }

private:
    friend class Body;
    friend class Group;
    friend class Input;
    friend class Physics;

    /// The origin of `paint` is the object's top left corner, or a group's origin.
    virtual void drawContent(Canvas& canvas, const Paint& paint) const = 0;
    virtual const Group* asGroup() const { return nullptr; }

    Transform transformInGroup() const;
    /// The box round what the object holds when its own coordinates go through `transform`; none for an empty group.
    std::optional<Bounds> boundsUnder(const Transform& transform) const;

    Display& _mDisplay;
    Group* _mParent = nullptr;
    Vec2 _mPosition;
    Vec2 _mAnchor = CENTER;
    Vec2 _mScale{1, 1};
    double _mRotation = 0;
    double _mAlpha = 1;
    Color _mTint = WHITE;
    bool _mIsVisible = true;
    Listener<bool(const TouchEvent&)> _mTouchListener;
    std::optional<Key> _mKey;
    Body* _mBody = nullptr;
};

/// Draws its children from first to last.
class Group final : public DisplayObject {
public:
    explicit Group(Display& display);

    /// Makes a new topmost child: `group.add<Image>(sheet, frame)`.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(_mDisplay, std::forward<Arguments>(arguments)...);
        T& made = *child;
        adopt(std::move(child));
        return made;
    }

    /// Moves an object here from wherever it is, as the topmost child. Its position now counts from this group.
    void insert(DisplayObject& object);
    void removeChildren();

    std::size_t numChildren() const;
    /// The bottom child has index 0.
    DisplayObject& child(std::size_t index) const;

    Vec2 size() const override;

private:
    friend class DisplayObject;
    using Children = std::vector<std::unique_ptr<DisplayObject>>;

    void drawContent(Canvas& canvas, const Paint& paint) const override;
    const Group* asGroup() const override { return this; }

    void adopt(std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> release(const DisplayObject& child);
    Children::iterator find(const DisplayObject& child);

    Children _mChildren;
};

} // namespace platform
