#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Character {

// Plays the character's refusal gesture when one of its abilities could not start for a
// lack of an attribute: the animator's "CustomOverride" integer holds the ability's index
// for a short while, through the character's MultiLayerAnimatorController.
class AbilityAttemptedAnimationController final : public Game::World::CompositeSubscriberComponent {
public:
    static constexpr const char* AnimationParameterName = "CustomOverride";
    // Seconds the gesture's parameter stays set: long enough for its state to be entered.
    static constexpr float AnimationDuration = 0.5f;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnAbilityBlocked(const AbilityStartAttributeBlockedEventArgs& message);

    std::shared_ptr<Platform::Bus::ISubscriber<AbilityStartAttributeBlockedEventArgs>> _blocked;
};

}  // namespace Game::Character
