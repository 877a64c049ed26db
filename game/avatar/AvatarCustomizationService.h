#pragma once

#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "game/avatar/api/AvatarCustomizationConfig.h"
#include "game/avatar/api/AvatarCustomizationEventArgs.h"
#include "game/avatar/api/IAvatarBodyMeshModifier.h"
#include "game/avatar/api/IAvatarCustomizationService.h"
#include "game/avatar/api/IAvatarReskinService.h"
#include "game/avatar/api/INewUserTasksRegistry.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/profile/api/IUserProfileManager.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Avatar {

// The looks of the characters in the world and the customisation of the local one.
//
// The local record loads while the game load prepares the local character: the saved
// one, else a copy of the configured default (not stored). A customisation puts a copy
// of the avatar's record on the avatar and keeps the record it replaced; a save stores
// the copy (no longer a first-time user), a cancel puts the kept record back; either
// applies the look again and announces the end. Any game state but GameReady cancels a
// running customisation; GameReady starts one by itself while the student never saved
// a look. A character leaving the world ends its customisation first (announced, its
// record restored), then gets its own body mesh back and leaves the registry.
class AvatarCustomizationService final
    : public IAvatarCustomizationService,
      public INewUserTaskProvider,
      public Platform::Bus::IAsyncRequestHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                 Game::Startup::PrepareLocalPlayerRequestOutput>,
      public Platform::Di::IDisposable {
public:
    static constexpr const char* LoadFailedMessage = "Failed to download and apply avatar customization data";

    explicit AvatarCustomizationService(Platform::Di::IObjectResolver& resolver);
    ~AvatarCustomizationService() override;
    AvatarCustomizationService(const AvatarCustomizationService&) = delete;
    AvatarCustomizationService& operator=(const AvatarCustomizationService&) = delete;

    void UpdateAvatarModel(std::shared_ptr<WorldAvatar> avatar) override;
    void StartCustomization() override;
    void StopCustomization(bool save) override;
    std::shared_ptr<WorldAvatar> GetLocalPlayer() override;
    bool TryGetCharacterAvatar(const Platform::Engine::GameObject* player,
                               std::shared_ptr<WorldAvatar>& avatar) override;
    std::shared_ptr<WorldAvatar> GetOrCreateCharacterAvatar(
        Platform::Engine::GameObject* player, std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData,
        bool isLocal) override;

    Platform::Async::Task<Game::Startup::PrepareLocalPlayerRequestOutput> InvokeAsync(
        Game::Startup::PrepareLocalPlayerRequestInput request,
        Platform::Async::CancellationToken cancellationToken) override;

    bool IsNewUserTaskPending() const override;
    bool IsCustomizing() const { return _customizing; }

    void Dispose() override;

private:
    using PrepareHandlers =
        Base::Requests::IRegisterableAsyncAllRequestsHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                             Game::Startup::PrepareLocalPlayerRequestOutput>;

    std::shared_ptr<WorldAvatar> Find(const Platform::Engine::GameObject* player) const;
    std::shared_ptr<WorldAvatar> AddAvatar(Platform::Engine::GameObject* player, bool isLocal);
    // Ends the running customisation of that avatar (none: the mark alone is cleared).
    void Stop(std::shared_ptr<WorldAvatar> avatar, bool save);
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);
    Platform::Async::Task<void> OnGameLoadStateChanged(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args);

    std::shared_ptr<AvatarCustomizationConfig> _config;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Platform::Bus::IPublisher<AvatarCustomizationStateChangeEventArgs>> _publisher;
    std::shared_ptr<Game::Profile::IUserProfileManager> _profiles;
    std::shared_ptr<IAvatarReskinService> _reskin;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<INewUserTasksRegistry> _newUserTasks;
    std::shared_ptr<IAvatarBodyMeshModifierFactory> _meshModifiers;
    std::shared_ptr<PrepareHandlers> _prepareHandlers;
    Platform::Bus::SubscriptionBag _subscriptions;

    // In joining order; a player has at most one.
    std::vector<std::shared_ptr<WorldAvatar>> _avatars;
    bool _customizing = false;
    // While customising: the avatar being customised and the record it held before.
    std::shared_ptr<WorldAvatar> _customizedAvatar;
    std::shared_ptr<Game::Profile::AvatarCustomizationData> _preCustomizationData;
    bool _disposed = false;
};

}  // namespace Game::Avatar
