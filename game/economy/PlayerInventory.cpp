/*
 * Keeps a student's owned items in memory, in step with the game-state, spawn and balance events.
 * GameReady starts a detached load that moves legacy balances, reads both item sources, fills the
 * lists and then completes _loadCompletion. That completion also identifies the load: work that
 * resumes after an await compares it, or checks its token, before touching shared fields. Adds are
 * refused until _loaded is set; an accepted item is recorded, handed to the character if it is
 * equipment, announced and then saved by a second detached task.
 */
#include "game/economy/PlayerInventory.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Services/ServicesException.h"
#include "base/results/UtcDateTime.h"
#include "game/gameservices/api/Economy/CurrencyUtils.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Economy {

using Base::Results::APIResponse;
using Game::Profile::BaseProfileData;
using Game::Shop::BaseInGameShopItem;
using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameState;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;

namespace {

// Empty text counts as blank, since all_of is true for an empty range. The cast matters because
// isspace is undefined for a negative char, which a UTF-8 byte can be.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

APIResponse<> Failure(const std::string& text) { return APIResponse<>::FromError(text); }

// An exception_ptr can't be read directly, so it is raised again here to reach its message. Pass a
// non-null pointer, as rethrow_exception requires one.
std::string Describe(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an unknown error";
    }
}

}  // namespace

// The first completion is made here, before any load exists, so _loadCompletion is never null and
// can be waited on straight away.
PlayerInventory::PlayerInventory(Platform::Di::IObjectResolver& resolver)
    : _items(resolver.Resolve<Game::Shop::IInGameShopItemResolver>()),
      _changed(resolver.Resolve<Platform::Bus::IPublisher<Game::Shop::PlayerItemsChangedEventArgs>>()),
      _profiles(resolver.Resolve<Game::Profile::IUserProfileManager>()),
      _defaults(resolver.Resolve<Game::Profile::DefaultUserProfileData>()),
      _gameServices(resolver.Resolve<Game::Startup::IGameServices>()),
      _economy(resolver.Resolve<IGameEconomyServiceCollection>()),
      _servicesEconomy(resolver.TryResolve<Platform::Services::IEconomy>()),
      _loadCompletion(std::make_shared<TaskCompletionSource<bool>>()) {
    // The handlers capture this, so the subscriptions must end before the object does; Dispose,
    // which the destructor also calls, ends them.
    _subscriptions.Add(resolver.Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>()->Subscribe(
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> args, CancellationToken) {
            return OnGameLoadStateChanged(std::move(args));
        }));
    _subscriptions.Add(resolver.Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()->Subscribe(
        [this](const Game::World::EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    // The balance subscriber is optional. Without it the services' items are read once in each
    // load and not refreshed in between.
    if (auto balances = resolver.TryResolve<Platform::Bus::ISubscriber<PlayerCurrencyBalanceChangedEventArgs>>()) {
        _subscriptions.Add(
            balances->Subscribe([this](const PlayerCurrencyBalanceChangedEventArgs&) { OnBalanceChanged(); }));
    }
}

PlayerInventory::~PlayerInventory() { Dispose(); }

// Subscriptions go first, so that no event can start a new load after the cancels. _load is null
// until the first GameReady. The destructor runs these steps again after an explicit Dispose.
void PlayerInventory::Dispose() {
    _subscriptions.Dispose();
    if (_load) _load->Cancel();
    _lifetime.Cancel();
}

Platform::Engine::GameObject* PlayerInventory::Player() const { return _player.Get(); }

// _studentId is set as soon as GameReady begins, but it is reported only once that student's items
// are in place.
std::optional<std::string> PlayerInventory::LoadedStudentId() const { return _loaded ? _studentId : std::nullopt; }

// Looks in the catalogue items and the services' ids. Saved ids the catalogue does not know are
// not searched, so for those the answer is false unless the services hold them too.
bool PlayerInventory::HasItem(std::string_view itemId) const {
    if (IsBlank(itemId)) return false;
    return std::any_of(_owned.begin(), _owned.end(), [itemId](const auto& owned) { return owned.first == itemId; }) ||
           std::find(_servicesIds.begin(), _servicesIds.end(), itemId) != _servicesIds.end();
}

bool PlayerInventory::HasItem(const BaseInGameShopItem* item) const { return item && HasItem(item->Id); }

std::vector<std::string> PlayerInventory::SavedIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, item] : _owned) ids.push_back(id);
    ids.insert(ids.end(), _unknownIds.begin(), _unknownIds.end());
    return ids;
}

// A wait begun before the first GameReady ends in cancellation, because each GameReady cancels the
// completion it replaces. To follow a given load, call this after its GameReady has been handled.
Task<bool> PlayerInventory::WaitForLoadAsync() const { return _loadCompletion->GetTask(); }

// An empty result means the item can be added. The load check comes before the currency check, so
// currency is refused during a load as well.
std::optional<std::string> PlayerInventory::GetCanAddItemError(const BaseInGameShopItem* item) const {
    if (!item || IsBlank(item->Id)) return "Item is null or has no id.";
    // Until the student's items are in place an add could not be saved with them.
    if (!_loaded) return "The inventory has not loaded yet.";
    // Currency is spent and bought again, so it is never treated as already owned.
    if (dynamic_cast<const Game::Shop::CurrencyShopItem*>(item)) return std::nullopt;
    if (HasItem(item)) return "Item already exists in inventory.";
    return std::nullopt;
}

Task<APIResponse<>> PlayerInventory::TryAddItemAsync(std::shared_ptr<BaseInGameShopItem> item) {
    return AddAsync(std::move(item), std::nullopt);
}

Task<APIResponse<>> PlayerInventory::TryAddItemAsync(std::shared_ptr<BaseInGameShopItem> item, std::string studentId) {
    return AddAsync(std::move(item), std::move(studentId));
}

// Shared path of both adds; without a studentId the item goes to whichever student is loaded.
// Success means the item is in memory and announced: the profile save runs detached, and its
// outcome is not part of the response.
Task<APIResponse<>> PlayerInventory::AddAsync(std::shared_ptr<BaseInGameShopItem> item,
                                              std::optional<std::string> studentId) {
    if (const auto error = GetCanAddItemError(item.get()); error && !IsBlank(*error)) co_return Failure(*error);
    // An add begun for student A that arrives after B has loaded passes the check above, as B's
    // inventory is loaded; this line refuses it.
    if (studentId && studentId != _studentId) co_return Failure("The inventory holds another student's items.");
    // Currency only changes a balance. It is not put in _owned, announced as an item or saved in
    // the profile list, and the economy's response is returned as it is.
    if (const auto currency = std::dynamic_pointer_cast<Game::Shop::CurrencyShopItem>(item)) {
        Task<APIResponse<>> changing = _economy->ChangeCurrencyAsync(currency->CurrencyType, currency->Amount);
        co_return co_await changing;
    }
    if (HasItem(item.get())) {
        co_return APIResponse<>::FromException(std::make_exception_ptr(
            std::logic_error("Item already exists in inventory, even though initia; check passed.")));
    }
    // Recorded before the character and the subscribers hear of it, so a HasItem call made from
    // either already finds the item.
    _owned.emplace_back(item->Id, item);
    if (const auto equipment = std::dynamic_pointer_cast<Game::Shop::EquipmentShopItem>(item))
        GrantEquipment(equipment);
    NotifyItemsChanged(true);
    co_return APIResponse<>::FromSuccess(Base::Results::UtcNow());
}

// Equipment always passes through the pending list, so one path serves both a character already in
// the world and one that spawns later.
void PlayerInventory::GrantEquipment(const std::shared_ptr<Game::Shop::EquipmentShopItem>& equipment) {
    _pendingEquipment.push_back(equipment);
    GrantPendingEquipment();
}

void PlayerInventory::GrantPendingEquipment() {
    Platform::Engine::GameObject* player = _player.Get();
    auto* inventory = player ? player->GetComponent<Game::Character::ICharacterItemInventory>() : nullptr;
    // With no character, or one without an item inventory, the list stays as it is for the next
    // spawn or the next equipment add.
    if (!inventory) return;
    // The list is emptied before the loop, so equipment added while a pickup is handed over goes
    // into a fresh list instead of changing the one being walked.
    const auto pending = std::move(_pendingEquipment);
    _pendingEquipment.clear();
    for (const auto& equipment : pending) {
        if (!equipment->Pickup) {
            Platform::Log::Debug::LogError(
                fmt::format("Equipment {} has no pickup to give the character", equipment->Id));
            // The entry is dropped from the pending list and not tried again, though the item
            // stays owned.
            continue;
        }
        Platform::Engine::GameObject& pickup = equipment->Pickup(player->GetTransform());
        // Each axis gets DefaultItemPosition, so the pickup sits at (9999, 9999, 9999), far from
        // the world origin, until the character takes it.
        pickup.GetTransform().SetPositionAndRotation({DefaultItemPosition, DefaultItemPosition, DefaultItemPosition},
                                                     Platform::Engine::Quaternion::Identity());
        inventory->PickUp(pickup, -1, equipment->Id);
    }
}

// Spawns of other entities and of remote players are ignored, as are other event types for the
// local player. The new character replaces the old handle before the waiting equipment is handed
// over.
void PlayerInventory::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args) {
    if (!Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args) || !args.IsLocalPlayer()) return;
    if (args.SpawnEventType() != Game::World::EntitySpawnEventType::Spawned) return;
    _player = args.SceneObject();
    GrantPendingEquipment();
}

// Pass false when only loaded or services' items changed, as the profile then has nothing new to
// store. The student and completion are passed by value, which ties the save to the load it was
// asked for.
void PlayerInventory::NotifyItemsChanged(bool save) {
    _changed->Publish(Game::Shop::PlayerItemsChangedEventArgs(this));
    if (save && _studentId) TrySaveChangedInventoryItemsAsync(*_studentId, _loadCompletion).Forget();
}

// Inputs: the student the change was made for and that load's completion. Output: the
// ids written into that student's BaseProfileData; nothing when the load failed (raised,
// so the log shows it) or the student is no longer the loaded one.
Task<void> PlayerInventory::TrySaveChangedInventoryItemsAsync(std::string studentId,
                                                              std::shared_ptr<TaskCompletionSource<bool>> completion) {
    Task<bool> loading = completion->GetTask();
    co_await loading;
    // All three are checked again because the state can move on during the wait. The completion
    // comparison catches a reload of the same student, where the ids would still match.
    if (!_loaded || _studentId != studentId || completion != _loadCompletion) co_return;
    // Taken after the wait, so the whole current list is written, including items added since this
    // save was asked for.
    const std::vector<std::string> ids = SavedIds();
    std::function<std::pair<std::shared_ptr<BaseProfileData>, bool>(std::shared_ptr<BaseProfileData>)> update =
        [ids](std::shared_ptr<BaseProfileData> data) {
            const bool found = data != nullptr;
            if (found) data->Inventory = ids;
            return std::pair{std::move(data), found};
        };
    Task<bool> saving = _profiles->GetAndSetAsync<BaseProfileData>(std::move(update), CancellationToken::None());
    const bool saved = co_await saving;
    if (!saved) throw std::runtime_error("The inventory of " + studentId + " could not be saved");
}

// Leaves _studentId to the caller, which resets or replaces it. _migrated is also kept, since it
// must outlive a single load.
void PlayerInventory::Clear() {
    _owned.clear();
    _unknownIds.clear();
    _servicesIds.clear();
    _loaded = false;
    // A read still running belongs to the load before; it sees the new completion and stops.
    _refreshing = false;
    _refreshAgain = false;
}

Task<void> PlayerInventory::OnGameLoadStateChanged(std::shared_ptr<const GameLoadStateChangeEventArgs> args) {
    if (_load) _load->Cancel();
    if (args->GameState() != GameState::GameReady) {
        // What was loaded belongs to that GameReady's student.
        Clear();
        _studentId.reset();
        co_return;
    }
    const auto* ready = dynamic_cast<const Game::Startup::StudentBasedGameLoadStateChangeEventArgs*>(args.get());
    // Releases those waiting on the previous load before its completion is replaced; on one
    // already completed this does nothing.
    _loadCompletion->TrySetCanceled();
    _loadCompletion = std::make_shared<TaskCompletionSource<bool>>();
    // Linked to _lifetime, so cancelling either the load or the whole object stops it.
    _load = std::make_unique<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource({_lifetime.Token()}));
    Clear();
    _studentId = ready ? ready->StudentId() : std::string();
    // Not awaited, so the handler returns while the items are still loading. The load keeps its
    // own completion and can't complete a later one by mistake.
    LoadInventoryAsync(*_studentId, _loadCompletion, _load->Token()).Forget();
}

// Inputs: the GameReady's student, its completion and token. State: the owned items.
// Output: the items in place and the completion true; or the completion failed (logged)
// or cancelled, with nothing loaded.
Task<void> PlayerInventory::LoadInventoryAsync(std::string studentId,
                                               std::shared_ptr<TaskCompletionSource<bool>> completion,
                                               CancellationToken cancellationToken) {
    std::exception_ptr failure;
    try {
        Task<Game::Startup::GameInitializationResult> starting = _gameServices->InitializeAsync();
        const Game::Startup::GameInitializationResult started = co_await starting;
        if (!started.Success()) {
            // The original exception is raised instead of a new one, so a cancellation is still
            // recognised as such below and is not logged as a failure.
            if (started.Exception()) std::rethrow_exception(started.Exception());
            throw std::runtime_error("The game services did not start");
        }
        // Repeated after the awaits that follow: a state change during one clears the fields, and
        // a load that carried on would fill them with the former student's items.
        cancellationToken.ThrowIfCancellationRequested();
        // Copied, so that changes to this student's profile do not reach the shared defaults.
        auto defaults = std::make_shared<BaseProfileData>(_defaults->BaseProfileData);
        Task<Game::Profile::UserProfileDataResult<BaseProfileData>> reading =
            _profiles->TryGetOrFromDefaultAsync<BaseProfileData>(
                std::move(defaults), Game::Profile::DataGetFlags::Clone | Game::Profile::DataGetFlags::Save,
                cancellationToken);
        const Game::Profile::UserProfileDataResult<BaseProfileData> read = co_await reading;
        cancellationToken.ThrowIfCancellationRequested();
        if (!read.Found || !read.Data) {
            throw std::runtime_error("No base profile of " + studentId + " was found or made: its items cannot load");
        }
        // Runs while _loaded is still false, so no currency can be added through this class while
        // the old balances are being moved.
        Task<void> migrating = TryMigrateCurrenciesAsync(read.Data, studentId, cancellationToken);
        co_await migrating;
        cancellationToken.ThrowIfCancellationRequested();
        Task<std::optional<std::vector<std::string>>> servicesReading =
            ReadServicesItemsAsync(studentId, cancellationToken);
        std::optional<std::vector<std::string>> servicesIds = co_await servicesReading;
        cancellationToken.ThrowIfCancellationRequested();
        // Must come before the services' ids are set. SetInventory skips ids that HasItem finds,
        // so in the other order a saved item the services also hold would be left out of _owned
        // and lost from the next save.
        SetInventory(read.Data->Inventory);
        if (servicesIds) _servicesIds = std::move(*servicesIds);
        // Set before the announcement and the completion, so whoever reacts to either finds the
        // inventory loaded and able to take adds.
        _loaded = true;
        NotifyItemsChanged(false);
        completion->TrySetResult(true);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (Platform::Async::Detail::IsCancellationException(failure)) {
        completion->TrySetCanceled();
    } else {
        Platform::Log::Debug::LogException(failure);
        completion->TrySetException(failure);
    }
}

// Splits the saved ids by whether the catalogue resolves them and drops repeats. If it knows only
// a, the list x, a, x, a gives a in _owned and x in _unknownIds, and the next save writes a, x.
void PlayerInventory::SetInventory(const std::vector<std::string>& ids) {
    _owned.clear();
    _unknownIds.clear();
    for (const std::string& id : ids) {
        // _unknownIds is searched separately because HasItem does not cover it.
        if (HasItem(id) || std::find(_unknownIds.begin(), _unknownIds.end(), id) != _unknownIds.end()) continue;
        if (auto item = _items->ResolveItem(id)) {
            _owned.emplace_back(id, std::move(item));
        } else {
            Platform::Log::Debug::Log(fmt::format("Item with id {} not found in in-game shops config.", id));
            _unknownIds.push_back(id);
        }
    }
}

// Output: the ids the game services hold for the signed-in player; none when there are no
// services, when the read was cancelled, or when it failed (logged, so the profile's items
// stand alone instead of failing the load).
Task<std::optional<std::vector<std::string>>> PlayerInventory::ReadServicesItemsAsync(
    std::string studentId, CancellationToken cancellationToken) {
    // No value differs from an empty list: it leaves _servicesIds as they are, while an empty list
    // says the services hold nothing and replaces them.
    if (!_servicesEconomy) co_return std::nullopt;
    std::exception_ptr failure;
    try {
        Task<std::vector<std::string>> reading = _servicesEconomy->GetInventoryAsync(cancellationToken);
        std::vector<std::string> ids = co_await reading;
        co_return ids;
    } catch (...) {
        failure = std::current_exception();
    }
    // A cancellation is not logged; both callers check the token themselves after this returns.
    if (!Platform::Async::Detail::IsCancellationException(failure)) {
        Platform::Log::Debug::LogWarning(
            fmt::format("The game services' items of {} could not be read; the profile's items stand alone: {}",
                        studentId, Describe(failure)));
    }
    co_return std::nullopt;
}

void PlayerInventory::OnBalanceChanged() {
    // Before _loaded is set there is nothing to refresh, as the load makes its own read.
    if (!_loaded || !_servicesEconomy || !_studentId || !_load) return;
    if (_refreshing) {
        _refreshAgain = true;
        return;
    }
    RefreshServicesItemsAsync(*_studentId, _loadCompletion, _load->Token()).Forget();
}

// Inputs: the loaded student, that load's completion and token. State: whether a read
// runs and whether a balance changed while it ran. Output: the services' ids as read, and
// the change announced when they differ; one read at a time and one more after a change
// during it, so a burst of changes costs two reads. A read that fails keeps the ids it
// would have replaced; a read for a load that has ended changes nothing.
Task<void> PlayerInventory::RefreshServicesItemsAsync(std::string studentId,
                                                      std::shared_ptr<TaskCompletionSource<bool>> completion,
                                                      CancellationToken cancellationToken) {
    _refreshing = true;
    bool again = true;
    while (again) {
        // Cleared before the read starts, so a change that arrives during it is kept and causes
        // another round. A change during the second read therefore leads to a third.
        _refreshAgain = false;
        Task<std::optional<std::vector<std::string>>> reading = ReadServicesItemsAsync(studentId, cancellationToken);
        std::optional<std::vector<std::string>> ids = co_await reading;
        // Leaves _refreshing alone: Clear has already reset it when the load changed, and a
        // refresh for the new load may have set it since.
        if (cancellationToken.IsCancellationRequested() || completion != _loadCompletion || !_loaded) co_return;
        // A failed read has no value and keeps the old ids. The comparison includes order, so the
        // same ids in another order count as a change.
        if (ids && *ids != _servicesIds) {
            _servicesIds = std::move(*ids);
            NotifyItemsChanged(false);
        }
        again = _refreshAgain;
    }
    _refreshing = false;
}

// Inputs: the student's profile with its legacy Currencies. State: the balances set this
// session. Output: each entry set in the economy and removed from the list (Diamond
// entries removed unset: the platform owns that balance); entries whose set failed, or
// whose balance moved while the move ran, stay for the next load; the list written once
// when it changed.
Task<void> PlayerInventory::TryMigrateCurrenciesAsync(std::shared_ptr<BaseProfileData> data, std::string studentId,
                                                      CancellationToken cancellationToken) {
    if (data->Currencies.empty()) co_return;
    // Balances as cached before the first set. No value means none was cached, and the check for a
    // moved balance is then skipped for that currency.
    std::map<GameCurrencyType, std::optional<std::int64_t>> atStart;
    for (const auto& entry : data->Currencies) {
        std::int64_t balance = 0;
        atStart[entry.CurrencyType] =
            _economy->TryGetCachedBalance(entry.CurrencyType, balance) ? std::optional(balance) : std::nullopt;
    }
    std::vector<Game::Profile::UserCurrencyData> kept;
    bool changed = false;
    for (const Game::Profile::UserCurrencyData entry : data->Currencies) {
        const std::string name = Game::GameServices::CurrencyUtils::MemberName(entry.CurrencyType);
        // An entry in _migrated was already set but may still be in the saved list, for example
        // when the load was cancelled before the list was written. Setting it again would
        // overwrite whatever the student has earned or spent since.
        if (entry.CurrencyType == GameCurrencyType::Diamond || _migrated.contains({studentId, entry.CurrencyType})) {
            changed = true;
            continue;
        }
        std::int64_t now = 0;
        const bool cached = _economy->TryGetCachedBalance(entry.CurrencyType, now);
        // With 50 cached at the start and 200 saved, a balance that has become 70 by this entry's
        // turn is left at 70, and the 200 stays in the list. A balance no longer cached is treated
        // the same way.
        if (atStart[entry.CurrencyType] && (!cached || now != *atStart[entry.CurrencyType])) {
            Platform::Log::Debug::LogWarning(
                fmt::format("The saved {} balance is not moved: the balance changed meanwhile", name));
            kept.push_back(entry);
            continue;
        }
        Task<APIResponse<>> setting = _economy->SetCurrencyAsync(entry.CurrencyType, entry.Amount);
        const APIResponse<> set = co_await setting;
        if (set.Success()) {
            _migrated.insert({studentId, entry.CurrencyType});
            atStart[entry.CurrencyType] = entry.Amount;
            changed = true;
        } else {
            Platform::Log::Debug::LogWarning(
                fmt::format("The saved {} balance could not be moved: {}", name, set.Error().value_or("")));
            kept.push_back(entry);
        }
        // Checked only after the result is recorded, so a balance that was set is in _migrated
        // even when the load stops here.
        cancellationToken.ThrowIfCancellationRequested();
    }
    if (!changed) co_return;
    data->Currencies = std::move(kept);
    // Saved without the load's token: the balances are already in the economy, so the shortened
    // list should be written even if the student leaves now.
    Task<bool> saving = _profiles->TrySetDataAsync(data, true, CancellationToken::None());
    const bool saved = co_await saving;
    // A failed save does not fail the load. If the old entries come back in a later load of this
    // session, _migrated has them removed without being set again.
    if (!saved) {
        Platform::Log::Debug::LogError(fmt::format("The moved balances of {} could not be saved yet", studentId));
    }
}

}  // namespace Game::Economy
