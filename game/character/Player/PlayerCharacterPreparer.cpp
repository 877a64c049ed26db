/*
 * Answers the request to prepare the local player by adding the components its character lacks.
 * The constructor registers this object with the shared handler registry, and Dispose takes it out
 * again. Each component is looked up before it is added, so a second request for the same
 * character does not double it. The layer controller has to be added before the question pose,
 * because AddQuestionPose looks it up on the character.
 */
#include "game/character/Player/PlayerCharacterPreparer.h"

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/character/Player/StunAbility.h"
#include "game/character/State/AbilityAttemptedAnimationController.h"
#include "game/character/State/CharacterMCQStateController.h"
#include "game/character/State/CharacterStateController.h"
#include "game/character/State/MultiLayerAnimatorController.h"

namespace Game::Character {

using Game::Startup::PrepareLocalPlayerRequestOutput;

PlayerCharacterPreparer::PlayerCharacterPreparer(Platform::Di::IObjectResolver& resolver)
    : _resolver(resolver), _handlers(resolver.Resolve<Handlers>()) {
    // The pointer is built from an empty owner, so it carries this address without owning or
    // deleting the object. The registration therefore does not keep this object alive, and it must
    // be withdrawn before the object is destroyed.
    _handlers->RegisterHandler(std::shared_ptr<Handlers::Handler>(std::shared_ptr<void>(), this));
}

PlayerCharacterPreparer::~PlayerCharacterPreparer() { Dispose(); }

void PlayerCharacterPreparer::Dispose() {
    // A null _handlers marks an earlier Dispose, so the destructor can run after an explicit call
    // without unregistering twice.
    if (!_handlers) return;
    // A new pointer serves here because shared pointers compare by the address they hold, and this
    // one holds the same address as the registered one.
    _handlers->UnregisterHandler(std::shared_ptr<Handlers::Handler>(std::shared_ptr<void>(), this));
    _handlers.reset();
}

// The question pose: the override layer on the character's animator (its clips are the
// renderer's content), the book held before the chest, and the controller that takes the
// pose, with both.
void PlayerCharacterPreparer::AddQuestionPose(Platform::Engine::GameObject& character) {
    auto* layers = character.GetComponent<MultiLayerAnimatorController>();
    Platform::Engine::Animator* animator = layers ? layers->GetAnimator() : nullptr;
    // A negative index means the animator has no layer of that name, so a layer that is already
    // there is not added again.
    if (animator && animator->GetLayerIndex(CharacterMCQStateController::LayerName) < 0) {
        animator->AddLayer(CharacterMCQStateController::LayerName, 0.0f);
    }
    // A book already among the character's children is reused; a new one is built under its
    // transform only when none is found.
    auto* book = character.GetComponentInChildren<Game::Vfx::BookVFX>(true);
    if (!book) book = &Game::Vfx::BookVFX::Build(character.GetTransform());
    auto* pose = character.AddComponent<CharacterMCQStateController>();
    // Both fields are filled before Construct, so they are in place when it runs. The layer
    // controller may be null here, while the book never is.
    pose->animationOverrideController = layers;
    pose->bookVFX = book;
    pose->Construct(_resolver);
}

Platform::Async::Task<PrepareLocalPlayerRequestOutput> PlayerCharacterPreparer::InvokeAsync(
    Game::Startup::PrepareLocalPlayerRequestInput request, Platform::Async::CancellationToken) {
    Platform::Engine::GameObject* character = request.Character();
    // Without a character there is nothing to complete, and the request is still answered with a
    // default output rather than an error.
    if (!character) co_return PrepareLocalPlayerRequestOutput();
    if (!character->GetComponent<CharacterStateController>()) {
        character->AddComponent<CharacterStateController>()->Construct(_resolver);
    }
    // The refusal gesture plays through the layer controller on the character's animator.
    if (!character->GetComponent<MultiLayerAnimatorController>()) {
        character->AddComponent<MultiLayerAnimatorController>();
    }
    // The check has to be made here, since AddQuestionPose adds its controller unconditionally.
    if (!character->GetComponent<CharacterMCQStateController>()) AddQuestionPose(*character);
    if (!character->GetComponent<AbilityAttemptedAnimationController>()) {
        character->AddComponent<AbilityAttemptedAnimationController>()->Construct(_resolver);
    }
    if (!character->GetComponent<StunAbilityProxy>()) {
        character->AddComponent<StunAbilityProxy>()->Construct(_resolver);
    }
    auto* locomotion = character->GetComponent<Platform::Character::CharacterLocomotion>();
    // The stun ability lives in the locomotion, not on the object, so it has its own check; a
    // character without locomotion keeps the proxy but gets no ability.
    if (locomotion && !locomotion->GetAbility<StunAbility>()) locomotion->AddAbility<StunAbility>();
    co_return PrepareLocalPlayerRequestOutput();
}

}  // namespace Game::Character
