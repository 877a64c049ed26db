/*
 * Turns a blocked ability start into a short animator parameter change on the same character. The
 * bus message is filtered by owner, then the ability's index goes to the layer controller.
 */
#include "game/character/State/AbilityAttemptedAnimationController.h"

#include <stdexcept>

#include "Platform/Character/Ability.h"
#include "Platform/Engine/GameObject.h"
#include "game/character/State/MultiLayerAnimatorController.h"

namespace Game::Character {

void AbilityAttemptedAnimationController::OnConstruct() {
    _blocked = Resolver().Resolve<Platform::Bus::ISubscriber<AbilityStartAttributeBlockedEventArgs>>();
}

std::vector<Platform::Bus::Subscription> AbilityAttemptedAnimationController::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_blocked->Subscribe(
        [this](const AbilityStartAttributeBlockedEventArgs& message) { OnAbilityBlocked(message); }));
    return subscriptions;
}

void AbilityAttemptedAnimationController::OnAbilityBlocked(const AbilityStartAttributeBlockedEventArgs& message) {
    // Messages about other characters arrive here as well. This test comes first, so a missing
    // ability throws only for this object's own messages.
    if (message.Owner() != &GetGameObject()) return;
    if (!message.Ability()) throw std::logic_error("Ability is null");
    auto* layers = GetGameObject().GetComponent<MultiLayerAnimatorController>();
    if (!layers) return;
    // An ability with index 3 sets the integer to 3 for 0.5 seconds.
    layers->SetInteger(AnimationParameterName, message.Ability()->Index(), AnimationDuration);
}

}  // namespace Game::Character
