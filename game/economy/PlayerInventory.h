#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Services/IEconomy.h"
#include "game/character/api/ICharacterItemInventory.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/profile/api/BaseProfileData.h"
#include "game/profile/api/DefaultUserProfileData.h"
#include "game/profile/api/IUserProfileManager.h"
#include "game/shop/api/IInGameShopItemResolver.h"
#include "game/shop/api/IPlayerInventory.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/shop/api/ShopItems.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IGameServices.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Platform::Engine {
class GameObject;
}

namespace Game::Economy {

// The local student's owned shop items. Each GameReady loads them from the student's
// BaseProfileData (moving legacy balances into the economy first); every add saves them
// back. The items the game services hold for the signed-in player (those a game server
// bought for the student, and the services' own grants) are owned too, whether the
// catalogue knows them or not, and are never written into the profile: the services keep
// them. A server's purchase always pays, so every balance change reads them again; a
// failed read keeps what the load had and is logged. The items belong to the student of that load: leaving GameReady
// empties them, and a save or an add meant for another student is refused, so a switch of student never shows or writes
// another student's items. Saved ids that the catalogue does not know (an item taken out of the shops, an older build)
// are kept in the saved list.
class PlayerInventory final : public Game::Shop::IPlayerInventory, public Platform::Di::IDisposable {
public:
    static constexpr float DefaultItemPosition = 9999.0f;

    // Resolves IInGameShopItemResolver, the PlayerItemsChangedEventArgs publisher,
    // IUserProfileManager, DefaultUserProfileData, IGameServices, the economy collection,
    // and the subscribers of the game-state and entity-spawn events.
    explicit PlayerInventory(Platform::Di::IObjectResolver& resolver);
    ~PlayerInventory() override;

    Platform::Engine::GameObject* Player() const override;
    bool HasItem(std::string_view itemId) const override;
    bool HasItem(const Game::Shop::BaseInGameShopItem* item) const override;
    bool IsLoaded() const override { return _loaded; }
    std::optional<std::string> LoadedStudentId() const override;
    Platform::Async::Task<Base::Results::APIResponse<>> TryAddItemAsync(
        std::shared_ptr<Game::Shop::BaseInGameShopItem> item) override;
    Platform::Async::Task<Base::Results::APIResponse<>> TryAddItemAsync(
        std::shared_ptr<Game::Shop::BaseInGameShopItem> item, std::string studentId) override;
    std::optional<std::string> GetCanAddItemError(const Game::Shop::BaseInGameShopItem* item) const override;
    void Dispose() override;

    // Completes when the current load has: true, or its failure (also the failure of a
    // missing profile), or a cancellation when the state moved on first.
    Platform::Async::Task<bool> WaitForLoadAsync() const;
    // The ids the next save writes: owned items in the order they were added, then the
    // kept ids the catalogue does not know.
    std::vector<std::string> SavedIds() const;
    // The ids the game services hold for the student, oldest first, as last read.
    const std::vector<std::string>& ServicesIds() const { return _servicesIds; }

private:
    Platform::Async::Task<void> OnGameLoadStateChanged(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args);
    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);
    Platform::Async::Task<void> LoadInventoryAsync(
        std::string studentId, std::shared_ptr<Platform::Async::TaskCompletionSource<bool>> completion,
        Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<void> TryMigrateCurrenciesAsync(std::shared_ptr<Game::Profile::BaseProfileData> data,
                                                          std::string studentId,
                                                          Platform::Async::CancellationToken cancellationToken);
    void SetInventory(const std::vector<std::string>& ids);
    Platform::Async::Task<std::optional<std::vector<std::string>>> ReadServicesItemsAsync(
        std::string studentId, Platform::Async::CancellationToken cancellationToken);
    void OnBalanceChanged();
    Platform::Async::Task<void> RefreshServicesItemsAsync(
        std::string studentId, std::shared_ptr<Platform::Async::TaskCompletionSource<bool>> completion,
        Platform::Async::CancellationToken cancellationToken);
    void Clear();
    void NotifyItemsChanged(bool save);
    Platform::Async::Task<void> TrySaveChangedInventoryItemsAsync(
        std::string studentId, std::shared_ptr<Platform::Async::TaskCompletionSource<bool>> completion);
    Platform::Async::Task<Base::Results::APIResponse<>> AddAsync(std::shared_ptr<Game::Shop::BaseInGameShopItem> item,
                                                                 std::optional<std::string> studentId);
    void GrantEquipment(const std::shared_ptr<Game::Shop::EquipmentShopItem>& equipment);
    void GrantPendingEquipment();

    std::shared_ptr<Game::Shop::IInGameShopItemResolver> _items;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Shop::PlayerItemsChangedEventArgs>> _changed;
    std::shared_ptr<Game::Profile::IUserProfileManager> _profiles;
    std::shared_ptr<Game::Profile::DefaultUserProfileData> _defaults;
    std::shared_ptr<Game::Startup::IGameServices> _gameServices;
    std::shared_ptr<IGameEconomyServiceCollection> _economy;
    // None in a program without game services: the profile alone says what is owned.
    std::shared_ptr<Platform::Services::IEconomy> _servicesEconomy;
    Platform::Bus::SubscriptionBag _subscriptions;

    // Owned items in the order they were added.
    std::vector<std::pair<std::string, std::shared_ptr<Game::Shop::BaseInGameShopItem>>> _owned;
    std::vector<std::string> _unknownIds;
    std::vector<std::string> _servicesIds;
    // A read of the services' items after a balance change runs, and another change
    // came while it ran.
    bool _refreshing = false;
    bool _refreshAgain = false;
    bool _loaded = false;
    // The student of the current GameReady; none outside GameReady.
    std::optional<std::string> _studentId;
    std::shared_ptr<Platform::Async::TaskCompletionSource<bool>> _loadCompletion;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _load;
    // Legacy balances already set this session, per student: a second run never sets
    // them again.
    std::set<std::pair<std::string, GameCurrencyType>> _migrated;

    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _player;
    // Equipment added before the local character spawned, handed over when it does.
    std::vector<std::shared_ptr<Game::Shop::EquipmentShopItem>> _pendingEquipment;
    Platform::Async::CancellationTokenSource _lifetime;
};

}  // namespace Game::Economy
