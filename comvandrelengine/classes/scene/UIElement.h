// A named piece of a scene's user interface. It owns one display object, places it by its top-left corner and, unless
// it is display-only, passes the touches on it to its own handler while it is enabled. It never keeps a touch from
// what lies below.
#pragma once

#include "comvandrelengine/classes/core/EngineMath.h"
#include "comvandrelengine/classes/core/Overridable.h"
#include "platform/DisplayObject.h"

#include <string>
#include <string_view>

namespace vandrel {

enum class UIKind { Touchable, DisplayOnly };

class UIElement : public platform::Trackable {
public:
    static constexpr std::string_view ClassName = "UIElement";
    using TouchHandler = Overridable<UIElement&, const platform::TouchEvent&>;

    UIElement(std::string name, platform::DisplayObject& displayObject, UIKind kind = UIKind::Touchable);
    ~UIElement() { destroy(); }

    /// Removes the display object with all that it holds, and empties every handle to the element.
    void destroy();

    const std::string& getName() const { return _mName; }
    /// The same as its name.
    const std::string& id() const { return _mName; }
    platform::DisplayObject& getDisplayObject() const { return *_mDisplayObject; }

    /// A touchable element needs its handler before its first touch.
    void setOnTouch(TouchHandler::Function handler) { _mOnTouch.set(std::move(handler)); }
    void onTouch(const platform::TouchEvent& event);

    bool isEnabled() const { return _mIsEnabled; }
    void setEnabled(bool enabled);
    /// A disabled element does not hear a finger lift, so whoever follows the finger is told of the disabling.
    void setOnDisabled(Overridable<>::Function handler) { _mOnDisabled.set(std::move(handler)); }

    Vec2 getPosition() const { return _mDisplayObject->position(); }
    void setPosition(Vec2 position) { _mDisplayObject->setPosition(position); }
    void translate(Vec2 step) { _mDisplayObject->translate(step); }
    void setPivot(Vec2 pivot) { _mDisplayObject->setAnchor(pivot); }
    /// Multiplies the present scale.
    void scale(Vec2 factors) { _mDisplayObject->scaleBy(factors); }
    /// A value outside 0 to 1 is ignored.
    void alpha(double opacity);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    struct Dimension {
        Vec2 position;
        Vec2 size;
    };
    Dimension getDimension() const { return {getPosition(), _mDisplayObject->size()}; }

private:
    void setVisible(bool visible);

    std::string _mName;
    platform::Handle<platform::DisplayObject> _mDisplayObject;
    bool _mIsEnabled;
    TouchHandler _mOnTouch;
    Overridable<> _mOnDisabled;
};

} // namespace vandrel
