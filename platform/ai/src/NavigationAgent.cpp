/*
 * Plans a path of corners over the current navigation world and carries the object along it.
 * SetDestination and Warp both go through Plan, which fills the corners; Step then eats them from
 * the front, and RemainingDistance measures what is left of them. Step brakes by that same
 * remaining distance, so the corners and the object's position must describe the same way.
 */
#include "Platform/Ai/NavigationAgent.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Navigation/NavigationWorld.h"

namespace Platform::Ai {

using Engine::Vector3;
using Navigation::NavMeshPathStatus;

bool NavigationAgent::SetDestination(Vector3 destination) { return Plan(GetTransform().GetPosition(), destination); }

void NavigationAgent::ResetPath() {
    _destination.reset();
    _corners.clear();
    _status = NavMeshPathStatus::PathInvalid;
    _speed = 0.0f;
    _velocity = Vector3::Zero();
}

bool NavigationAgent::Warp(Vector3 position) {
    Navigation::NavigationWorld* world = Navigation::NavigationWorld::TryCurrent();
    const auto onMesh =
        world ? world->SamplePosition(position, SampleDistance, AreaMask) : std::optional<Navigation::NavMeshHit>{};
    if (!onMesh) {
        Log::Debug::LogWarning("NavigationAgent.Warp: the position is not on the navigation mesh; the agent stays",
                               this);
        return false;
    }
    // The object goes to the mesh point found, which can differ from the position asked for by up
    // to SampleDistance.
    GetTransform().SetPosition(onMesh->position);
    _speed = 0.0f;
    _velocity = Vector3::Zero();
    // The old corners lead from the old place, so the way is planned again from here. The
    // destination is passed by value, so the reset at the start of Plan cannot wipe it.
    if (_destination) Plan(onMesh->position, *_destination);
    return true;
}

// The corners stay, so a resumed agent goes on along the same path, speeding up from 0.
void NavigationAgent::SetIsStopped(bool stopped) {
    _isStopped = stopped;
    if (stopped) {
        _speed = 0.0f;
        _velocity = Vector3::Zero();
    }
}

bool NavigationAgent::Plan(Vector3 from, Vector3 to) {
    // Cleared first, so a plan that fails leaves no path and status PathInvalid instead of the old
    // way.
    ResetPath();
    Navigation::NavigationWorld* world = Navigation::NavigationWorld::TryCurrent();
    if (!world) {
        Log::Debug::LogWarning("NavigationAgent: no navigation world, so no path", this);
        return false;
    }
    Navigation::NavMeshPath path = world->CalculatePath(from, to, AreaMask);
    if (path.status == NavMeshPathStatus::PathInvalid || path.corners.empty()) return false;
    _destination = to;
    _status = path.status;
    // The first corner is where the agent stands.
    _corners.assign(path.corners.begin() + 1, path.corners.end());
    // A path of a single corner keeps it as its end, so a planned path has at least one corner.
    if (_corners.empty()) _corners.push_back(path.corners.front());
    return true;
}

// Measured from where the object is now, through the corners; on a partial path it ends at the
// last corner, not at _destination.
float NavigationAgent::RemainingDistance() const {
    if (!_destination) return 0.0f;
    float length = 0.0f;
    Vector3 from = GetTransform().GetPosition();
    for (const Vector3& corner : _corners) {
        length += Vector3::Distance(from, corner);
        from = corner;
    }
    return length;
}

void NavigationAgent::Update() { Step(Engine::Time::DeltaTime()); }

void NavigationAgent::Step(float deltaSeconds) {
    // The velocity below divides by the delta, so a zero step must leave here.
    if (deltaSeconds <= 0.0f) return;
    if (!_destination || _isStopped) {
        _speed = 0.0f;
        _velocity = Vector3::Zero();
        return;
    }
    const float slack = RemainingDistance() - _stoppingDistance;
    // Within the tolerance it counts as arrived (HasArrived), and so it rests.
    if (slack <= ArrivalTolerance) {
        _speed = 0.0f;
        _velocity = Vector3::Zero();
        return;
    }
    if (Acceleration > 0.0f) {
        // Never faster than lets it brake to rest within the slack left: v^2 = 2 a s.
        const float brakingSpeed = std::sqrt(2.0f * Acceleration * slack);
        // With Acceleration 8, a slack of 0.25 allows sqrt(2 * 8 * 0.25) = 2 metres per second; a
        // slack of 1 would allow 4, so Speed caps it at 3.5.
        _speed = std::min({_speed + Acceleration * deltaSeconds, Speed, std::max(brakingSpeed, 0.0f)});
    } else {
        _speed = Speed;
    }
    // The last step lands on the stopping point instead of passing it.
    float budget = std::min(_speed * deltaSeconds, slack);
    const Vector3 start = GetTransform().GetPosition();
    Vector3 position = start;
    Vector3 heading;
    bool headed = false;
    while (budget > 0.0f && !_corners.empty()) {
        const Vector3 corner = _corners.front();
        const float toCorner = Vector3::Distance(position, corner);
        // The heading is taken towards the first corner the object is not already standing on,
        // since a zero distance gives no direction.
        if (!headed && toCorner > 0.0f) {
            heading = corner - position;
            headed = true;
        }
        if (toCorner <= budget) {
            position = corner;
            budget -= toCorner;
            // The last corner is never erased here, so the path keeps its end after arrival.
            if (_corners.size() == 1) break;
            _corners.erase(_corners.begin());
        } else {
            position = position + (corner - position) * (budget / toCorner);
            budget = 0.0f;
        }
    }
    GetTransform().SetPosition(position);
    // Taken from the straight line between start and end of the step, so a step round a corner
    // gives less than _speed.
    _velocity = (position - start) * (1.0f / deltaSeconds);
    if (UpdateRotation) Turn(heading, deltaSeconds);
}

void NavigationAgent::Turn(Vector3 direction, float deltaSeconds) {
    const Vector3 flat{direction.x, 0.0f, direction.z};
    // A way straight up or down has no direction about the up axis, so the rotation stays as it
    // is.
    if (flat.SqrMagnitude() <= 0.0f) return;
    Engine::Transform& transform = GetTransform();
    const Engine::Quaternion wanted = Engine::Quaternion::LookRotation(flat.Normalized());
    transform.SetRotation(
        Engine::Quaternion::RotateTowards(transform.GetRotation(), wanted, AngularSpeed * deltaSeconds));
}

}  // namespace Platform::Ai
