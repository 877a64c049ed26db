#pragma once

#include <memory>
#include <string_view>

#include "Platform/Character/Ability.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "game/ui/api/INotificationService.h"

namespace Game::Character {

// The stun's voice on the character: it tells the player why the character froze.
class StunAbilityProxy final : public Platform::Engine::Component, public Platform::Di::IInjectable {
public:
    static constexpr const char* OutOfEnergyMessage = "You ran out of energy, you can't move!";

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    void ShowOutOfEnergyNotification();

private:
    std::shared_ptr<Game::UI::INotificationService> _notifications;
};

// Freezes the character: while active the character neither moves nor turns. No input and
// no ordinary start runs it (its start test always refuses): only a start that skips the
// test does, and it can always be stopped.
class StunAbility final : public Platform::Character::Ability {
public:
    static constexpr std::string_view TypeName = "StunAbility";
    std::string_view GetTypeName() const override { return TypeName; }

    void Initialize(Platform::Character::CharacterLocomotion& locomotion) override;
    bool CanStartAbility() const override { return false; }

protected:
    void AbilityStarted() override;
    void UpdateMovement(Platform::Character::LocomotionFrame& frame) override;

private:
    StunAbilityProxy* _proxy = nullptr;
};

}  // namespace Game::Character
