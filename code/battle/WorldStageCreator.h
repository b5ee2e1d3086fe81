// Cuts a stage's scenery from its sheet and stands it in the scrolling layers of a scene, which owns the pieces.
#pragma once

#include "code/sheets/World.h"
#include "comvandrelengine/classes/scene/EnvironmentMapManager.h"
#include "comvandrelengine/classes/scene/GameSceneManagerScene.h"

#include <map>
#include <string>

namespace zorvane {

struct ActiveStage {
    std::string name;
    std::map<std::string, platform::Handle<platform::Image>, std::less<>> pieces;

    /// Null when the stage has no such piece.
    platform::Image* piece(std::string_view pieceName) const;
    /// The ground on which the fight takes place; every stage has it.
    platform::Image& foreground() const { return *pieces.at("foreground"); }
};

class WorldStageCreator {
public:
    static constexpr std::string_view ClassName = "WorldStageCreator";

    explicit WorldStageCreator(vandrel::EnvironmentMapManager& maps) : _mMaps(maps) {}
    WorldStageCreator(const WorldStageCreator&) = delete;
    WorldStageCreator& operator=(const WorldStageCreator&) = delete;
    /// Forgets the stages' sheets.
    ~WorldStageCreator();

    /// Leaves this stage's sheet registered, and no other stage's.
    void createStage(StageId stage, vandrel::Scene& scene);
    const ActiveStage& getActiveStage() const { return _mActiveStage; }

private:
    vandrel::EnvironmentMapManager& _mMaps;
    ActiveStage _mActiveStage;
};

} // namespace zorvane
