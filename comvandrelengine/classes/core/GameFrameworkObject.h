// The root of the engine's class tree, which lets any object say what it is by name.
#pragma once

#include <string_view>

namespace vandrel {

class GameFrameworkObject {
public:
    static constexpr std::string_view ClassName = "Object";

    virtual ~GameFrameworkObject() = default;

    virtual std::string_view getClass() const { return ClassName; }
    /// Whether the object's class, or any of its bases, has this name.
    virtual bool isAlsoType(std::string_view className) const { return className == ClassName; }
};

/// Derives `Self` from `Base` and enters it in the tree under `Self::ClassName`.
template <class Self, class Base = GameFrameworkObject>
class Subclass : public Base {
public:
    using Base::Base;

    std::string_view getClass() const override { return Self::ClassName; }
    bool isAlsoType(std::string_view className) const override {
        return className == Self::ClassName || Base::isAlsoType(className);
    }
};

} // namespace vandrel
