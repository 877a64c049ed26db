#pragma once

#include <optional>

#include "Platform/Engine/Vector3.h"
#include "Platform/Navigation/NavMeshQueries.h"

namespace Platform::Ai {

// What an AI agent asks of the mover that carries its object: where to go, how close is
// close enough, how much way is left. NavigationAgent walks the navigation mesh itself;
// DirectNavigationAgent leaves the moving to someone else (a copy whose transform the
// network sets) and only measures. Paths are computed at once: PathPending is always false.
class INavigationAgent {
public:
    virtual ~INavigationAgent() = default;

    // False (and no path) when the destination cannot be planned for at all; a partial
    // path, which ends at the reachable point nearest the destination, is kept.
    virtual bool SetDestination(Engine::Vector3 destination) = 0;
    virtual void ResetPath() = 0;
    // Puts the object at the position at once; false (nothing moved) when the position is
    // not one the agent may stand on.
    virtual bool Warp(Engine::Vector3 position) = 0;

    virtual bool HasPath() const = 0;
    virtual bool PathPending() const = 0;
    virtual Navigation::NavMeshPathStatus PathStatus() const = 0;
    virtual std::optional<Engine::Vector3> Destination() const = 0;
    // The way still to go to the path's end; 0 without a path.
    virtual float RemainingDistance() const = 0;
    // The agent comes to rest this far (along the path) short of the path's end.
    virtual float GetStoppingDistance() const = 0;
    virtual void SetStoppingDistance(float distance) = 0;
    // A stopped agent keeps its path and stands until resumed.
    virtual bool GetIsStopped() const = 0;
    virtual void SetIsStopped(bool stopped) = 0;
    virtual Engine::Vector3 Velocity() const = 0;

    // At rest at the path's end, the stopping distance short of it.
    bool HasArrived() const { return HasPath() && RemainingDistance() <= GetStoppingDistance() + ArrivalTolerance; }

    // Float sums along a path differ from the distance walked in their last digits.
    static constexpr float ArrivalTolerance = 0.001f;
};

}  // namespace Platform::Ai
