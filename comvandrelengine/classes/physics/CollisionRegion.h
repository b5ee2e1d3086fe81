// A named shape, from which one element of a body is made.
#pragma once

#include "comvandrelengine/classes/core/EngineMath.h"
#include "platform/Physics.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

enum ShapeType { SHAPE_CIRCLE = 1, SHAPE_RECTANGLE = 2, SHAPE_POLYGON = 8 };

/// A circle needs its radius and a polygon everything else; a rectangle takes its display object's bounds.
struct RegionParameters {
    std::optional<double> radius;
    std::vector<Vec2> points; ///< Three to eight, in the display object's own coordinates.
    std::optional<double> density;
    std::optional<double> bounce;
    std::optional<double> friction;
};

class CollisionRegion {
public:
    static constexpr std::string_view ClassName = "CollisionRegion";

    CollisionRegion(std::string name, ShapeType shapeType, RegionParameters parameters);

    const std::string& getName() const { return _mName; }
    /// The shape and material; the filter is its collision object's to set.
    const platform::BodyElement& getElement() const { return _mElement; }

    /// A mark for whoever makes the region; the body is made from it all the same.
    bool isEnabled() const { return _mIsEnabled; }
    void setEnabled(bool enabled) { _mIsEnabled = enabled; }

private:
    std::string _mName;
    platform::BodyElement _mElement;
    bool _mIsEnabled = true;
};

} // namespace vandrel
