#pragma once

#include <array>

#include "Platform/Engine/Vector3.h"

namespace Game::World {

// A round, flat, tree-free place of the world, as an offset across the ground from the
// middle of the main terrain (where the own tower stands).
struct WorldClearing {
    const char* Name;
    Platform::Engine::Vector3 Offset;
    float Radius;
};

// A straight stretch of path between two offsets from the middle.
struct WorldPathStretch {
    Platform::Engine::Vector3 From;
    Platform::Engine::Vector3 To;
};

// The places of the walkable world in one list: where the towers stand, the clearings
// the shopkeepers and the spawners stand in, the paths between them and where trees may
// grow. Everything is flat ground at the terrain's base height within HillsStartDistance
// of the middle.
class WorldPlaces {
public:
    // The own tower in the middle and the ring of friends' towers round it (30 units out)
    // with room to walk round them: no tree grows here.
    static constexpr float TowerGroundRadius = 48.0f;

    // The pet-food shopkeeper's place, east of the towers and toward the main camera.
    static constexpr WorldClearing ShopkeeperClearing{"ShopkeeperClearing", {62.0f, 0.0f, -28.0f}, 9.0f};
    // Where the world's spawners keep their objects, west of the towers.
    static constexpr WorldClearing SpawnersClearing{"SpawnersClearing", {-62.0f, 0.0f, -28.0f}, 14.0f};
    static constexpr std::array<WorldClearing, 2> Clearings{ShopkeeperClearing, SpawnersClearing};

    // Paths from the edge of the tower ground to each clearing and out to the south.
    static constexpr float PathWidth = 3.0f;
    static constexpr std::array<WorldPathStretch, 3> Paths{{
        {{34.0f, 0.0f, -34.0f}, ShopkeeperClearing.Offset},
        {{-34.0f, 0.0f, -34.0f}, SpawnersClearing.Offset},
        {{0.0f, 0.0f, -TowerGroundRadius}, {0.0f, 0.0f, -240.0f}},
    }};
    // The navigation area of the paths' surface (the rest of the ground is walkable area
    // 0), so that a search can keep to the paths or leave them out.
    static constexpr int PathArea = 3;

    // Trees grow between these distances from the middle, apart from the paths and the
    // clearings; the same trees in every run.
    static constexpr int TreeCount = 160;
    static constexpr float TreeInnerDistance = 70.0f;
    static constexpr float TreeOuterDistance = 330.0f;
    static constexpr float TreeClearance = 4.0f;
    static constexpr unsigned TreeSeed = 20240517u;

    // Beyond this distance from the middle the ground rises into low hills.
    static constexpr float HillsStartDistance = 360.0f;
    static constexpr float HillHeight = 14.0f;

    // The world position of an offset, on the ground of a terrain whose middle is given.
    static constexpr Platform::Engine::Vector3 At(Platform::Engine::Vector3 middle, Platform::Engine::Vector3 offset) {
        return {middle.x + offset.x, middle.y, middle.z + offset.z};
    }
};

}  // namespace Game::World
