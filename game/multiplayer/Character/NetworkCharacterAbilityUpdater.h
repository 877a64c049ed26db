#pragma once

#include <set>
#include <vector>

#include "Platform/Character/Fwd.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/multiplayer/api/Gameplay/CompositeSubscriberNetworkComponent.h"

namespace Game::Multiplayer {

// Runs the late step of a remote copy's active abilities once its locomotion is switched
// off (the copy is moved by the replicated state then, and the locomotion no longer runs
// them), after the frame's updates: the abilities, then the item abilities, each in start
// order. It does nothing on the owner's copy, before the object spawned and while the
// locomotion still runs. An ability whose step throws is logged once and stepped on.
class NetworkCharacterAbilityUpdater final : public CompositeSubscriberNetworkComponent {
protected:
    void Awake() override;
    void LateUpdate() override;
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    void FindParts();
    void Step(const std::vector<Platform::Character::Ability*>& abilities);

    Platform::Character::INetworkInfo* _networkInfo = nullptr;
    Platform::Engine::ObjectHandle<Platform::Character::CharacterLocomotion> _characterLocomotion;
    std::set<const Platform::Character::Ability*> _loggedFailures;
};

}  // namespace Game::Multiplayer
