/*
 * Ties a name, a touch handler and an enabled state to one display object. A touch goes from the
 * display object's listener to `onTouch`, and from there to the handler if the element is enabled.
 */
#include "comvandrelengine/classes/scene/UIElement.h"

#include "comvandrelengine/classes/core/EngineError.h"

#include <utility>

namespace vandrel {

UIElement::UIElement(std::string name, platform::DisplayObject& displayObject, UIKind kind)
    : _mName(std::move(name)), _mDisplayObject(displayObject), _mIsEnabled(kind == UIKind::Touchable) {
    if (!_mDisplayObject)
        throw EngineError("UIElementNewException: Unable to create UIElement. DisplayObject not proper");
    displayObject.setAnchor(platform::TOP_LEFT);
    if (kind == UIKind::Touchable) {
        // The listener holds a handle, not a bare pointer, so a touch that comes after `destroy`
        // finds it empty and does nothing.
        displayObject.setTouchListener([self = platform::Handle(*this)](const platform::TouchEvent& event) {
            if (self)
                self->onTouch(event);
            return false;
        });
    }
}

void UIElement::destroy() {
    // The destructor calls this again after an explicit `destroy`, when the display object may
    // already be gone.
    if (_mDisplayObject)
        _mDisplayObject->remove();
    retire();
}

void UIElement::onTouch(const platform::TouchEvent& event) {
    // Tested before the enabled state, so a missing handler throws even while the element is
    // disabled.
    if (!_mOnTouch)
        throw EngineError("UIElement:onTouch virtual method must be implemented by derived type! " + _mName);
    if (_mIsEnabled)
        _mOnTouch(*this, event);
}

void UIElement::setEnabled(bool enabled) {
    // The new state is stored before the handler runs, and only a change from enabled to disabled
    // calls it; disabling twice tells it once.
    if (std::exchange(_mIsEnabled, enabled) && !enabled)
        _mOnDisabled();
}

void UIElement::alpha(double opacity) {
    if (opacity >= 0 && opacity <= 1)
        _mDisplayObject->setAlpha(opacity);
}

void UIElement::setVisible(bool visible) {
    if (_mDisplayObject)
        _mDisplayObject->setVisible(visible);
}

} // namespace vandrel
