#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/EventConnection.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Multiplayer {

// Makes another player's character's ability starts and stops heard on the message bus as
// the local character's are. It listens to its character's controller from that
// character's spawn until its despawn (or its own removal), so a character that went
// announces nothing and a character spawned again is not heard twice.
// inputs: the spawn announcements, the controller's ability notifications;
// state:  the listeners held;
// output: AbilityUsedEventArgs with this object as owner.
class NetworkCharacterInitializer final : public Game::World::CompositeSubscriberComponent {
public:
    bool IsListening() const { return !_listeners.empty(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    void OnPreSpawn(const Game::World::EntityPreSpawnEventArgs& args);
    void StopListening() { _listeners.clear(); }

    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntityPreSpawnEventArgs>> _preSpawnSubscriber;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Character::AbilityUsedEventArgs>> _abilityPublisher;
    std::vector<Platform::Engine::EventConnection> _listeners;
};

}  // namespace Game::Multiplayer
