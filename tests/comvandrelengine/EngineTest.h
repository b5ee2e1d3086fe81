// The fixture of the engine's own tests: a started engine, and plain boxes to put into it.
#pragma once

#include "comvandrelengine/classes/GameEngineCore.h"
#include "tests/support/ExpectError.h"
#include "tests/support/Printers.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace vandrel {

using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr double TOLERANCE = 1e-6;

MATCHER_P(IsAt, place, "") {
    return EngineMath::distance(arg, place) < TOLERANCE;
}

class EngineTest : public testing::Test, public support::TestEngine {
protected:
    /// A square of 100 on the stage.
    platform::Rectangle& addBox(Vec2 position = {}) {
        auto& box = stage().add<platform::Rectangle>(Vec2{100, 100});
        box.setPosition(position);
        return box;
    }

    /// It notes each of its updates under its name.
    GameObject& addObject(const std::string& name, Vec2 position = {}) {
        GameObject& object = *engine.scenes.createGameObject(name, addBox(position));
        object.setUpdate([this, name](double) { events.push_back(name); });
        return object;
    }

    /// A sensor with one region of its own name, so that overlapping bodies stay where they are put.
    GameObject& addBody(const std::string& name, Vec2 position, SimulationType type = DYNAMIC_OBJECT) {
        GameObject& object = addObject(name, position);
        object.setUpdate([](double) {});
        object.setOnCollision([this](const CollisionRecord& record) {
            events.push_back(record.obj1->ownerName + " met " + record.obj2->ownerName);
        });
        object.addCollisionRegion({name, SHAPE_RECTANGLE, {}});
        object.setSimulationType(type);
        object.registerForCollision();
        object.setSensor(true);
        return object;
    }

    std::size_t displayObjectCount() { return engine.platform.display().objectCount(); }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

} // namespace vandrel
