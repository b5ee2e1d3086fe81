// A grid of display groups, the cells, under one root group. Scrolling moves the cells and hides those that have
// left the screen; shaking moves the root.
#pragma once

#include "comvandrelengine/classes/core/EngineMath.h"
#include "comvandrelengine/classes/core/GameFrameworkObject.h"
#include "platform/Display.h"
#include "platform/Image.h"

#include <string>
#include <vector>

namespace vandrel {

class GameObject;

class GameTileManager : public Subclass<GameTileManager> {
public:
    static constexpr std::string_view ClassName = "GameTileManager";

    GameTileManager(platform::Display& display, std::string name);
    GameTileManager(const GameTileManager&) = delete;
    GameTileManager& operator=(const GameTileManager&) = delete;
    ~GameTileManager() override;

    const std::string& getName() const { return _mName; }
    platform::Group& getRootLayer() const { return *_mLayer; }
    /// Puts the root back at (0, 0), unturned.
    void restoreTransformation();

    /// Counts only before the cells are made. Less than 1 is 1.
    void createTileBucket(int columns, int rows);
    /// Makes the cells, once. A side of 0 or less is the content area's.
    void setGridCellDimension(Vec2 size);
    /// Counted from 0; null outside the grid.
    platform::Group* getCell(int column, int row) const;
    /// Row by row.
    const std::vector<platform::Group*>& getTileMap() const { return _mCells; }

    /// The object becomes the cell's topmost child, and its position now counts from the cell's corner.
    void addDisplayObjectToCell(platform::DisplayObject& object, int column, int row);
    void addGameObjectToCell(const GameObject& object, int column, int row);
    /// A new image of the picture's first frame, stretched to `size`.
    platform::Image& addToCell(const platform::SheetLayout& picture, Vec2 size, int column, int row);

    /// While locked, the cells do not move.
    bool isLocked() const { return _mIsLocked; }
    void setLocked(bool locked) { _mIsLocked = locked; }
    void setDirectionAndSpeed(Vec2 direction, double speed);
    Vec2 getDirection() const { return _mDirection; }
    /// How far the cells move in a frame.
    Vec2 getStep() const { return _mDirection * _mSpeed; }

    /// One frame: moves the cells and hides those of which nothing reaches into `clip`. Answers the others.
    std::vector<platform::Group*> _clipArea(const platform::Bounds& clip);
    /// Rectangles that share only an edge do not cross.
    static bool crossingTest(const platform::Bounds& a, const platform::Bounds& b);

    /// Empties every cell; one that held something goes back to (0, 0).
    void clear();
    /// Removes the cells too, so that the grid can be made anew.
    void clearAndReset();

private:
    platform::Group& requireCell(int column, int row) const;
    bool reachesInto(const platform::Group& cell, const platform::Bounds& clip) const;

    platform::Display& _mDisplay;
    std::string _mName;
    platform::Handle<platform::Group> _mLayer;
    std::vector<platform::Group*> _mCells;
    Vec2 _mCellSize;
    int _mNumColumns = 1;
    int _mNumRows = 1;
    Vec2 _mDirection;
    double _mSpeed = 0;
    bool _mIsLocked = false;
};

} // namespace vandrel
