/*
 * Listens for abilities blocked by an attribute and turns those of the local player into a
 * localized error notice. The subscription is opened in the constructor and ended by Dispose.
 */
#include "game/hud/Tower/AbilityAttemptedUINotification.h"

#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "base/utils/CompositeFormat.h"
#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::Hud {

using Game::Character::AbilityStartAttributeBlockedEventArgs;

AbilityAttemptedUINotification::AbilityAttemptedUINotification(Platform::Di::IObjectResolver& resolver)
    : _notificationService(resolver.Resolve<Game::UI::INotificationService>()),
      _localizationDatabase(resolver.Resolve<Game::UI::LocalizationDatabase>()),
      _roamingPlayer(Game::World::AbsentRoamingPlayer::ResolveFrom(resolver)) {
    // Subscribing comes last, when the services the handler uses are already set. The handler
    // captures this, so the subscription must not outlive the object.
    _subscription = resolver.Resolve<Platform::Bus::ISubscriber<AbilityStartAttributeBlockedEventArgs>>()->Subscribe(
        [this](const AbilityStartAttributeBlockedEventArgs& message) { OnAbilityBlocked(message); });
}

void AbilityAttemptedUINotification::Dispose() { _subscription.Dispose(); }

void AbilityAttemptedUINotification::OnAbilityBlocked(const AbilityStartAttributeBlockedEventArgs& message) {
    // Checked before the owner, so a message without an ability is logged whoever it belongs to.
    if (!message.Ability()) {
        Platform::Log::Debug::LogError("Ability is null");
        return;
    }
    // Blocked abilities of other characters raise no notice here.
    if (!_roamingPlayer->IsLocalPlayer(message.Owner())) return;
    _notificationService->Error(
        Base::Utils::CompositeFormat::Format(_localizationDatabase->NotEnoughCharacterAttribute.GetValue(),
                                             message.AttributeName()),
        Game::UI::NotificationFlags::All, ErrorDuration);
}

}  // namespace Game::Hud
