/*
 * Keeps one record per player character, holding its object, its look data and its mesh modifier,
 * and runs the customisation of the local one. Records enter through the local player's prepare
 * request or through GetOrCreateCharacterAvatar, are looked up by character object, and leave on
 * despawn. Spawn and game-load events drive the same start and stop paths as outside callers.
 * Those paths share the customising mark, the customised avatar and the data kept from before,
 * which have to change together.
 */
#include "game/avatar/AvatarCustomizationService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::Avatar {

using Game::Profile::AvatarCustomizationData;
using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::PrepareLocalPlayerRequestInput;
using Game::Startup::PrepareLocalPlayerRequestOutput;

// The mesh modifier factory is the one optional service here, fetched with TryResolve, so it may
// be null later. The registrations that hand out this object come in the body, once all members
// are set, and Dispose has to take back each of them.
AvatarCustomizationService::AvatarCustomizationService(Platform::Di::IObjectResolver& resolver)
    : _config(resolver.Resolve<AvatarCustomizationConfig>()),
      _stateContainer(resolver.Resolve<Game::Startup::IStateContainer>()),
      _publisher(resolver.Resolve<Platform::Bus::IPublisher<AvatarCustomizationStateChangeEventArgs>>()),
      _profiles(resolver.Resolve<Game::Profile::IUserProfileManager>()),
      _reskin(resolver.Resolve<IAvatarReskinService>()),
      _roamingPlayer(Game::World::AbsentRoamingPlayer::ResolveFrom(resolver)),
      _newUserTasks(resolver.Resolve<INewUserTasksRegistry>()),
      _meshModifiers(resolver.TryResolve<IAvatarBodyMeshModifierFactory>()),
      _prepareHandlers(resolver.Resolve<PrepareHandlers>()) {
    _newUserTasks->Register(this);
    // Not owned by the fan-out: it only points back at this service while it lives.
    _prepareHandlers->RegisterHandler(std::shared_ptr<PrepareHandlers::Handler>(std::shared_ptr<void>(), this));
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()->Subscribe(
        [this](const Game::World::EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    _subscriptions.Add(resolver.Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>()->Subscribe(
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> args, Platform::Async::CancellationToken) {
            return OnGameLoadStateChanged(std::move(args));
        }));
}

AvatarCustomizationService::~AvatarCustomizationService() { Dispose(); }

// Runs at most once, so an explicit call followed by the destructor does no harm. The
// subscriptions go first because their callbacks hold a bare pointer to this object.
void AvatarCustomizationService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _subscriptions.Dispose();
    _newUserTasks->Unregister(this);
    // This is a new shared_ptr, yet it compares equal to the registered one, since shared_ptr
    // equality looks at the stored address and not at the owner.
    _prepareHandlers->UnregisterHandler(std::shared_ptr<PrepareHandlers::Handler>(std::shared_ptr<void>(), this));
}

// Without a live character or look data there is nothing to apply, and the call returns silently.
// Stop relies on this when the record it puts back is null.
void AvatarCustomizationService::UpdateAvatarModel(std::shared_ptr<WorldAvatar> avatar) {
    if (!avatar || !avatar->AvatarObject || !avatar->AvatarCustomizationData) return;
    _reskin->ReskinGameAvatar(avatar, avatar->AvatarCustomizationData);
}

// A record matches only while its own character object still exists. A null player finds nothing,
// so callers can pass on a player object without checking it first.
std::shared_ptr<WorldAvatar> AvatarCustomizationService::Find(const Platform::Engine::GameObject* player) const {
    if (!player) return nullptr;
    const auto found = std::find_if(_avatars.begin(), _avatars.end(), [player](const auto& avatar) {
        return avatar->AvatarObject.Refers(player) && avatar->AvatarObject;
    });
    return found != _avatars.end() ? *found : nullptr;
}

// Does not look for an existing record: callers must have had Find come back empty, or a player
// would end up with two. The customised avatar is spared from the sweep even when its object is
// gone, as a customisation still refers to it.
std::shared_ptr<WorldAvatar> AvatarCustomizationService::AddAvatar(Platform::Engine::GameObject* player, bool isLocal) {
    // Characters destroyed without a despawn leave nothing behind.
    std::erase_if(_avatars,
                  [this](const auto& avatar) { return !avatar->AvatarObject && avatar != _customizedAvatar; });
    auto avatar = std::make_shared<WorldAvatar>();
    avatar->AvatarObject = player;
    avatar->IsLocalPlayer = isLocal;
    // Without a factory the modifier is left unset, and the despawn path then skips restoring the
    // mesh.
    if (_meshModifiers) avatar->AvatarBodyMeshModifier = _meshModifiers->Create();
    _avatars.push_back(avatar);
    return avatar;
}

std::shared_ptr<WorldAvatar> AvatarCustomizationService::GetLocalPlayer() {
    return Find(_roamingPlayer->PlayerObject());
}

// Does not pass on exceptions from the lookup: they are logged and reported as not found. The
// output is cleared at the start, so the caller cannot mistake its earlier value for a result.
bool AvatarCustomizationService::TryGetCharacterAvatar(const Platform::Engine::GameObject* player,
                                                       std::shared_ptr<WorldAvatar>& avatar) {
    avatar.reset();
    try {
        avatar = Find(player);
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
        avatar.reset();
    }
    return avatar != nullptr;
}

std::shared_ptr<WorldAvatar> AvatarCustomizationService::GetOrCreateCharacterAvatar(
    Platform::Engine::GameObject* player, std::shared_ptr<AvatarCustomizationData> customizationData, bool isLocal) {
    if (!player) {
        Platform::Log::Debug::LogError("An avatar was asked for without a character");
        return nullptr;
    }
    // An existing record is updated in place, so whoever already holds it sees the new data. The
    // look itself is not applied here; that takes a call to UpdateAvatarModel.
    auto avatar = Find(player);
    if (!avatar) avatar = AddAvatar(player, isLocal);
    avatar->AvatarObject = player;
    avatar->AvatarCustomizationData = std::move(customizationData);
    avatar->IsLocalPlayer = isLocal;
    return avatar;
}

Platform::Async::Task<PrepareLocalPlayerRequestOutput> AvatarCustomizationService::InvokeAsync(
    PrepareLocalPlayerRequestInput request, Platform::Async::CancellationToken cancellationToken) {
    Platform::Engine::GameObject* character = request.Character();
    // The record is found or added before the profile is read, and the local shared_ptr keeps it
    // alive across the await even if the character despawns meanwhile.
    std::shared_ptr<WorldAvatar> avatar = Find(character);
    if (!avatar && character) avatar = AddAvatar(character, true);
    // A copy, so that later edits to the player's look cannot change the configured default.
    auto defaults = std::make_shared<AvatarCustomizationData>(_config->DefaultCustomizationData);
    auto read = _profiles->TryGetOrFromDefaultAsync<AvatarCustomizationData>(
        std::move(defaults), Game::Profile::DataGetFlags::Clone, cancellationToken);
    Game::Profile::UserProfileDataResult<AvatarCustomizationData> result = co_await read;
    // A missing character, a failed read and a cancellation noticed after the read all end in the
    // same failure output, and the avatar's data stays as it was.
    if (avatar && result.Found && result.Data && !cancellationToken.IsCancellationRequested()) {
        avatar->AvatarCustomizationData = result.Data;
        UpdateAvatarModel(avatar);
        co_return PrepareLocalPlayerRequestOutput();
    }
    co_return PrepareLocalPlayerRequestOutput(false, std::make_exception_ptr(std::runtime_error(LoadFailedMessage)));
}

// False until the local record has its data, so a first-time user counts as pending only after the
// profile has been loaded.
bool AvatarCustomizationService::IsNewUserTaskPending() const {
    const auto local = Find(_roamingPlayer->PlayerObject());
    return local && local->AvatarCustomizationData && local->AvatarCustomizationData->IsFirstTimeUser();
}

void AvatarCustomizationService::StartCustomization() {
    if (_customizing) return;
    auto avatar = GetLocalPlayer();
    if (!avatar) return;
    _customizing = true;
    _customizedAvatar = avatar;
    // The original object is kept aside and the avatar gets the clone, so edits made while
    // customising leave the original untouched and a cancel only has to put the pointer back.
    _preCustomizationData = avatar->AvatarCustomizationData;
    std::shared_ptr<AvatarCustomizationData> copy;
    // A failed copy (the store logs why) starts nothing; the next stop clears the mark
    // without announcing an end nobody saw begin.
    if (!_profiles->TryCloneData(_preCustomizationData, copy)) {
        _customizedAvatar.reset();
        return;
    }
    avatar->AvatarCustomizationData = copy;
    // Published last, so subscribers find the working copy already on the avatar.
    _publisher->Publish(AvatarCustomizationStartEventArgs(avatar));
}

void AvatarCustomizationService::StopCustomization(bool save) {
    if (!_customizing) return;
    // The avatar is passed by value, which matters because Stop empties the member. After a failed
    // start it is null, and Stop then only clears the mark.
    Stop(_customizedAvatar, save);
}

void AvatarCustomizationService::Stop(std::shared_ptr<WorldAvatar> stopped, bool save) {
    // All shared state is cleared before the look is applied and the end announced. A subscriber
    // that starts a new customisation from the end event is therefore not blocked by this one, and
    // its state is not wiped afterwards.
    _customizing = false;
    const std::shared_ptr<WorldAvatar> avatar = std::exchange(_customizedAvatar, nullptr);
    std::shared_ptr<AvatarCustomizationData> startState = std::move(_preCustomizationData);
    _preCustomizationData.reset();
    if (!avatar || avatar != stopped) return;
    if (save) {
        if (avatar->AvatarCustomizationData) {
            // Set on the avatar's own data before the save, so IsNewUserTaskPending turns false
            // for this run even if the write fails.
            avatar->AvatarCustomizationData->SetIsFirstTimeUser(false);
            // Not awaited: the store reports its own failures, and the avatar keeps the
            // saved look for the rest of the run either way.
            Platform::Async::Forget(_profiles->TrySetDataAsync(avatar->AvatarCustomizationData, true, {}));
        }
    } else {
        avatar->AvatarCustomizationData = startState;
    }
    UpdateAvatarModel(avatar);
    // The event carries the earlier data after a save as well as after a cancel, so subscribers
    // can compare it with what the avatar holds now.
    _publisher->Publish(AvatarCustomizationEndEventArgs(avatar, startState));
}

void AvatarCustomizationService::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args) {
    if (!Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args) ||
        args.SpawnEventType() != Game::World::EntitySpawnEventType::DeSpawned) {
        return;
    }
    const auto avatar = Find(args.SceneObject());
    if (avatar) {
        // The customisation ends while the avatar is still registered, so its end is
        // announced and its record restored before anyone lets go of it.
        if (_customizing && _customizedAvatar == avatar) Stop(avatar, false);
        // Comes after Stop, because Stop applies the look once more and the mesh must be restored
        // after that.
        if (avatar->AvatarBodyMeshModifier) avatar->AvatarBodyMeshModifier->RestoreOldMeshOnTarget();
        std::erase(_avatars, avatar);
    }
    // Stands outside the lookup so that the local player's despawn ends a customisation even when
    // no live record was found. If Stop already ran above, the mark is clear and this does
    // nothing.
    if (args.IsLocalPlayer()) StopCustomization(false);
}

// Not a coroutine: the work is done before the call returns, and the task handed back is already
// complete.
Platform::Async::Task<void> AvatarCustomizationService::OnGameLoadStateChanged(
    std::shared_ptr<const GameLoadStateChangeEventArgs> args) {
    if (!args) return Platform::Async::CompletedTask();
    if (args->GameState() == Game::Startup::GameState::GameReady) {
        // The event alone is not enough. If the container has moved on from GameReady by the time
        // the event is handled, no customisation starts.
        if (_stateContainer->GameState() == Game::Startup::GameState::GameReady && GetLocalPlayer() &&
            IsNewUserTaskPending()) {
            StartCustomization();
        }
    } else {
        StopCustomization(false);
    }
    return Platform::Async::CompletedTask();
}

}  // namespace Game::Avatar
