/*
 * Shows the out-of-energy message when the stun starts and, while it runs, clears the direction
 * and the turn from each movement frame. The ability finds its proxy on the same character, and
 * the proxy writes a log warning instead when no notification service was resolved.
 */
#include "game/character/Player/StunAbility.h"

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Log/Debug.h"

namespace Game::Character {

void StunAbilityProxy::Construct(Platform::Di::IObjectResolver& resolver) {
    _notifications = resolver.TryResolve<Game::UI::INotificationService>();
}

void StunAbilityProxy::ShowOutOfEnergyNotification() {
    if (!_notifications) {
        Platform::Log::Debug::LogWarning(OutOfEnergyMessage);
        return;
    }
    _notifications->Error(OutOfEnergyMessage, Game::UI::NotificationFlags::All, std::nullopt);
}

void StunAbility::Initialize(Platform::Character::CharacterLocomotion& locomotion) {
    Ability::Initialize(locomotion);
    _proxy = locomotion.GetComponent<StunAbilityProxy>();
}

void StunAbility::AbilityStarted() {
    // Looked up again in case Initialize found none; without a proxy the stun still starts, only
    // without a message.
    if (!_proxy) _proxy = GetLocomotion().GetComponent<StunAbilityProxy>();
    if (_proxy) _proxy->ShowOutOfEnergyNotification();
}

void StunAbility::UpdateMovement(Platform::Character::LocomotionFrame& frame) {
    frame.Direction = {};
    frame.Rotate = false;
}

}  // namespace Game::Character
