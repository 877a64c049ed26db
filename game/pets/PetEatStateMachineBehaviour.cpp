/*
 * Passes the start and end of an animator state on to the feedable pet found through the animator
 * object's parents, looking it up anew each time and doing nothing when there is none.
 */
#include "game/pets/PetEatStateMachineBehaviour.h"

#include "Platform/Engine/GameObject.h"
#include "game/pets/api/IFeedablePet.h"

namespace Game::Pets {

void PetEatStateMachineBehaviour::OnStateEnter(Platform::Engine::Animator& animator,
                                               const Platform::Engine::AnimatorStateInfo&, int) {
    if (auto* pet = animator.GetGameObject().GetComponentInParent<IFeedablePet>()) pet->OnAnimatorFeedStart();
}

void PetEatStateMachineBehaviour::OnStateExit(Platform::Engine::Animator& animator,
                                              const Platform::Engine::AnimatorStateInfo&, int) {
    if (auto* pet = animator.GetGameObject().GetComponentInParent<IFeedablePet>()) pet->OnAnimatorFeedEnd();
}

}  // namespace Game::Pets
