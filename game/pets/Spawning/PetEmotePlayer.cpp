/*
 * Each update consumes the animator's emote trigger and plays the eat state if the emote index
 * equals eatAnimationId.
 */
#include "game/pets/Spawning/PetEmotePlayer.h"

#include "Platform/Ai/AISystem.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "game/pets/Spawning/PetsContent.h"

namespace Game::Pets {

void PetEmotePlayer::Update() {
    auto* animator = GetGameObject().GetComponent<Platform::Engine::Animator>();
    if (!animator || !animator->ConsumeTrigger(Platform::Ai::AISystem::EmoteTrigger)) return;
    // The trigger is already consumed, so an emote with another index is dropped.
    if (animator->GetInteger(Platform::Ai::AISystem::EmoteIndexParameter) != eatAnimationId) return;
    animator->Play(PetsContent::EatState);
}

}  // namespace Game::Pets
