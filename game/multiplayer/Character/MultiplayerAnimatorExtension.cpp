/*
 * Forwards an AI creature's animator triggers, resets and on/off switch to the NetworkAnimator
 * found on its network object.
 */
#include "game/multiplayer/Character/MultiplayerAnimatorExtension.h"

namespace Game::Multiplayer {

// Searched anew on each call, so no pointer is kept that could outlive the object; the first
// matching behaviour wins, and null stands for no object or no animator.
Platform::Net::NetworkAnimator* MultiplayerAnimatorExtension::NetworkAnimator() const {
    const Platform::Net::NetworkObject* object = Object();
    if (object == nullptr) return nullptr;
    for (const auto& behaviour : object->Behaviours()) {
        if (auto* animator = dynamic_cast<Platform::Net::NetworkAnimator*>(behaviour.get())) return animator;
    }
    return nullptr;
}

bool MultiplayerAnimatorExtension::EnableExtension() const {
    const Platform::Net::NetworkAnimator* animator = NetworkAnimator();
    return animator != nullptr && animator->IsEnabled();
}

void MultiplayerAnimatorExtension::EnableExtension(bool enabled) {
    if (Platform::Net::NetworkAnimator* animator = NetworkAnimator()) animator->SetEnabled(enabled);
}

void MultiplayerAnimatorExtension::SetTrigger(std::string_view triggerName) {
    if (!HasStateAuthority()) return;
    if (Platform::Net::NetworkAnimator* animator = NetworkAnimator()) animator->SetTrigger(triggerName);
}

// Unlike SetTrigger, this does not ask for state authority: the reset acts on whichever peer calls
// it.
void MultiplayerAnimatorExtension::ResetState() {
    if (Platform::Net::NetworkAnimator* animator = NetworkAnimator()) animator->ResetState();
}

}  // namespace Game::Multiplayer
