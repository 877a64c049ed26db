/*
 * Puts the saved attribute values on the local character when the game becomes ready, and writes
 * later changes back to the profile. Each announced state cancels the work of the one before and
 * clears _isLoaded; GameReady then runs RestoreAsync, which sets it again at its end. An attribute
 * change starts SaveAsync, which returns at once while _isLoaded is false. Both coroutines carry
 * their own token and a share of _alive, and check them after an await before they go on.
 */
#include "game/character/Persistence/LocalCharacterAttributesSaveLoad.h"

#include <exception>
#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Log/Debug.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::Character {

using Game::Profile::AttributeValueEntry;
using Game::Profile::BaseProfileData;
using Game::Startup::GameState;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Log::Debug;

namespace {

// An entry without a name stands for a missing one: it names no attribute to restore.
bool HasMissingEntry(const std::vector<AttributeValueEntry>& entries) {
    for (const AttributeValueEntry& entry : entries) {
        if (entry.AttributeName.empty()) return true;
    }
    return false;
}

}  // namespace

LocalCharacterAttributesSaveLoad::LocalCharacterAttributesSaveLoad(Platform::Di::IObjectResolver& resolver)
    : _profiles(resolver.Resolve<Game::Profile::IUserProfileManager>()),
      _defaultProfile(resolver.Resolve<Game::Profile::DefaultUserProfileData>()),
      _roamingPlayer(Game::World::AbsentRoamingPlayer::ResolveFrom(resolver)),
      _restoredPublisher(resolver.Resolve<Platform::Bus::IPublisher<LocalCharacterAttributesRestoredEventArgs>>()),
      _dataSource(std::make_unique<CancellationTokenSource>()) {
    // Subscribed last, since both handlers read members set in the initializer list.
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                   CancellationToken) -> Task<void> {
                if (!args) return Platform::Async::CompletedTask();
                // The task is handed back and not forgotten, so whoever awaits the handler waits
                // for the whole restore.
                return OnGameStateChangedAsync(args->GameState());
            }));
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<AttributeChangeEventArgs>>()->Subscribe(
        [this](const AttributeChangeEventArgs& args) { OnAttributeChanged(args); }));
}

LocalCharacterAttributesSaveLoad::~LocalCharacterAttributesSaveLoad() { Dispose(); }

// The flag is cleared first: a coroutine that resumes later still holds its share of it and stops
// before touching members of a destroyed object.
void LocalCharacterAttributesSaveLoad::Dispose() {
    *_alive = false;
    _subscriptions.Dispose();
    if (_dataSource) _dataSource->Cancel();
}

Task<void> LocalCharacterAttributesSaveLoad::OnGameStateChangedAsync(GameState state) {
    // The new source is in place before the old one is cancelled, so code that runs during Cancel
    // already sees the new state's token.
    std::unique_ptr<CancellationTokenSource> previous =
        std::exchange(_dataSource, std::make_unique<CancellationTokenSource>());
    if (previous) previous->Cancel();
    _isLoaded = false;
    // Saving pauses until the next completed load.
    if (state != GameState::GameReady) co_return;
    Task<void> restore = RestoreAsync(_dataSource->Token(), _alive);
    co_await restore;
}

// Inputs: the student's saved BaseProfileData, else a copy of the default profile's.
// State: isLoaded, set at the end. Output: each saved value set on the local character,
// then the restored announcement. Cancellation (a newer state) ends it without either.
Task<void> LocalCharacterAttributesSaveLoad::RestoreAsync(CancellationToken token, std::shared_ptr<const bool> alive) {
    const ICharacterAttributes* attributes = nullptr;
    if (!_roamingPlayer->TryGetAttributes(attributes) || !attributes) {
        Debug::LogWarning("The local character has no attributes to restore.");
        // _isLoaded stays false on this path, so attribute changes save nothing until a later
        // GameReady restores successfully.
        AnnounceRestored(false);
        co_return;
    }
    Game::Profile::UserProfileDataResult<BaseProfileData> record;
    try {
        // Shares ownership with _defaultProfile but points at its member, which keeps the whole
        // default profile alive as long as this pointer.
        auto defaults = std::shared_ptr<BaseProfileData>(_defaultProfile, &_defaultProfile->BaseProfileData);
        // A clone is requested because the record's list may be replaced below, and that must not
        // reach the shared default profile.
        auto read =
            _profiles->TryGetOrFromDefaultAsync<BaseProfileData>(defaults, Game::Profile::DataGetFlags::Clone, token);
        record = co_await read;
    } catch (const Platform::Async::OperationCanceledException&) {
        co_return;
    } catch (...) {
        // No return here: the record stays as it was constructed and goes on to the checks below.
        Debug::LogException(std::current_exception());
    }
    // _alive is tested after the await because the object may have been destroyed meanwhile. Both
    // it and the token belong to the coroutine, so reading them needs no member.
    if (!*alive || token.IsCancellationRequested()) co_return;
    if (!record.Found || !record.Data) {
        Debug::LogWarning("The saved attributes could not be read; the character keeps its values.");
        AnnounceRestored(false);
        co_return;
    }
    // One branch is a temporary, so the expression yields a new vector and the reference keeps it
    // alive: this is a copy, not a view into the default profile.
    const std::vector<AttributeValueEntry>& defaults = _defaultProfile->BaseProfileData.Attributes
                                                           ? *_defaultProfile->BaseProfileData.Attributes
                                                           : std::vector<AttributeValueEntry>{};
    // A record with no list takes the defaults for this restore and is not stored for it; only a
    // list with a nameless entry is repaired in the profile.
    if (!record.Data->Attributes) record.Data->Attributes = defaults;
    if (HasMissingEntry(*record.Data->Attributes)) {
        // The whole list is replaced, not just the nameless entry: if A was saved as 5 beside a
        // nameless one, A goes back to its default too.
        record.Data->Attributes = defaults;
        Task<bool> store = _profiles->TrySetDataAsync(record.Data, true, token);
        try {
            const bool stored = co_await store;
            // A refused store does not stop the restore, which continues with the defaults in
            // memory.
            if (!stored) Debug::LogWarning("The repaired attribute list was not saved.");
        } catch (const Platform::Async::OperationCanceledException&) {
            co_return;
        }
        if (!*alive || token.IsCancellationRequested()) co_return;
    }
    // The sets are announced; they save nothing, as isLoaded is still false.
    const std::vector<AttributeValueEntry> entries = *record.Data->Attributes;
    for (const AttributeValueEntry& entry : entries) {
        // The result is ignored, so an entry the character refuses does not hold up those after
        // it.
        attributes->TrySetAttributeValue(
            entry.AttributeName, entry.Value,
            CharacterAttributeModifyFlags::ForceChange | CharacterAttributeModifyFlags::IsClientAuthored);
    }
    // Set before the announcement, so that a change a listener makes in response can already be
    // saved.
    _isLoaded = true;
    AnnounceRestored(true);
}

void LocalCharacterAttributesSaveLoad::AnnounceRestored(bool restored) {
    // An exception from a listener ends here; otherwise it would surface in the task of the game
    // state handler.
    try {
        _restoredPublisher->Publish(LocalCharacterAttributesRestoredEventArgs(restored));
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void LocalCharacterAttributesSaveLoad::OnAttributeChanged(const AttributeChangeEventArgs& args) {
    if (!_roamingPlayer->IsLocalPlayer(args.Owner()) || !_dataSource) return;
    // Each change starts its own save, which nobody awaits. They all carry the current state's
    // token, so the next state change cancels them together.
    Platform::Async::Forget(SaveAsync(_dataSource->Token(), _alive));
}

// Inputs: the local character's current values and the saved record. Output: the
// record stored, not forced, when a saved attribute's value moved beyond the approximate
// tolerance; attributes without an entry are never added.
Task<void> LocalCharacterAttributesSaveLoad::SaveAsync(CancellationToken token, std::shared_ptr<const bool> alive) {
    const ICharacterAttributes* attributes = nullptr;
    if (!_isLoaded || !_roamingPlayer->TryGetAttributes(attributes) || !attributes) co_return;
    auto defaults = std::shared_ptr<BaseProfileData>(_defaultProfile, &_defaultProfile->BaseProfileData);
    // Working on a clone means the values edited below reach the profile only through
    // TrySetDataAsync.
    auto read =
        _profiles->TryGetOrFromDefaultAsync<BaseProfileData>(defaults, Game::Profile::DataGetFlags::Clone, token);
    const Game::Profile::UserProfileDataResult<BaseProfileData> record = co_await read;
    if (!*alive || token.IsCancellationRequested() || !record.Found || !record.Data || !record.Data->Attributes) {
        co_return;
    }
    bool changed = false;
    for (AttributeValueEntry& entry : *record.Data->Attributes) {
        const CharacterAttribute* attribute = nullptr;
        // A saved entry the character doesn't have keeps its stored value.
        if (!attributes->TryGetAttribute(entry.AttributeName, attribute)) continue;
        // A saved 5 against a current 7 is rewritten, while a mere rounding difference is passed
        // over and, if nothing else moved, leads to no store at all.
        if (Platform::Engine::Mathf::Approximately(attribute->Value(), entry.Value)) continue;
        entry.Value = attribute->Value();
        changed = true;
    }
    if (!changed) co_return;
    Task<bool> store = _profiles->TrySetDataAsync(record.Data, false, token);
    co_await store;
}

}  // namespace Game::Character
