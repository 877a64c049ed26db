#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "game/multiplayer/Gameplay/NetworkFollowable3DEntityBy2D.h"
#include "game/world/api/Interactions/BasicInteractableWorldElement.h"

namespace Game::Multiplayer {

// An interactive world object the server moves: its interaction range is measured round
// the position the server last replicated (its NetworkFollowable3DEntityBy2D's), not the
// client's smoothed copy of its transform.
class NetworkInteractableWorldElement final : public Game::World::BasicInteractableWorldElement {
public:
    // Within the axis-aligned cube of edge maxInteractionDistance centred on the server's
    // position, its faces included; false until the follow component has spawned.
    bool IsWithinInteractionDistance(Platform::Engine::Vector3 otherPosition) const override;

protected:
    void Awake() override;

private:
    Platform::Engine::ObjectHandle<NetworkFollowable3DEntityBy2D> _followable;
};

}  // namespace Game::Multiplayer
