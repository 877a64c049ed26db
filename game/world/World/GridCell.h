#pragma once

namespace Game::World {

// One cell of the world grid: x counts along the world's x axis, y along its z axis.
struct GridCell {
    int x = 0;
    int y = 0;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

}  // namespace Game::World
