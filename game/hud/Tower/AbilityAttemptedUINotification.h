#pragma once

#include <memory>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Hud {

// An error toast when the local character cannot use an ability for lack of an
// attribute. A blocked-ability message without an ability is a publisher's mistake: it
// is logged and dropped, so the publisher's other subscribers still hear the message.
// An entry point of the root scope: it listens from its construction, so its start has
// nothing left to do.
class AbilityAttemptedUINotification : public Platform::Di::IAsyncStartable, public Platform::Di::IDisposable {
public:
    static constexpr float ErrorDuration = 2.0f;

    explicit AbilityAttemptedUINotification(Platform::Di::IObjectResolver& resolver);
    Platform::Async::Task<void> StartAsync(Platform::Async::CancellationToken) override {
        return Platform::Async::CompletedTask();
    }
    void Dispose() override;

    void OnAbilityBlocked(const Game::Character::AbilityStartAttributeBlockedEventArgs& message);

private:
    std::shared_ptr<Game::UI::INotificationService> _notificationService;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localizationDatabase;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    Platform::Bus::Subscription _subscription;
};

}  // namespace Game::Hud
