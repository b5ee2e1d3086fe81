/*
 * Builds a grid of cells under one root group, fills them with display objects and moves them a
 * step per frame. The order of calls matters: `createTileBucket` sets the counts,
 * `setGridCellDimension` makes the cells, and only then can anything be added. Once there are
 * cells, those two calls do nothing until `clearAndReset`.
 */
#include "comvandrelengine/classes/scene/GameTileManager.h"

#include "comvandrelengine/classes/core/EngineError.h"
#include "comvandrelengine/classes/scene/GameObject.h"

#include <algorithm>

namespace vandrel {

using platform::Bounds;
using platform::Group;

GameTileManager::GameTileManager(platform::Display& display, std::string name)
    : _mDisplay(display), _mName(std::move(name)), _mCellSize(display.contentSize()) {
    // Tested before the root is put on the stage: the destructor does not run when a constructor
    // throws, so the group would stay behind.
    if (_mName.empty())
        throw EngineError("GameTileManagerNewInstanceException: Unable to create new instance string@name=string");
    _mLayer = display.stage().add<Group>();
}

GameTileManager::~GameTileManager() {
    if (_mLayer)
        _mLayer->remove();
}

void GameTileManager::restoreTransformation() {
    _mLayer->setPosition({}).setRotation(0);
}

void GameTileManager::createTileBucket(int columns, int rows) {
    // `getCell` computes its index from the column count, so the counts must not change under
    // existing cells.
    if (!_mCells.empty())
        return;
    _mNumColumns = std::max(columns, 1);
    _mNumRows = std::max(rows, 1);
}

void GameTileManager::setGridCellDimension(Vec2 size) {
    if (!_mCells.empty())
        return;
    const Vec2 content = _mDisplay.contentSize();
    // Each side falls back by itself: with a content area of 960 by 640, a size of (0, 320)
    // becomes (960, 320).
    _mCellSize = {size.x > 0 ? size.x : content.x, size.y > 0 ? size.y : content.y};
    // The column runs fastest, which is the order that `getCell` relies on. With 3 columns, cell
    // (1, 2) is number 2 * 3 + 1 = 7.
    for (int row = 0; row < _mNumRows; ++row) {
        for (int column = 0; column < _mNumColumns; ++column) {
            Group& cell = _mLayer->add<Group>();
            cell.setPosition({column * _mCellSize.x, row * _mCellSize.y});
            _mCells.push_back(&cell);
        }
    }
}

Group* GameTileManager::getCell(int column, int row) const {
    // Each axis is tested separately. With 3 columns, column 3 of row 0 would otherwise answer the
    // first cell of row 1.
    if (_mCells.empty() || column < 0 || column >= _mNumColumns || row < 0 || row >= _mNumRows)
        return nullptr;
    return _mCells[row * _mNumColumns + column];
}

void GameTileManager::addDisplayObjectToCell(platform::DisplayObject& object, int column, int row) {
    requireCell(column, row).insert(object);
}

void GameTileManager::addGameObjectToCell(const GameObject& object, int column, int row) {
    for (platform::DisplayObject* shown : object.getDisplayObjects())
        addDisplayObjectToCell(*shown, column, row);
}

platform::Image& GameTileManager::addToCell(const platform::SheetLayout& picture, Vec2 size, int column, int row) {
    // Fetched first, so that a wrong cell throws before the sheet is loaded.
    Group& cell = requireCell(column, row);
    return cell.add<platform::Image>(_mDisplay.loadSheet(picture), 1).setWidth(size.x).setHeight(size.y);
}

void GameTileManager::setDirectionAndSpeed(Vec2 direction, double speed) {
    _mDirection = direction;
    _mSpeed = speed;
}

std::vector<Group*> GameTileManager::_clipArea(const Bounds& clip) {
    std::vector<Group*> visible;
    // Hidden cells move too, so they can come back into view. Visibility is tested after the move
    // and also while locked, so it matches where the cell is now.
    for (Group* cell : _mCells) {
        if (!_mIsLocked)
            cell->translate(getStep());
        cell->setVisible(reachesInto(*cell, clip));
        if (cell->isVisible())
            visible.push_back(cell);
    }
    return visible;
}

bool GameTileManager::crossingTest(const Bounds& a, const Bounds& b) {
    // The comparisons are strict: a rectangle that ends at x = 960 does not cross one that begins
    // there.
    return a.xMin < b.xMax && a.xMax > b.xMin && a.yMin < b.yMax && a.yMax > b.yMin;
}

void GameTileManager::clear() {
    for (Group* cell : _mCells) {
        if (cell->numChildren() == 0)
            continue;
        cell->removeChildren();
        cell->setPosition({});
    }
}

void GameTileManager::clearAndReset() {
    _mLayer->removeChildren();
    // The list must go together with the groups it points to, and its being empty is what allows a
    // new grid. The counts stay as they were until they are set again.
    _mCells.clear();
}

Group& GameTileManager::requireCell(int column, int row) const {
    Group* cell = getCell(column, row);
    if (!cell)
        throw EngineError("GameTileManagerAddToCellException: No cell exists on that region of the map! cellX and "
                          "cellY must be less than number of cells on x and y");
    return *cell;
}

bool GameTileManager::reachesInto(const Group& cell, const Bounds& clip) const {
    if (crossingTest({cell.x(), cell.y(), cell.x() + _mCellSize.x, cell.y() + _mCellSize.y}, clip))
        return true;
    // A child may hang over the cell's edge. A cell 960 wide at x = -1000 ends at -40, but a
    // picture that spans 950 to 1050 within it still covers -50 to 50.
    for (std::size_t i = 0; i < cell.numChildren(); ++i)
        if (crossingTest(cell.child(i).contentBounds(), clip))
            return true;
    return false;
}

} // namespace vandrel
