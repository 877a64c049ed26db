#pragma once

#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Tower {

class KorvoTower;
class PlayerKorvoTower;
class PlayerTowerBase;
class TowerBlock;
class TowerBlockGroup;
class TowerRow;
struct TowerBuilderConfig;

// The tower's templates and its share of the world scene. Each template builds a fresh
// object tree under the parent; the caller (the builder's pools) injects it.
//   - a block: the cube's collider, the five indicators and the label shown while the
//     block is visible (all off until the block's state turns them on), four edge markers
//     at the middles of its vertical edges, its pointer input and its LOD visibility;
//   - a grade group and a row: empty objects;
//   - a tower of another student: its centre line, the parent of its groups and rows, and
//     the points the streak dragons start from;
//   - the tower base: the inside, outside and outside-NPC markers, and the interior and
//     open-door sensors.
// The world scene holds the own tower, the wind and the friends' towers' populator with its
// points on a ring around the own tower, one per friend the game load asks for; and the
// organiser that puts spawned players under a container of their own and spawned tower
// bases under the world's container of tower bases.
class TowerContent final {
public:
    static constexpr const char* OwnTowerObjectName = "PlayerTower";
    static constexpr const char* WindObjectName = "Wind";
    static constexpr const char* BlockGroupsContainerName = "BlockGroups";
    // The blocks' own physics layer (the world configuration's BlocksLayers), so that the
    // ground under a tower is never one of its blocks.
    static constexpr int BlocksLayer = 9;
    // Farther from the camera than this a block is culled.
    static constexpr float BlockLodDistance = 400.0f;
    // Three points on a circle around the tower's foot for the streak dragons.
    static constexpr int DragonSpawnPointCount = 3;
    static constexpr float DragonSpawnRadius = 3.0f;
    static constexpr const char* FriendsTowersObjectName = "FriendsTowers";
    // As many points as friends the game load asks for by default (GameConfig::FriendsLimit).
    static constexpr int FriendTowerPointCount = 10;
    // Far enough that a friend's tower of twelve grades never touches the own tower.
    static constexpr float FriendTowerRingRadius = 30.0f;

    static TowerBlock& CreateBlock(Platform::Engine::Transform& parent);
    static TowerBlockGroup& CreateBlockGroup(Platform::Engine::Transform& parent);
    static TowerRow& CreateRow(Platform::Engine::Transform& parent);
    static KorvoTower& CreateStandaloneTower(Platform::Engine::Transform& parent);
    // A tower of the builder's own pool, lent with GetTower(position, false).
    static KorvoTower& CreateTower(Platform::Engine::Transform& parent);
    // Gives the builder's configuration these templates where it has none, and a block
    // descriptor of the normal kind for every standard state it does not describe. The
    // builder's blocks are drawn as cubes in their state's colour, the legend's.
    static void FillBuilderTemplates(TowerBuilderConfig& config);
    static PlayerTowerBase& CreateTowerBase(Platform::Engine::Transform& parent);
    // The base's trigger volumes in its own space: the interior round the tower (the inside
    // marker at z 2 within it), the door's area in front of it (z 3 to 6), both short of the
    // outside marker at z 8.
    static constexpr Platform::Engine::Vector3 TowerBaseInteriorCenter{0.0f, 1.0f, 0.0f};
    static constexpr Platform::Engine::Vector3 TowerBaseInteriorSize{6.0f, 2.0f, 6.0f};
    static constexpr Platform::Engine::Vector3 TowerBaseOpenDoorCenter{0.0f, 1.0f, 4.5f};
    static constexpr Platform::Engine::Vector3 TowerBaseOpenDoorSize{4.0f, 2.0f, 3.0f};

    // The pointer's ray from the world camera's object into the world, so that blocks hear
    // the pointer. A click on empty world is the world input's to recognise.
    static void BuildWorldPointer(Platform::Engine::GameObject& cameraObject);

    // The objects that take injection from the root container, for the scene's injector.
    // The own tower stands at ownTowerPosition until its base is known.
    static std::vector<Platform::Engine::GameObject*> BuildWorldTowers(Platform::Engine::Scene& scene,
                                                                       Platform::Engine::Vector3 ownTowerPosition = {});

    static constexpr const char* PlayersObjectName = "Players";
    static constexpr const char* SpawnedObjectOrganiserObjectName = "SpawnedObjectOrganiser";
    // The organiser and the players' container; answers the organiser's object, which takes
    // injection.
    static Platform::Engine::GameObject& BuildSpawnedObjectOrganiser(Platform::Engine::Scene& scene,
                                                                     Platform::Engine::Transform& towerBases);
};

}  // namespace Game::Tower
