#pragma once

#include "Platform/Engine/Animator.h"

namespace Game::Pets {

// On the eat state of a pet's animator: entering it tells the pet eating started, leaving
// it tells the pet it is done, which gives the eaten food back. It runs wherever the
// animator does, the headless server included.
class PetEatStateMachineBehaviour final : public Platform::Engine::StateMachineBehaviour {
public:
    void OnStateEnter(Platform::Engine::Animator& animator, const Platform::Engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateExit(Platform::Engine::Animator& animator, const Platform::Engine::AnimatorStateInfo& state,
                     int layerIndex) override;
};

}  // namespace Game::Pets
