#pragma once

#include <optional>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Navigation/Fwd.h"
#include "Platform/Navigation/NavMesh.h"

namespace Platform::Navigation {

enum class NavMeshObstacleShape {
    Capsule,  // an upright cylinder to the mesh: Radius and Height
    Box,      // Size, turned with the object about the up axis
};

// A shape on a game object that carves the current navigation world's mesh while it is
// enabled and active and Carving is on. Its centre and sizes are in the object's space,
// scaled by the object's scale. With CarveOnlyStationary, moving further than
// CarvingMoveThreshold lifts the carve, which comes back once the object has stood still
// for CarvingTimeToStationary seconds; an obstacle that has not moved since it joined counts
// as standing still, so placed obstacles carve at the world's next update.
class NavMeshObstacle final : public Engine::Component {
public:
    ~NavMeshObstacle() override;

    NavMeshObstacleShape Shape = NavMeshObstacleShape::Capsule;
    Engine::Vector3 Center;
    Engine::Vector3 Size{1.0f, 1.0f, 1.0f};
    float Radius = 0.5f;
    float Height = 2.0f;
    bool Carving = false;
    bool CarveOnlyStationary = true;
    float CarvingMoveThreshold = 0.1f;
    float CarvingTimeToStationary = 0.5f;

    bool IsCarving() const { return _carved.has_value(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    // inputs: the transform's pose, the seconds since the last tick, the mesh;
    // state:  the carve made and where, how long the object has stood still;
    // output: the carve added, lifted or moved in the mesh.
    void Tick(NavMesh& mesh, float deltaSeconds);
    void Lift(NavMesh* mesh);
    std::optional<NavMesh::ObstacleId> Carve(NavMesh& mesh) const;

    NavigationWorld* _world = nullptr;
    std::optional<NavMesh::ObstacleId> _carved;
    Engine::Vector3 _carvedPosition;
    Engine::Quaternion _carvedRotation;
    std::optional<Engine::Vector3> _lastPosition;
    Engine::Quaternion _lastRotation;
    float _stillFor = 0.0f;
};

}  // namespace Platform::Navigation
