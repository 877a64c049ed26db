/*
 * Bridges a networked character's ability notifications to the message bus. OnConstruct resolves
 * the subscriber and publisher, and must run before SubscribeToEvents, which dereferences the
 * subscriber. Each pre-spawn announcement then reaches OnPreSpawn, which fills _listeners on spawn
 * and empties it on despawn. A filled list doubles as the "already listening" flag.
 */
#include "game/multiplayer/Gameplay/NetworkCharacterInitializer.h"

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Engine/GameObject.h"

namespace Game::Multiplayer {

void NetworkCharacterInitializer::OnConstruct() {
    _preSpawnSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<Game::World::EntityPreSpawnEventArgs>>();
    _abilityPublisher = Resolver().Resolve<Platform::Bus::IPublisher<Game::Character::AbilityUsedEventArgs>>();
}

std::vector<Platform::Bus::Subscription> NetworkCharacterInitializer::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        _preSpawnSubscriber->Subscribe([this](const Game::World::EntityPreSpawnEventArgs& args) { OnPreSpawn(args); }));
    return subscriptions;
}

void NetworkCharacterInitializer::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    StopListening();
}

void NetworkCharacterInitializer::OnPreSpawn(const Game::World::EntityPreSpawnEventArgs& args) {
    const auto& inner = args.SpawnEventArgs();
    // Announcements for other objects arrive here too, so the scene object must be this very game
    // object.
    if (!inner || !Game::World::EntitySpawnEventArgsExtensions::IsPlayer(*inner) || !inner->SceneObject() ||
        inner->SceneObject() != &GetGameObject()) {
        return;
    }
    // Despawn is handled before the IsListening test below; after it, a listening character would
    // return early and never stop.
    if (inner->SpawnEventType() == Game::World::EntitySpawnEventType::DeSpawned) {
        StopListening();
        return;
    }
    // The local character announces its own abilities.
    if (inner->IsLocalPlayer() || IsListening()) return;
    auto* controller = GetComponent<Platform::Character::CharacterLocomotion>();
    // Without a controller _listeners stays empty, so a later spawn announcement tries again.
    if (!controller) return;
    auto announce = [this](Platform::Character::Ability& ability, bool active) {
        _abilityPublisher->Publish(Game::Character::AbilityUsedEventArgs(&GetGameObject(), &ability, active));
    };
    _listeners.push_back(controller->OnAbilityActive(announce));
    _listeners.push_back(controller->OnItemAbilityActive(announce));
}

}  // namespace Game::Multiplayer
