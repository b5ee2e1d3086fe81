/*
 * Builds stages straight from a creator and within a running fight, then reads the scene back to
 * see the result. The first test checks which layer the pieces land in and that a stage's map
 * leaves the map manager when another stage or the creator's end replaces it. The second moves the
 * clouds by hand and runs the clock to see the ground's tint follow them.
 */
#include "code/sheets/StageSheets.h"
#include "tests/code/battle/BattleFixture.h"
#include "tests/support/ExpectError.h"

namespace zorvane {
namespace {

using namespace vandrel;
using Stage = BattleFixture;

TEST_F(Stage, PiecesGoIntoTheirLayersAndOnlyThatStagesSheetStaysRegistered) {
    EnvironmentMapManager& maps = game().engine.maps;
    {
        // The inner block ends the creator's life before the last check, which expects its
        // destruction to drop the Ghana map.
        WorldStageCreator creator(maps);
        creator.createStage(StageId::KENYA_STAGE, scene());
        EXPECT_EQ(scene().getCell(SCENE_BACKGROUND_LAYER).numChildren(), 1);
        EXPECT_EQ(&scene().getCell(SCENE_MIDGROUND_LAYER).child(1), creator.getActiveStage().piece("clouds"));
        EXPECT_EQ(scene().getCell(SCENE_FORGROUND_LAYER).numChildren(), 3);
        EXPECT_NEAR(creator.getActiveStage().piece("totem1")->contentBounds().yMax, 0.9 * H, 1e-6);

        creator.createStage(StageId::GHANA_STAGE, scene());
        EXPECT_FALSE(maps.hasMap("KenyaStageMap"));
        EXPECT_TRUE(maps.hasMap("GhanaStageMap"));
        EXPECT_ERROR(creator.createStage(StageId{7}, scene()),
                     "WorldStageCreator_CreateStageException: Unable to create stage!");
    }
    EXPECT_FALSE(maps.hasMap("GhanaStageMap"));
}

TEST_F(Stage, CloudsDriftBehindTheFightersShadeTheGroundAndComeRoundAgain) {
    startFight();
    advanceToStage(STAGES_IN_A_RUN);
    platform::DisplayObject& clouds = scene().getGameObjectByName("StageClouds")->getDisplayObject();
    const platform::DisplayObject& ground = scene().getCell(SCENE_FORGROUND_LAYER).child(0);
    EXPECT_EQ(clouds.parent(), &scene().getCell(SCENE_MIDGROUND_LAYER));

    // From -696 the ground is still white after 700 ms and grey 0.8 after 1000, so the shade must
    // begin between those two checks.
    clouds.setX(-696);
    host.run(700);
    EXPECT_EQ(ground.tint(), platform::WHITE);
    host.run(300);
    EXPECT_EQ(ground.tint(), platform::Color::grey(0.8));
    clouds.setX(-51 - clouds.width());
    host.tick(2);
    EXPECT_NEAR(clouds.x(), W + 500, 1);
    EXPECT_EQ(ground.tint(), platform::WHITE);
}

} // namespace
} // namespace zorvane
