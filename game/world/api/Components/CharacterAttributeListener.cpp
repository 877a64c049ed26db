/*
 * Narrows two message streams down to one attribute of the local character. OnConstruct has to set
 * the player before the subscriptions are taken, because the change handler dereferences it. A
 * game-ready message leads to PostInitialization and a matching attribute change to
 * OnAttributeUpdated, while TryGetAttribute looks the attribute up on request.
 */
#include "game/world/api/Components/CharacterAttributeListener.h"

#include "Platform/Bus/Interfaces.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/ICharacterAttributes.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::World {

using Game::Character::AttributeChangeEventArgs;
using Game::Startup::GameLoadStateChangeEventArgs;

void CharacterAttributeListener::OnConstruct() {
    // The world registers the local character; until then no attribute is ever the local one.
    _roamingPlayer = Game::World::AbsentRoamingPlayer::ResolveFrom(Resolver());
}

std::vector<Platform::Bus::Subscription> CharacterAttributeListener::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> message, Platform::Async::CancellationToken) {
            // Nothing here remembers an earlier call, so PostInitialization runs again for each
            // game-ready message received.
            if (message && message->GameState() == Game::Startup::GameState::GameReady) PostInitialization();
            // A valid task is needed even when the message was ignored: RunWithLifeToken in the
            // base throws std::logic_error on an invalid one.
            return Platform::Async::CompletedTask();
        }));
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<Character::AttributeChangeEventArgs>>()->Subscribe(
            [this](const Character::AttributeChangeEventArgs& message) {
                // The attribute is tested first because the lines below dereference it.
                if (!message.Attribute() || !_roamingPlayer->IsLocalPlayer(message.Owner())) return;
                if (message.Attribute()->Name() != AttributeName()) return;
                OnAttributeUpdated(*message.Attribute());
            }));
    return subscriptions;
}

const Game::Character::CharacterAttribute* CharacterAttributeListener::TryGetAttribute() const {
    const Game::Character::ICharacterAttributes* attributes = nullptr;
    const Game::Character::CharacterAttribute* attribute = nullptr;
    if (!_roamingPlayer->TryGetAttributes(attributes) || !attributes) return nullptr;
    if (!attributes->TryGetAttribute(AttributeName(), attribute)) return nullptr;
    return attribute;
}

}  // namespace Game::World
