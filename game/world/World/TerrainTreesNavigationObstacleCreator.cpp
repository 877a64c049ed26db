/*
 * Goes through the terrain data's tree list once on waking and makes a child object with a
 * navigation obstacle for each tree whose template has a usable collider. MakeObstacle handles one
 * tree and reports whether it made an object, and Awake uses that to number the names. The
 * children get terrain-relative local positions, and placing their parent at the end carries them
 * all to the terrain.
 */
#include "game/world/World/TerrainTreesNavigationObstacleCreator.h"

#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Terrain.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Navigation/NavMeshObstacle.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Colliders.h"

namespace Game::World {

using Platform::Engine::GameObject;
using Platform::Engine::Quaternion;
using Platform::Engine::Terrain;
using Platform::Engine::TerrainData;
using Platform::Engine::TreeInstance;
using Platform::Engine::Vector3;
using Platform::Log::Debug;
using Platform::Navigation::NavMeshObstacle;
using Platform::Navigation::NavMeshObstacleShape;

void TerrainTreesNavigationObstacleCreator::Awake() {
    const Terrain* terrain = GetComponent<Terrain>();
    if (!terrain) {
        Debug::LogError("ERROR  There is no terrain attached to the TerrainTreesNavigationObstacleCreator script.",
                        this);
        return;
    }
    const TerrainData* data = terrain->GetTerrainData().get();
    if (!data) {
        Debug::LogError("ERROR  There is no terrain data attached to the terrain.", this);
        return;
    }
    Platform::Engine::Scene* scene = GetGameObject().GetScene();
    if (!scene) return;

    GameObject& parent = scene->CreateGameObject("Tree_Obstacles");
    int made = 0;
    for (const TreeInstance& tree : data->TreeInstances()) {
        // The number advances only on success, so the names have no gaps: if the second of three
        // trees is skipped, the other two are Obstacle 0 and Obstacle 1.
        if (MakeObstacle(tree, *data, parent.GetTransform(), made)) ++made;
    }
    // Takes over the terrain's position only; its rotation and scale are not applied to the
    // obstacles.
    parent.GetTransform().SetPosition(terrain->GetTransform().GetPosition());
}

// Every check comes before the object is created, so a skipped tree leaves nothing in the scene.
// The parent must already be in a scene, which Awake ensures by creating it there.
bool TerrainTreesNavigationObstacleCreator::MakeObstacle(const TreeInstance& tree, const TerrainData& data,
                                                         Platform::Engine::Transform& parent, int number) {
    const auto& prototypes = data.TreePrototypes();
    // An index outside the list is treated like a prototype without a prefab: with two prototypes,
    // 0 and 1 are known, while -1 and 2 lead to the warning.
    const bool known = tree.PrototypeIndex >= 0 && static_cast<std::size_t>(tree.PrototypeIndex) < prototypes.size();
    const GameObject* prefab = known ? prototypes[static_cast<std::size_t>(tree.PrototypeIndex)].Prefab : nullptr;
    if (!prefab) {
        Debug::LogWarning("ERROR  There is no prefab attached to the tree prototype.");
        return false;
    }
    const auto* collider = prefab->GetComponent<Platform::Physics::Collider>();
    if (!collider) {
        Debug::LogWarning(fmt::format("Tree prototype {} does not have a collider attached.", prefab->GetName()));
        return false;
    }
    // Only the one collider returned above is judged, so a template can be refused even if it
    // carries a capsule or box besides it. Past the next check one of the two pointers is set,
    // which lets the last branch read the box without testing it.
    const auto* capsule = dynamic_cast<const Platform::Physics::CapsuleCollider*>(collider);
    const auto* box = dynamic_cast<const Platform::Physics::BoxCollider*>(collider);
    if (!capsule && !box) {
        Debug::LogWarning(
            fmt::format("ERROR  There is no CapsuleCollider or BoxCollider attached to {} please add one of them.",
                        prefab->GetName()));
        return false;
    }

    const Vector3 size = data.GetSize();
    GameObject& object =
        parent.GetGameObject().GetScene()->CreateGameObject("Obstacle " + std::to_string(number), &parent);
    // Tree positions are fractions of the terrain's size: x = 0.25 on a terrain 1000 units wide
    // gives 250.
    object.GetTransform().SetLocalPosition(
        {tree.Position.x * size.x, tree.Position.y * size.y, tree.Position.z * size.z});
    // Trees turn about the vertical axis only; a rotation of 1.5708 radians becomes about 90
    // degrees.
    object.GetTransform().SetLocalRotation(Quaternion::Euler({0.0f, tree.Rotation * RadiansToDegrees, 0.0f}));

    // The tree's own width and height scales are left out: the obstacle has the
    // template collider's size.
    NavMeshObstacle* obstacle = object.AddComponent<NavMeshObstacle>();
    // The object exists by now and has used its number, so the tree counts as made even without an
    // obstacle.
    if (!obstacle) return true;
    obstacle->Carving = true;
    obstacle->CarveOnlyStationary = true;
    if (capsule) {
        obstacle->Shape = NavMeshObstacleShape::Capsule;
        obstacle->Center = capsule->GetCenter();
        obstacle->Radius = capsule->GetRadius();
        obstacle->Height = capsule->GetHeight();
    } else {
        obstacle->Shape = NavMeshObstacleShape::Box;
        obstacle->Center = box->GetCenter();
        obstacle->Size = box->GetSize();
    }
    return true;
}

}  // namespace Game::World
