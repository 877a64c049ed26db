#include "game/hud/Tower/AbilityAttemptedUINotification.h"

#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "game/world/api/LocalPlayer/AbsentRoamingPlayer.h"
#include "base/utils/CompositeFormat.h"

namespace Runtime::Hud {

using Runtime::Events::AbilityStartAttributeBlockedEventArgs;

AbilityAttemptedUINotification::AbilityAttemptedUINotification(Platform::Di::IObjectResolver& resolver)
    : _notificationService(resolver.Resolve<Runtime::Presentation::INotificationService>()),
      _localizationDatabase(resolver.Resolve<Runtime::Localization::LocalizationDatabase>()),
      _roamingPlayer(Runtime::LocalPlayer::AbsentRoamingPlayer::ResolveFrom(resolver)) {
    _subscription = resolver.Resolve<Platform::Bus::ISubscriber<AbilityStartAttributeBlockedEventArgs>>()->Subscribe(
        [this](const AbilityStartAttributeBlockedEventArgs& message) { OnAbilityBlocked(message); });
}

void AbilityAttemptedUINotification::Dispose() { _subscription.Dispose(); }

void AbilityAttemptedUINotification::OnAbilityBlocked(const AbilityStartAttributeBlockedEventArgs& message) {
    if (!message.Ability()) {
        Platform::Log::Debug::LogError("Ability is null");
        return;
    }
    if (!_roamingPlayer->IsLocalPlayer(message.Owner())) return;
    _notificationService->Error(
        Runtime::Utils::CompositeFormat::Format(_localizationDatabase->NotEnoughCharacterAttribute.GetValue(),
                                                message.AttributeName()),
        Runtime::Presentation::NotificationFlags::All, ErrorDuration);
}

}  // namespace Runtime::Hud
