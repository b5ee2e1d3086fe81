/*
 * Checks the description of a shape and turns it into one body element. A circle needs only a
 * radius, a polygon goes through the outline and material checks, and a rectangle is accepted
 * without either. A refused description throws from the constructor, so no half-made region
 * exists.
 */
#include "comvandrelengine/classes/physics/CollisionRegion.h"

#include "comvandrelengine/classes/core/EngineError.h"

namespace vandrel {
namespace {

constexpr std::size_t MIN_POLYGON_POINTS = 3;
constexpr std::size_t MAX_POLYGON_POINTS = 8;
constexpr double WRONG_TURN_COSINE = 0.3;

bool describesPolygon(const RegionParameters& parameters) {
    return parameters.points.size() >= MIN_POLYGON_POINTS && parameters.points.size() <= MAX_POLYGON_POINTS &&
           parameters.density && parameters.bounce && parameters.friction;
}

// From each point with two after it, compares the directions to those two, and throws when the
// farther one has the smaller x and their cosine is 0.3 or less. From (0,0), the points (10,0) and
// (10,10) give 0.71 and pass, while (10,0) and (0,10) give 0 and throw. front() and back() need
// points, so describesPolygon() must come first.
void checkOutline(const std::vector<Vec2>& points) {
    for (std::size_t i = 2; i < points.size(); ++i) {
        const Vec2 toPoint = EngineMath::normalize(points[i] - points[i - 2]);
        const Vec2 toPrevious = EngineMath::normalize(points[i - 1] - points[i - 2]);
        if (toPoint.x < toPrevious.x && EngineMath::dotProduct(toPoint, toPrevious) <= WRONG_TURN_COSINE)
            throw EngineError(
                "CollisionRegionNewException: CCW or Concave shape definition not allowed in Tavio Physics!");
    }
    if (points.front() == points.back())
        throw EngineError("CollisionRegionNewException: First point and last point must not be thesame!");
}

void correctMaterial(platform::BodyElement& element) {
    if (*element.bounce < 0)
        element.bounce = 0;
    if (*element.friction < 0 || *element.friction > 1)
        element.friction = 0;
    if (*element.density < 0)
        element.density = 1;
}

} // namespace

CollisionRegion::CollisionRegion(std::string name, ShapeType shapeType, RegionParameters parameters)
    : _mName(std::move(name)), _mElement{.density = parameters.density,
                                         .bounce = parameters.bounce,
                                         .friction = parameters.friction} {
    if (_mName.empty())
        throw EngineError("CollisionRegionNewException: Unable to create cause name not provided!");

    if (shapeType == SHAPE_CIRCLE) {
        if (!parameters.radius)
            throw EngineError("CollisionRegionNewException: Shape param not valid for predefined shape!");
        _mElement.shape = platform::CircleShape{*parameters.radius};
    } else if (shapeType == SHAPE_POLYGON && describesPolygon(parameters)) {
        checkOutline(parameters.points);
        correctMaterial(_mElement);
        _mElement.shape = platform::PolygonShape{std::move(parameters.points)};
    } else if (shapeType != SHAPE_RECTANGLE) {
        // Reached by an unknown shape type and also by a polygon that describesPolygon() turned
        // down.
        throw EngineError("CollisionRegionNewException: Unable to create new instance of collison region!");
    }
}

} // namespace vandrel
