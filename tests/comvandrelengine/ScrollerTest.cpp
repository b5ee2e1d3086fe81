/*
 * Ticks the host to see where the scroller leaves layers, bodies and cells, and calls the tile
 * manager and the shake function directly. The fixture attaches the scroller before a test body
 * runs, so the cells read by cellOf() exist by then. The shake test needs no engine and so no
 * fixture.
 */
#include "tests/comvandrelengine/EngineTest.h"

namespace vandrel {
namespace {

class Scrolling : public EngineTest {
protected:
    Scrolling() { engine.scenes.attachScroller(); }

    Vec2 cellOf(SceneLayer layer) const { return scene.getCell(layer).position(); }
    std::unique_ptr<GameTileManager> makeTiles(std::string name) {
        return std::make_unique<GameTileManager>(engine.platform.display(), std::move(name));
    }
};

TEST_F(Scrolling, LayersFollowTheCameraAtTheirSharesAndBodiesGoWithTheGround) {
    const GameObject& drink = addBody("drink", {500, 0}, STATIC_OBJECT);
    const GameObject& cloud = addObject("cloud", {500, 0});
    // The direction is brought to length 1 before the speed applies: {3, 4} has length 5, so a
    // speed of 10 moves the camera by {6, 8} in one tick.
    engine.frameListener.setScrollerDirectionAndSpeed({3, 4}, 10);
    host.tick();
    EXPECT_THAT(scene.getCamera().position, IsAt(Vec2{6, 8}));
    EXPECT_THAT(cellOf(SCENE_FORGROUND_LAYER), IsAt(Vec2{}));

    engine.scroller.setLayerMovementWithCamera(true);
    engine.frameListener.setScrollerDirectionAndSpeed({7, 0}, 4);
    host.tick(10);
    // A direction without length must mean standing still, so these ten ticks add nothing to the
    // 10 * 4 = 40 of the ground.
    engine.frameListener.setScrollerDirectionAndSpeed({0, 0}, 4);
    host.tick(10);
    EXPECT_THAT(cellOf(SCENE_BACKGROUND_LAYER), IsAt(Vec2{-2, 0}));
    EXPECT_THAT(cellOf(SCENE_MIDGROUND_LAYER), IsAt(Vec2{-8, 0}));
    EXPECT_THAT(cellOf(SCENE_FORGROUND_LAYER), IsAt(Vec2{-40, 0}));
    EXPECT_THAT(cellOf(SCENE_FORGROUND_STATIC), IsAt(Vec2{}));
    EXPECT_THAT(drink.getPosition(), IsAt(Vec2{460, 0}));
    EXPECT_THAT(cloud.getPosition(), IsAt(Vec2{500, 0}));
}

TEST_F(Scrolling, ACellIsHiddenOnlyWhenNothingOfItIsOnScreen) {
    platform::Group& cell = scene.getCell(SCENE_FORGROUND_LAYER);
    const auto showsAt = [&](double x) {
        cell.setX(x);
        host.tick();
        return cell.isVisible();
    };
    // An empty cell still spans 960, so at -959 one unit of it is on screen. The box stretches
    // that span to 2000, which has to bring back a cell already hidden.
    EXPECT_TRUE(showsAt(-959));
    EXPECT_FALSE(showsAt(-960));
    cell.insert(addBox({1950, 100}));
    EXPECT_TRUE(showsAt(-1999));
    EXPECT_FALSE(showsAt(-2000));
}

TEST_F(Scrolling, AGridIsMadeOnceRowByRow) {
    const auto tiles = makeTiles("grid");
    tiles->createTileBucket(2, 2);
    // A height of 0 falls back to 640. The second call changes nothing, as the cells are already
    // made.
    tiles->setGridCellDimension({100, 0});
    tiles->setGridCellDimension({5, 5});
    std::vector<Vec2> corners;
    for (const platform::Group* cell : tiles->getTileMap())
        corners.push_back(cell->position());

    EXPECT_THAT(corners, ElementsAre(Vec2{0, 0}, Vec2{100, 0}, Vec2{0, 640}, Vec2{100, 640}));
    // Sharing an edge is not overlapping: cell (0, 0) ends at x = 100 and the second row starts at
    // y = 640.
    EXPECT_THAT(tiles->_clipArea({100, 0, 200, 640}), ElementsAre(tiles->getCell(1, 0)));
    EXPECT_ERROR(tiles->addDisplayObjectToCell(addBox(), 2, 0),
                 "GameTileManagerAddToCellException: No cell exists on that region of the map! cellX and cellY must be "
                 "less than number of cells on x and y");
}

TEST_F(Scrolling, ATileManagerNeedsANameOfItsOwnAndALowerLayer) {
    EXPECT_ERROR(makeTiles(""),
                 "GameTileManagerNewInstanceException: Unable to create new instance string@name=string");
    EXPECT_ERROR(engine.scroller.addTileManager(makeTiles("Scene01_Background_TileManager"), SCENE_BACKGROUND_LAYER),
                 "GameScrollerAddTileManagerException: Unable to add to scroller. parameter invalid or a TileManager "
                 "with name already exists");
    EXPECT_ERROR(engine.scroller.addTileManager(makeTiles("buttons"), SCENE_UI_LAYER),
                 "GameScrollerSceneLayerConstantInvalid: sceneLayer parameter is not a valid constant");
}

TEST(CameraShake, ItSwingsAlongADiagonalAndDiesDown) {
    const ShakeFunction slow = GameScroller::cameraShake(1, 1, 1);
    const ShakeFunction fast = GameScroller::cameraShake(10, 20, 1);
    // The argument is the time since the last call, summed separately by each function, hence the
    // interleaved calls. The swing shrinks evenly: 10 * (1 - 0.5 / 1) = 5, and 8 * (1 - 0.25 / 2)
    // = 7.
    EXPECT_THAT(slow(0.25), IsAt(Vec2{}));
    EXPECT_THAT(fast(0.5), IsAt(Vec2{-5, 5}));
    EXPECT_THAT(slow(0.25), IsAt(Vec2{0.5, -0.5}));
    EXPECT_EQ(fast(0.6), Vec2{});
    EXPECT_THAT(GameScroller::cameraShake(8, 1, 2)(0.25), IsAt(Vec2{7, -7}));
    EXPECT_FALSE(GameScroller::cameraShake(10, 20, -1));
}

} // namespace
} // namespace vandrel
