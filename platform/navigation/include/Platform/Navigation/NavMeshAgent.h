#pragma once

#include <optional>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Navigation/Fwd.h"
#include "Platform/Navigation/NavMeshQueries.h"

namespace Platform::Navigation {

// How an agent plans over the mesh and when it counts a corner or its goal as reached.
struct NavMeshAgentSettings {
    // How far from the mesh the agent's own position and a destination are looked for.
    float SampleDistance = 2.0f;
    // A corner closer than this (across the ground) is passed on to the next one: the
    // mover never lands exactly on a corner, and a tenth of a human agent's radius is
    // closer than it can tell apart.
    float CornerReachedDistance = 0.05f;
    // The goal counts as reached this close (across the ground).
    float StoppingDistance = 0.1f;
    int AreaMask = NavMeshAreas::AllAreas;
};

// A planner that keeps a path over the current navigation world's mesh for the object it
// sits on and tells a mover where to steer. It never moves the object: the mover (a
// character's locomotion) does, and the agent follows the object's position.
// inputs: the object's position, SetDestination, Warp, ResetPath;
// state:  the destination, the path's corners still ahead and its status;
// output: SteeringTarget, HasArrived, RemainingDistance.
class NavMeshAgent final : public Engine::Component {
public:
    NavMeshAgentSettings Settings;

    // Plans from the object's position. False (and no path) when there is no mesh or no
    // path at all; a partial path, which ends at the reachable point nearest the goal, is
    // kept and followed.
    bool SetDestination(Engine::Vector3 destination);
    // Moves the agent's idea of where it is to the position (the object was put there by
    // other means). A path in progress is planned again from there to the same
    // destination; false when the position is off the mesh, which drops the path.
    bool Warp(Engine::Vector3 position);
    void ResetPath();

    bool HasPath() const { return _destination.has_value(); }
    std::optional<Engine::Vector3> Destination() const { return _destination; }
    NavMeshPathStatus PathStatus() const { return _status; }
    // The corners still ahead, the path's end last.
    const std::vector<Engine::Vector3>& Corners() const { return _corners; }
    // Where the agent was last placed on the mesh (the start of its last plan or warp).
    Engine::Vector3 NextPosition() const { return _nextPosition; }

    // The corner to walk to from the position; corners reached are dropped on the way.
    // None without a path.
    std::optional<Engine::Vector3> SteeringTarget(Engine::Vector3 position);
    // Whether the position is at the path's last corner. For a partial path that is the
    // reachable end, not the destination: see ReachedDestination.
    bool AtPathEnd(Engine::Vector3 position) const;
    bool ReachedDestination(Engine::Vector3 position) const;
    // Along the corners still ahead; 0 without a path.
    float RemainingDistance(Engine::Vector3 position) const;

private:
    bool Plan(Engine::Vector3 from, Engine::Vector3 to);

    std::optional<Engine::Vector3> _destination;
    std::vector<Engine::Vector3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
    Engine::Vector3 _nextPosition;
};

}  // namespace Platform::Navigation
