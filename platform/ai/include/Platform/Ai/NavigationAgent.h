#pragma once

#include <optional>
#include <vector>

#include "Platform/Ai/INavigationAgent.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Navigation/NavMeshQueries.h"

namespace Platform::Ai {

// Walks its object along a path over the current navigation world's mesh, each frame by
// the frame's delta time: it speeds up by Acceleration to Speed, turns about the up axis by
// AngularSpeed towards where it walks, and brakes so as to come to rest exactly
// StoppingDistance (along the path) short of the path's end, a partial path's reachable end
// included, so an unreachable goal never keeps it walking.
// inputs: SetDestination, Warp, ResetPath, SetIsStopped, the frame's delta time;
// state:  the destination, the corners still ahead, the path's status, the speed;
// output: the object's position and rotation, RemainingDistance, Velocity.
class NavigationAgent final : public Engine::Component, public INavigationAgent {
public:
    // Metres per second at full speed.
    float Speed = 3.5f;
    // Degrees per second the object turns towards its way.
    float AngularSpeed = 120.0f;
    // Metres per second squared, speeding up and braking; 0 or less: full speed at once.
    float Acceleration = 8.0f;
    bool UpdateRotation = true;
    // How far from the mesh the object's own position, a destination and a warp are looked
    // for.
    float SampleDistance = 2.0f;
    int AreaMask = Navigation::NavMeshAreas::AllAreas;

    bool SetDestination(Engine::Vector3 destination) override;
    void ResetPath() override;
    bool Warp(Engine::Vector3 position) override;

    bool HasPath() const override { return _destination.has_value(); }
    bool PathPending() const override { return false; }
    Navigation::NavMeshPathStatus PathStatus() const override { return _status; }
    std::optional<Engine::Vector3> Destination() const override { return _destination; }
    float RemainingDistance() const override;
    float GetStoppingDistance() const override { return _stoppingDistance; }
    void SetStoppingDistance(float distance) override { _stoppingDistance = distance > 0.0f ? distance : 0.0f; }
    bool GetIsStopped() const override { return _isStopped; }
    void SetIsStopped(bool stopped) override;
    Engine::Vector3 Velocity() const override { return _velocity; }

    // The corners still ahead, the path's end last.
    const std::vector<Engine::Vector3>& Corners() const { return _corners; }

    // One move of deltaSeconds; the frame's update runs it with the frame's delta.
    void Step(float deltaSeconds);

protected:
    void Update() override;

private:
    bool Plan(Engine::Vector3 from, Engine::Vector3 to);
    void Turn(Engine::Vector3 direction, float deltaSeconds);

    std::optional<Engine::Vector3> _destination;
    std::vector<Engine::Vector3> _corners;
    Navigation::NavMeshPathStatus _status = Navigation::NavMeshPathStatus::PathInvalid;
    float _stoppingDistance = 0.0f;
    bool _isStopped = false;
    float _speed = 0.0f;
    Engine::Vector3 _velocity;
};

}  // namespace Platform::Ai
