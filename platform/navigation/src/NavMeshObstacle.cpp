/*
 * Turns a component's shape and transform into a carve in the navigation mesh, and keeps it in
 * step as the object moves. Enabling attaches it to the current world, which then calls Tick on
 * each update; disabling or destroying it detaches it and lifts the carve. Tick first updates how
 * long the object has stood still, then decides whether to lift, keep or make the carve.
 */
#include "Platform/Navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavigationWorld.h"

namespace Platform::Navigation {

namespace {
// Rotations closer than this (degrees about any axis) count as unturned.
constexpr float kStillAngleDegrees = 0.5f;
}  // namespace

NavMeshObstacle::~NavMeshObstacle() {
    if (_world) _world->Detach(*this);
}

void NavMeshObstacle::OnEnable() {
    if (NavigationWorld* world = NavigationWorld::TryCurrent()) world->Attach(*this);
}

void NavMeshObstacle::OnDisable() {
    if (_world) _world->Detach(*this);
}

void NavMeshObstacle::Tick(NavMesh& mesh, float deltaSeconds) {
    const Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.GetPosition();
    const Engine::Quaternion rotation = transform.GetRotation();
    if (!_lastPosition) {
        _stillFor = CarvingTimeToStationary;  // placed, not moving
    } else if (position.x != _lastPosition->x || position.y != _lastPosition->y || position.z != _lastPosition->z ||
               Engine::Quaternion::Angle(rotation, _lastRotation) > kStillAngleDegrees) {
        // Any change of position restarts the wait, even one too small to lift an existing carve.
        _stillFor = 0.0f;
    } else {
        _stillFor += deltaSeconds;
    }
    _lastPosition = position;
    _lastRotation = rotation;

    if (!Carving) {
        Lift(&mesh);
        return;
    }
    // Measured from where the carve was made, not from the last tick, so slow drift adds up until
    // it passes the threshold.
    const bool movedAway = _carved && (Engine::Vector3::Distance(position, _carvedPosition) > CarvingMoveThreshold ||
                                       Engine::Quaternion::Angle(rotation, _carvedRotation) > kStillAngleDegrees);
    if (movedAway) Lift(&mesh);
    if (_carved) return;
    if (CarveOnlyStationary && _stillFor < CarvingTimeToStationary) return;
    // Stays empty when the mesh refuses the obstacle, so the next tick tries again.
    _carved = Carve(mesh);
    _carvedPosition = position;
    _carvedRotation = rotation;
}

// Without a mesh the carve is only forgotten.
void NavMeshObstacle::Lift(NavMesh* mesh) {
    if (_carved && mesh) mesh->RemoveObstacle(*_carved);
    _carved.reset();
}

std::optional<NavMesh::ObstacleId> NavMeshObstacle::Carve(NavMesh& mesh) const {
    const Engine::Transform& transform = GetTransform();
    const Engine::Vector3 scale = transform.GetLossyScale();
    const Engine::Vector3 absScale{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    const Engine::Vector3 center = transform.TransformPoint(Center);
    if (Shape == NavMeshObstacleShape::Box) {
        const Engine::Vector3 half = Engine::Vector3::Scale(Size, absScale) * 0.5f;
        return mesh.AddBoxObstacle(center, {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)},
                                   transform.GetEulerAngles().y);
    }
    const float height = std::fabs(Height) * absScale.y;
    // A cylinder stays round, so the larger horizontal scale wins: radius 0.5 at scale (2, 1, 3)
    // gives 1.5.
    const float radius = std::fabs(Radius) * std::max(absScale.x, absScale.z);
    return mesh.AddCylinderObstacle(center - Engine::Vector3{0, height * 0.5f, 0}, radius, height);
}

}  // namespace Platform::Navigation
