/*
 * Plans a path on the current navigation world and keeps its remaining corners as a queue for the
 * caller to steer along. It does not move the object: the caller passes in its position, and
 * SteeringTarget drops corners as they are reached. While a destination is set the queue holds at
 * least one corner, which the other methods rely on.
 */
#include "Platform/Navigation/NavMeshAgent.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Navigation/NavigationWorld.h"

namespace Platform::Navigation {

namespace {

// Ignores height, so a pivot above or below the mesh does not keep a corner from counting as
// reached.
float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
    return Engine::Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}

}  // namespace

bool NavMeshAgent::SetDestination(Engine::Vector3 destination) {
    return Plan(GetTransform().GetPosition(), destination);
}

bool NavMeshAgent::Warp(Engine::Vector3 position) {
    NavigationWorld* world = NavigationWorld::TryCurrent();
    const auto onMesh = world ? world->SamplePosition(position, Settings.SampleDistance, Settings.AreaMask)
                              : std::optional<NavMeshHit>{};
    if (!onMesh) {
        Log::Debug::LogWarning("NavMeshAgent.Warp: the position is not on the navigation mesh; the path is dropped");
        ResetPath();
        return false;
    }
    _nextPosition = onMesh->position;
    if (_destination) return Plan(_nextPosition, *_destination);
    return true;
}

void NavMeshAgent::ResetPath() {
    _destination.reset();
    _corners.clear();
    _status = NavMeshPathStatus::PathInvalid;
}

// Clears the old path first, so a failed plan leaves no destination. Both points are taken by
// value, which lets Warp pass the stored destination that this reset clears.
bool NavMeshAgent::Plan(Engine::Vector3 from, Engine::Vector3 to) {
    ResetPath();
    NavigationWorld* world = NavigationWorld::TryCurrent();
    if (!world) {
        Log::Debug::LogWarning("NavMeshAgent: no navigation world, so no path");
        return false;
    }
    NavMeshPath path = world->CalculatePath(from, to, Settings.AreaMask);
    if (path.status == NavMeshPathStatus::PathInvalid || path.corners.empty()) return false;
    _nextPosition = path.corners.front();
    _destination = to;
    _status = path.status;
    // The first corner is the start itself and is skipped, unless it is the only one.
    _corners.assign(path.corners.begin() + 1, path.corners.end());
    if (_corners.empty()) _corners.push_back(path.corners.front());
    return true;
}

std::optional<Engine::Vector3> NavMeshAgent::SteeringTarget(Engine::Vector3 position) {
    if (!_destination) return std::nullopt;
    // The last corner is never dropped, so there is always a target to return.
    while (_corners.size() > 1 && FlatDistance(position, _corners.front()) <= Settings.CornerReachedDistance) {
        _corners.erase(_corners.begin());
    }
    return _corners.front();
}

bool NavMeshAgent::AtPathEnd(Engine::Vector3 position) const {
    return _destination && FlatDistance(position, _corners.back()) <= Settings.StoppingDistance;
}

// A partial path never counts, however close its end lies; AtPathEnd covers that case.
bool NavMeshAgent::ReachedDestination(Engine::Vector3 position) const {
    return _destination && _status == NavMeshPathStatus::PathComplete &&
           FlatDistance(position, *_destination) <= Settings.StoppingDistance;
}

float NavMeshAgent::RemainingDistance(Engine::Vector3 position) const {
    if (!_destination) return 0.0f;
    float length = 0.0f;
    Engine::Vector3 from = position;
    for (const Engine::Vector3& corner : _corners) {
        length += Engine::Vector3::Distance(from, corner);
        from = corner;
    }
    return length;
}

}  // namespace Platform::Navigation
