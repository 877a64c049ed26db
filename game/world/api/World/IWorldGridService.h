#pragma once

#include "Platform/Engine/Vector3.h"

namespace Game::World {

// One cell of the world grid: x counts along the world's x axis, y along its z axis.
struct GridCell {
    int x = 0;
    int y = 0;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A square grid over the main terrain, its cell (0, 0) starting at the terrain's corner.
class IWorldGridService {
public:
    virtual ~IWorldGridService() = default;

    // The cell a position falls in; its height plays no part. Positions below or left of
    // the terrain's corner give negative cells.
    virtual GridCell GetCellCoordinate(Platform::Engine::Vector3 position) const = 0;
    // The centre of the cell on the ground plane (height 0).
    virtual Platform::Engine::Vector3 GetWorldPosition(GridCell cell) const = 0;
};

}  // namespace Game::World
