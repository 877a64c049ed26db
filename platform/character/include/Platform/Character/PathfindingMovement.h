#pragma once

#include <functional>
#include <string_view>

#include "Platform/Character/Ability.h"
#include "Platform/Character/CharacterEvent.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Navigation/Fwd.h"

namespace Platform::Character {

// Walks the character along the path of the navigation agent on its object: active from a
// destination until the character stands at it (or a stop). Arrival is kept until the next
// destination, so asking again after a walk ended needs no new walk to hear "arrived"; a
// character that never walked counts as arrived. On a partial path (the goal cut off) the
// character walks to the reachable end and waits there, active and not arrived, until
// stopped.
// inputs: SetDestination, the agent's path, the character's position;
// state:  arrived, the destination;
// output: the frame's direction and speed, OnArrived once per walk.
class PathfindingMovement final : public Ability {
public:
    static constexpr std::string_view TypeName = "PathfindingMovement";
    std::string_view GetTypeName() const override { return TypeName; }

    void Initialize(CharacterLocomotion& locomotion) override;
    bool CanStartAbility() const override;

    // Plans and starts the walk. False when there is no agent, no path, or the start was
    // refused; the character then stays as it was.
    bool SetDestination(Engine::Vector3 destination);
    bool HasArrived() const { return _arrived; }
    Engine::Vector3 GetDestination() const { return _destination; }
    Navigation::NavMeshAgent* GetAgent() const { return _agent.Get(); }

    [[nodiscard]] Engine::EventConnection OnArrived(std::function<void()> handler) {
        return _arrivedEvent.Connect(std::move(handler));
    }

protected:
    void AbilityStopped(bool force) override;
    void UpdateMovement(LocomotionFrame& frame) override;

private:
    // The agent may be added after the ability: looked for again while missing.
    void FindAgent();

    Engine::ObjectHandle<Navigation::NavMeshAgent> _agent;
    Engine::Vector3 _destination;
    bool _arrived = true;
    CharacterEvent<> _arrivedEvent;
};

}  // namespace Platform::Character
