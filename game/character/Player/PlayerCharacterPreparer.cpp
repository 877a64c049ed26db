#include "game/character/Player/PlayerCharacterPreparer.h"

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Engine/GameObject.h"
#include "game/character/Player/StunAbility.h"
#include "game/character/State/AbilityAttemptedAnimationController.h"
#include "game/character/State/CharacterStateController.h"
#include "game/character/State/MultiLayerAnimatorController.h"

namespace Game::Character {

using Game::Startup::PrepareLocalPlayerRequestOutput;

PlayerCharacterPreparer::PlayerCharacterPreparer(Platform::Di::IObjectResolver& resolver)
    : _resolver(resolver), _handlers(resolver.Resolve<Handlers>()) {
    _handlers->RegisterHandler(std::shared_ptr<Handlers::Handler>(std::shared_ptr<void>(), this));
}

PlayerCharacterPreparer::~PlayerCharacterPreparer() { Dispose(); }

void PlayerCharacterPreparer::Dispose() {
    if (!_handlers) return;
    _handlers->UnregisterHandler(std::shared_ptr<Handlers::Handler>(std::shared_ptr<void>(), this));
    _handlers.reset();
}

Platform::Async::Task<PrepareLocalPlayerRequestOutput> PlayerCharacterPreparer::InvokeAsync(
    Game::Startup::PrepareLocalPlayerRequestInput request, Platform::Async::CancellationToken) {
    Platform::Engine::GameObject* character = request.Character();
    if (!character) co_return PrepareLocalPlayerRequestOutput();
    if (!character->GetComponent<CharacterStateController>()) {
        character->AddComponent<CharacterStateController>()->Construct(_resolver);
    }
    // The refusal gesture plays through the layer controller on the character's animator.
    if (!character->GetComponent<MultiLayerAnimatorController>()) {
        character->AddComponent<MultiLayerAnimatorController>();
    }
    if (!character->GetComponent<AbilityAttemptedAnimationController>()) {
        character->AddComponent<AbilityAttemptedAnimationController>()->Construct(_resolver);
    }
    if (!character->GetComponent<StunAbilityProxy>()) {
        character->AddComponent<StunAbilityProxy>()->Construct(_resolver);
    }
    auto* locomotion = character->GetComponent<Platform::Character::CharacterLocomotion>();
    if (locomotion && !locomotion->GetAbility<StunAbility>()) locomotion->AddAbility<StunAbility>();
    co_return PrepareLocalPlayerRequestOutput();
}

}  // namespace Game::Character
