#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/character/api/AttributePersistenceEventArgs.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/profile/api/DefaultUserProfileData.h"
#include "game/profile/api/IUserProfileManager.h"
#include "game/startup/api/GameLoad/GameState.h"

namespace Game::Character {

// Keeps the local character's attribute values in the student's BaseProfileData.
//
// Every game-state change cancels the running data work and stops saving; reaching
// GameReady restores the saved values (forced and client-authored, so each is announced)
// and, as its last step, announces LocalCharacterAttributesRestoredEventArgs, after which
// every change of a saved attribute of the local character is saved. Only attributes
// that have an entry in the saved array are saved; the array starts as the default
// profile's, so the default profile decides which attributes persist.
class LocalCharacterAttributesSaveLoad final : public Platform::Di::IDisposable {
public:
    explicit LocalCharacterAttributesSaveLoad(Platform::Di::IObjectResolver& resolver);
    ~LocalCharacterAttributesSaveLoad() override;
    LocalCharacterAttributesSaveLoad(const LocalCharacterAttributesSaveLoad&) = delete;
    LocalCharacterAttributesSaveLoad& operator=(const LocalCharacterAttributesSaveLoad&) = delete;

    bool IsLoaded() const { return _isLoaded; }

    void Dispose() override;

private:
    Platform::Async::Task<void> OnGameStateChangedAsync(Game::Startup::GameState state);
    void OnAttributeChanged(const AttributeChangeEventArgs& args);
    Platform::Async::Task<void> RestoreAsync(Platform::Async::CancellationToken token,
                                             std::shared_ptr<const bool> alive);
    Platform::Async::Task<void> SaveAsync(Platform::Async::CancellationToken token, std::shared_ptr<const bool> alive);
    void AnnounceRestored(bool restored);

    std::shared_ptr<Game::Profile::IUserProfileManager> _profiles;
    std::shared_ptr<Game::Profile::DefaultUserProfileData> _defaultProfile;
    std::shared_ptr<IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<Platform::Bus::IPublisher<LocalCharacterAttributesRestoredEventArgs>> _restoredPublisher;
    Platform::Bus::SubscriptionBag _subscriptions;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _dataSource;
    bool _isLoaded = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Character
